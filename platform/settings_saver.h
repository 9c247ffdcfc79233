#pragma once

// Saves for the window thread. Save() hands a page's entries to one background thread and
// returns at once, so a Go never waits on the store's lock or on the disk's flush; reads through
// Pending() see a queued value at once, so the program reads back what it saved.
// The thread writes each store file's queued entries as one unit (SettingsStore::TryWrite).
// Saves queued meanwhile are merged, the newest value of each entry winning; a page always saves
// all its entries, so a section still ends up as one save of one copy. A write that finds the
// lock held elsewhere is tried again every RetryPause until it lands, later saves merging in; one
// that cannot be written at all (no folder, no permission) is dropped, as the direct write would
// have failed.

#include "platform/settings_store.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace norvane {

class SettingsSaver {
public:
    // How long the thread waits before trying a write again whose lock was held elsewhere.
    static constexpr std::chrono::milliseconds RetryPause{200};

    // The process's one saver; its thread starts with the first Save.
    static SettingsSaver& Instance();

    SettingsSaver() = default;
    SettingsSaver(const SettingsSaver&) = delete;
    SettingsSaver& operator=(const SettingsSaver&) = delete;
    // Gives each queued file one more try (a held lock then drops it) and ends the thread.
    ~SettingsSaver();

    // Queues `entries` for the store file `filePath` and returns without touching the file.
    void Save(const std::string& filePath, const std::vector<SettingsEntry>& entries);

    // The value queued or being written for the entry, if any: what the file is about to hold.
    std::optional<SettingsValue> Pending(const std::string& filePath, const std::string& section,
                                         const std::string& entry) const;

    // Waits until nothing is queued or being written, at most `timeout`; false when something
    // is still waiting (a lock held elsewhere all along).
    bool Flush(std::chrono::milliseconds timeout);

private:
    using Key = std::pair<std::string, std::string>;  // section, entry
    using Batch = std::map<Key, SettingsValue>;

    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;         // to the thread: work queued, or stop
    std::condition_variable done_;         // to Flush: a batch has been written, dropped or put back
    std::map<std::string, Batch> queued_;  // by store file
    std::string writingFile_;
    Batch writing_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace norvane
