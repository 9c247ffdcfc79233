// SettingsSaver: the window thread's saves, handed to one background thread so Go never waits.

#include "platform/settings_saver.h"

namespace norvane {

SettingsSaver& SettingsSaver::Instance()
{
    static SettingsSaver saver;
    return saver;
}

SettingsSaver::~SettingsSaver()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SettingsSaver::Save(const std::string& filePath, const std::vector<SettingsEntry>& entries)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Batch& batch = queued_[filePath];
        for (const SettingsEntry& e : entries) {
            batch.insert_or_assign(Key(e.section, e.entry), e.value);
        }
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_all();
}

std::optional<SettingsValue> SettingsSaver::Pending(const std::string& filePath, const std::string& section,
                                                    const std::string& entry) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const Key key(section, entry);
    const auto file = queued_.find(filePath);
    if (file != queued_.end()) {
        const auto it = file->second.find(key);
        if (it != file->second.end()) {
            return it->second;
        }
    }
    if (filePath == writingFile_) {
        const auto it = writing_.find(key);
        if (it != writing_.end()) {
            return it->second;
        }
    }
    return std::nullopt;
}

bool SettingsSaver::Flush(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return done_.wait_for(lock, timeout, [this] { return queued_.empty() && writingFile_.empty(); });
}

void SettingsSaver::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (queued_.empty()) {
            return;  // stopping, and nothing left
        }
        auto next = queued_.extract(queued_.begin());
        writingFile_ = std::move(next.key());
        writing_ = std::move(next.mapped());
        std::vector<SettingsEntry> entries;
        entries.reserve(writing_.size());
        for (const auto& [key, value] : writing_) {
            entries.push_back(SettingsEntry{key.first, key.second, value});
        }
        const std::string file = writingFile_;

        lock.unlock();
        const SettingsStore::WriteResult result = SettingsStore(file).TryWrite(entries);
        lock.lock();

        const bool retry = result == SettingsStore::WriteResult::LockBusy && !stopping_;
        if (retry) {
            // Back into the queue under what was saved meanwhile, which is newer.
            Batch& newer = queued_[file];
            for (auto& [key, value] : writing_) {
                newer.try_emplace(key, std::move(value));
            }
        }
        writingFile_.clear();
        writing_.clear();
        done_.notify_all();
        if (retry) {
            wake_.wait_for(lock, RetryPause, [this] { return stopping_; });
        }
    }
}

}  // namespace norvane
