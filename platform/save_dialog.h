#pragma once

// Where to save a file, asked through one replaceable asker (the standard dialog by default,
// a test's own in tests), and the file written whole or not at all.

#include <functional>
#include <string>

class QWidget;

namespace norvane {

// Gets the owner, the dialog's title, the folder or path it starts at and the type filter
// ("GPX files (*.gpx)"); returns the chosen path, "" when the user cancels.
using SaveFileAsker = std::function<std::string(QWidget* owner, const std::string& title,
                                                const std::string& start, const std::string& filter)>;

// Installs `asker` (an empty one restores the standard dialog) and returns the one it replaces.
SaveFileAsker SetSaveFileAsker(SaveFileAsker asker);

// Asks through the current asker: by default QFileDialog::getSaveFileName, which asks before
// replacing a file.
std::string AskSaveFileName(QWidget* owner, const std::string& title, const std::string& start,
                            const std::string& filter);

// Writes `bytes` to `path` through a temporary file renamed over it (QSaveFile), so a failed
// write leaves an existing file as it was. Returns "" on success, else the system's reason.
std::string SaveFileWhole(const std::string& path, const std::string& bytes);

}  // namespace norvane
