// The per-user settings store: one JSON file per organisation and application.

#include "platform/settings_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvane {
namespace {

// A settings file is a few kilobytes; anything beyond this is not ours and is set aside rather
// than read into memory.
constexpr qint64 MaxStoreBytes = 16 * 1024 * 1024;

// The kernel's own limit on a chain of symbolic links (ELOOP).
constexpr int MaxLinkHops = 40;

enum class FileState { Missing, Unreadable, Corrupt, Good };

// Reads the whole file. Good when it is a JSON object; whatever its members hold is for the
// callers to judge, so that a member we do not understand never costs the others.
FileState ReadStore(const QString& path, QJsonObject& root)
{
    // Through links: a link to nothing yet is a missing store, not an unreadable one.
    if (!QFileInfo::exists(path)) {
        return FileState::Missing;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileState::Unreadable;
    }
    if (file.size() > MaxStoreBytes) {
        return FileState::Corrupt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return FileState::Unreadable;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return FileState::Corrupt;
    }
    root = document.object();
    return FileState::Good;
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file that holds the store's bytes: `path` itself, or where its chain of symbolic links ends
// (a dotfiles manager links the file into its own folder, and that copy must stay the one in use).
// The end may not exist yet; nothing for a chain that loops.
std::optional<QByteArray> DataPathOf(const QByteArray& path)
{
    QByteArray current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        QByteArray target(static_cast<qsizetype>(std::max<off_t>(info.st_size, 0)) + 256, '\0');
        const ssize_t length =
            ::readlink(current.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0 || length >= target.size()) {
            return std::nullopt;  // changed under us, or unreadable: do not guess
        }
        target.truncate(length);
        current = target.startsWith('/') ? target : FolderOf(current) + '/' + target;
    }
    return std::nullopt;
}

// An exclusive flock() on "<store>.lock". The kernel drops it when its holder dies, even by
// SIGKILL, so a killed writer never leaves a stale lock behind. The lock file is never removed:
// removing it would let two processes lock two different files. It stays beside the path the
// program uses, not beside a link's target, so that it never lands in a dotfiles folder.
class StoreLock {
public:
    StoreLock() = default;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock()
    {
        if (fd_ >= 0) {
            ::close(fd_);  // releases the lock
        }
    }

    enum class Result { Locked, Busy, Failed };

    // Tries until `budget` has passed (once for a zero budget).
    Result Acquire(const QString& storePath, std::chrono::milliseconds budget)
    {
        const QByteArray lockPath = QFile::encodeName(storePath + QStringLiteral(".lock"));
        fd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            return Result::Failed;
        }
        // Polling with a short sleep rather than a blocking flock(): a blocked flock() cannot be
        // given a deadline without signals, and the window must not wait past the budget.
        const auto deadline = std::chrono::steady_clock::now() + budget;
        auto pause = std::chrono::microseconds(100);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                return Result::Locked;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return Result::Failed;
            }
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline) {
                return Result::Busy;
            }
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
            pause = std::min(pause * 2, std::chrono::microseconds(2000));
        }
    }

private:
    int fd_ = -1;
};

// Renames a corrupt store (its data file, when it is a link) to "<file>.corrupt-<UTC time>[-n]"
// so that nobody overwrites it; a link then leads to a fresh file on the next write.
bool SetAside(const QString& path)
{
    const std::optional<QByteArray> data = DataPathOf(QFile::encodeName(path));
    if (!data) {
        return false;
    }
    const QString dataPath = QFile::decodeName(*data);
    const QString stem = dataPath + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss"));
    QString target = stem;
    for (int n = 1; QFileInfo::exists(target); ++n) {
        target = stem + QLatin1Char('-') + QString::number(n);
    }
    return QFile::rename(dataPath, target);
}

// Called by a read that found a corrupt file: under the lock, and only if the file is still
// corrupt (a writer may have replaced it meanwhile). A read never waits: if another process holds
// the lock, the next read or write sets the file aside.
void SetAsideIfStillCorrupt(const QString& path)
{
    StoreLock lock;
    if (lock.Acquire(path, std::chrono::milliseconds(0)) != StoreLock::Result::Locked) {
        return;
    }
    QJsonObject root;
    if (ReadStore(path, root) == FileState::Corrupt) {
        SetAside(path);
    }
}

bool WriteWhole(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += n;
    }
    return true;
}

int FsyncRetrying(int fd)
{
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Replaces the file `target` by `bytes` atomically and durably: written whole to "<target>.tmp"
// beside it (a rename works only within one file system), flushed to disk, renamed over the
// target, and the folder flushed so that the rename itself survives a power cut. Readers and a
// writer killed at any moment see the old or the new file, never a mix. Called under the lock, so
// one fixed temporary name suffices and a killed writer's leftover is simply overwritten by the
// next write. The new file keeps the permissions of the one it replaces.
bool ReplaceFile(const QByteArray& target, const QByteArray& bytes)
{
    const QByteArray temporary = target + ".tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    if (::stat(target.constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);  // best effort: a failure leaves the private 0600
    }
    if (!WriteWhole(fd, bytes) || FsyncRetrying(fd) != 0) {
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    }
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // The new file is in place whatever the folder flush says (some file systems refuse to flush
    // a folder), so its result does not turn the write into a failure.
    const int folder = ::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        FsyncRetrying(folder);
        ::close(folder);
    }
    return true;
}

std::optional<QJsonValue> ReadEntry(const std::string& filePath, const std::string& section,
                                    const std::string& entry)
{
    if (filePath.empty()) {
        return std::nullopt;
    }
    const QString path = QString::fromStdString(filePath);
    QJsonObject root;
    switch (ReadStore(path, root)) {
        case FileState::Good: break;
        case FileState::Corrupt: SetAsideIfStillCorrupt(path); return std::nullopt;
        case FileState::Missing:
        case FileState::Unreadable: return std::nullopt;
    }
    // A member of another kind reads as an empty section.
    const QJsonObject sectionObject = root.value(QString::fromStdString(section)).toObject();
    const auto it = sectionObject.constFind(QString::fromStdString(entry));
    if (it == sectionObject.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

QJsonValue JsonOf(const SettingsValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) {
        return QJsonValue(QString::fromStdString(*text));
    }
    return QJsonValue(static_cast<qint64>(std::get<std::int32_t>(value)));
}

using WriteResult = SettingsStore::WriteResult;

WriteResult WriteEntries(const std::string& filePath, const std::vector<SettingsEntry>& entries)
{
    if (filePath.empty()) {
        return WriteResult::Failed;
    }
    const QString path = QString::fromStdString(filePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return WriteResult::Failed;
    }
    StoreLock lock;
    switch (lock.Acquire(path, WriteLockBudget)) {
        case StoreLock::Result::Locked: break;
        case StoreLock::Result::Busy: return WriteResult::LockBusy;
        case StoreLock::Result::Failed: return WriteResult::Failed;
    }
    const std::optional<QByteArray> dataPath = DataPathOf(QFile::encodeName(path));
    if (!dataPath) {
        return WriteResult::Failed;
    }
    QJsonObject root;
    switch (ReadStore(path, root)) {
        case FileState::Good:
        case FileState::Missing: break;
        case FileState::Unreadable:
            return WriteResult::Failed;  // cannot merge with what we cannot read, so leave it alone
        case FileState::Corrupt:
            if (!SetAside(path)) {
                return WriteResult::Failed;
            }
            root = QJsonObject();
            break;
    }
    // Only the entries written change; every other member stays as it was. A section name that
    // holds something other than an object becomes the section: the page's entries are ours.
    for (const SettingsEntry& e : entries) {
        const QString sectionKey = QString::fromStdString(e.section);
        QJsonObject sectionObject = root.value(sectionKey).toObject();
        sectionObject.insert(QString::fromStdString(e.entry), JsonOf(e.value));
        root.insert(sectionKey, sectionObject);
    }
    return ReplaceFile(*dataPath, QJsonDocument(root).toJson(QJsonDocument::Indented)) ? WriteResult::Written
                                                                                       : WriteResult::Failed;
}

}  // namespace

std::string SettingsFilePath(const std::string& organisation, const std::string& application)
{
    // XDG base directories: a relative or empty XDG_CONFIG_HOME is to be ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || QDir::isRelativePath(home)) {
            return std::string();
        }
        base = home + QStringLiteral("/.config");
    }
    return (base + QLatin1Char('/') + QString::fromStdString(organisation) + QLatin1Char('/') +
            QString::fromStdString(application) + QStringLiteral(".json"))
        .toStdString();
}

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {}

std::optional<std::string> SettingsStore::ReadString(const std::string& section,
                                                     const std::string& entry) const
{
    const std::optional<QJsonValue> value = ReadEntry(filePath_, section, entry);
    if (!value || !value->isString()) {
        return std::nullopt;
    }
    return value->toString().toStdString();
}

std::optional<std::uint32_t> SettingsStore::ReadInt(const std::string& section,
                                                    const std::string& entry) const
{
    const std::optional<QJsonValue> value = ReadEntry(filePath_, section, entry);
    if (!value || !value->isDouble()) {
        return std::nullopt;
    }
    // We write signed 32-bit values; accept those and their unsigned spelling, nothing else
    // (a hand-edited 1e300 or 2.5 is not an integer entry).
    const double number = value->toDouble();
    if (!(number >= -2147483648.0 && number <= 4294967295.0) || std::floor(number) != number) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
}

SettingsStore::WriteResult SettingsStore::TryWrite(const std::vector<SettingsEntry>& entries)
{
    return WriteEntries(filePath_, entries);
}

bool SettingsStore::Write(const std::vector<SettingsEntry>& entries)
{
    return TryWrite(entries) == WriteResult::Written;
}

bool SettingsStore::WriteString(const std::string& section, const std::string& entry,
                                const std::string& value)
{
    return Write({SettingsEntry{section, entry, value}});
}

bool SettingsStore::WriteInt(const std::string& section, const std::string& entry, std::int32_t value)
{
    return Write({SettingsEntry{section, entry, value}});
}

}  // namespace norvane
