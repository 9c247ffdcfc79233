#pragma once

// The per-user settings store: one JSON file per organisation and application,
//   $XDG_CONFIG_HOME (default ~/.config) / <organisation> / <application>.json
// holding one object per section, one member per entry: strings as JSON strings, integers as
// JSON numbers, so the two kinds stay apart. Every read opens and parses the file; every write
// happens under an exclusive flock() on "<file>.lock", reads the current file, changes one entry
// and replaces the file atomically (the whole new text into "<file>.tmp", then renamed over the
// file), so concurrent writers never lose each other's entries and a writer killed at any moment
// leaves the old or the new file.
// A file that does not parse is renamed to "<file>.corrupt-<UTC time>" and reads as empty.

#include <cstdint>
#include <optional>
#include <string>

namespace norvane {

// The store file of `application` under `organisation` for the current user; empty when the
// user has neither $XDG_CONFIG_HOME nor a home folder.
std::string SettingsFilePath(const std::string& organisation, const std::string& application);

class SettingsStore {
public:
    explicit SettingsStore(std::string filePath);

    // The string entry, or nothing when the file, section or entry is missing, or the entry
    // holds an integer.
    std::optional<std::string> ReadString(const std::string& section, const std::string& entry) const;

    // The integer entry as its 32 bits (a written -1 reads as 0xFFFFFFFF), or nothing when it is
    // missing or holds a string.
    std::optional<std::uint32_t> ReadInt(const std::string& section, const std::string& entry) const;

    // Write one entry (creating folder, file and section as needed). False when the store cannot
    // be written (no folder, no permission, lock not obtained within a few seconds); the file is
    // then unchanged.
    bool WriteString(const std::string& section, const std::string& entry, const std::string& value);
    bool WriteInt(const std::string& section, const std::string& entry, std::int32_t value);

    const std::string& FilePath() const { return filePath_; }

private:
    std::string filePath_;
};

}  // namespace norvane
