#pragma once

// The per-user settings store: one JSON file per organisation and application,
//   $XDG_CONFIG_HOME (default ~/.config) / <organisation> / <application>.json
// holding one object per section, one member per entry: strings as JSON strings, integers as
// JSON numbers, so the two kinds stay apart. Every read opens and parses the file; every write
// happens under an exclusive flock() on "<file>.lock", reads the current file, changes its entries
// and replaces the file atomically and durably (the whole new text into a temporary file beside
// the file, flushed to disk, renamed over the file, and the folder flushed), so concurrent
// writers never lose each other's entries, a write of several entries lands whole or not at all,
// and a writer killed at any moment leaves the old or the new file.
// A file that is a symbolic link is written through: the link stays and its target is replaced.
// Members the store does not understand (a top-level member that is not an object, an entry of
// another kind) read as missing and are kept as they are by every write. Only a file that is not
// a JSON object at all is renamed to "<file>.corrupt-<UTC time>" and reads as empty.
// No call waits long: a write that cannot get the lock within WriteLockBudget fails and changes
// nothing. The window does not write through this class directly but through SettingsSaver
// (platform/settings_saver.h), which keeps even that wait and the flush off its thread.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace norvane {

// The longest a write waits for another writer to release the lock. Another copy's write holds
// it for a few milliseconds, flush included; a holder that keeps it longer is stuck.
inline constexpr std::chrono::milliseconds WriteLockBudget{50};

// The store file of `application` under `organisation` for the current user; empty when the
// user has neither $XDG_CONFIG_HOME nor a home folder.
std::string SettingsFilePath(const std::string& organisation, const std::string& application);

// A stored value: a text or a signed 32-bit integer.
using SettingsValue = std::variant<std::string, std::int32_t>;

// One entry of a write: section, entry, value.
struct SettingsEntry {
    std::string section;
    std::string entry;
    SettingsValue value;
};

class SettingsStore {
public:
    explicit SettingsStore(std::string filePath);

    // The string entry, or nothing when the file, section or entry is missing, or the entry
    // holds something else.
    std::optional<std::string> ReadString(const std::string& section, const std::string& entry) const;

    // The integer entry as its 32 bits (a written -1 reads as 0xFFFFFFFF), or nothing when it is
    // missing or holds something else.
    std::optional<std::uint32_t> ReadInt(const std::string& section, const std::string& entry) const;

    enum class WriteResult {
        Written,   // all entries are in the file, on disk
        LockBusy,  // another process held the lock for all of WriteLockBudget; file unchanged
        Failed,    // no folder, no permission, unreadable or unwritable file; file unchanged
    };

    // Writes all `entries` as one unit, creating folder, file and sections as needed: readers and
    // other writers see all of them or none.
    WriteResult TryWrite(const std::vector<SettingsEntry>& entries);

    // TryWrite, true when Written.
    bool Write(const std::vector<SettingsEntry>& entries);

    // Write of one entry.
    bool WriteString(const std::string& section, const std::string& entry, const std::string& value);
    bool WriteInt(const std::string& section, const std::string& entry, std::int32_t value);

    const std::string& FilePath() const { return filePath_; }

private:
    std::string filePath_;
};

}  // namespace norvane
