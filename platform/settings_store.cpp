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
#include <unistd.h>

namespace norvane {
namespace {

// A settings file is a few kilobytes; anything beyond this is not ours and is set aside rather
// than read into memory.
constexpr qint64 MaxStoreBytes = 16 * 1024 * 1024;

// How long a write waits for another process's write to finish. Writes take milliseconds; a
// holder that keeps the lock longer is stuck, and our write then fails quietly.
constexpr std::chrono::milliseconds WriteLockTimeout{10000};
// A read that finds a corrupt file waits less: setting the file aside can wait for the next read.
constexpr std::chrono::milliseconds SetAsideLockTimeout{1000};

enum class FileState { Missing, Unreadable, Corrupt, Good };

// Reads and checks the whole file: a JSON object whose members are all objects (the sections).
FileState ReadStore(const QString& path, QJsonObject& root)
{
    QFile file(path);
    if (!file.exists()) {
        return FileState::Missing;
    }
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
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        if (!it.value().isObject()) {
            return FileState::Corrupt;
        }
    }
    return FileState::Good;
}

// An exclusive flock() on "<store>.lock". The kernel drops it when its holder dies, even by
// SIGKILL, so a killed writer never leaves a stale lock behind. The lock file is never removed:
// removing it would let two processes lock two different files.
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

    bool Acquire(const QString& storePath, std::chrono::milliseconds timeout)
    {
        const QByteArray lockPath = QFile::encodeName(storePath + QStringLiteral(".lock"));
        fd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            return false;
        }
        // Polling with a short sleep rather than a blocking flock(), so that a stuck holder
        // cannot freeze the window for more than the timeout.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        auto pause = std::chrono::microseconds(100);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                return true;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return false;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(2000));
        }
    }

private:
    int fd_ = -1;
};

// Renames a corrupt store to "<store>.corrupt-<UTC time>[-n]" so that nobody overwrites it.
bool SetAside(const QString& path)
{
    const QString stem =
        path + QStringLiteral(".corrupt-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss"));
    QString target = stem;
    for (int n = 1; QFileInfo::exists(target); ++n) {
        target = stem + QLatin1Char('-') + QString::number(n);
    }
    return QFile::rename(path, target);
}

// Called by a read that found a corrupt file: under the lock, and only if the file is still
// corrupt (a writer may have replaced it meanwhile).
void SetAsideIfStillCorrupt(const QString& path)
{
    StoreLock lock;
    if (!lock.Acquire(path, SetAsideLockTimeout)) {
        return;
    }
    QJsonObject root;
    if (ReadStore(path, root) == FileState::Corrupt) {
        SetAside(path);
    }
}

// Replaces the store by `bytes` atomically: written whole to "<store>.tmp", then renamed over the
// store, so readers and a writer killed at any moment see the old or the new file, never a mix.
// Called under the lock, so one fixed temporary name suffices and a killed writer's leftover is
// simply overwritten by the next write. No fsync: it would cost a millisecond or more per Go, and
// the rename already keeps the file whole when a process dies; should a power cut still leave a
// damaged file, it is set aside and read as defaults like any corrupt store.
bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ::close(fd);
            ::unlink(temporary.constData());
            return false;
        }
        written += n;
    }
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

std::optional<QJsonValue> ReadEntry(const std::string& filePath, const std::string& section, const std::string& entry)
{
    if (filePath.empty()) {
        return std::nullopt;
    }
    const QString path = QString::fromStdString(filePath);
    QJsonObject root;
    switch (ReadStore(path, root)) {
    case FileState::Good:
        break;
    case FileState::Corrupt:
        SetAsideIfStillCorrupt(path);
        return std::nullopt;
    case FileState::Missing:
    case FileState::Unreadable:
        return std::nullopt;
    }
    const QJsonObject sectionObject = root.value(QString::fromStdString(section)).toObject();
    const auto it = sectionObject.constFind(QString::fromStdString(entry));
    if (it == sectionObject.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

bool WriteEntry(const std::string& filePath, const std::string& section, const std::string& entry, QJsonValue value)
{
    if (filePath.empty()) {
        return false;
    }
    const QString path = QString::fromStdString(filePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    StoreLock lock;
    if (!lock.Acquire(path, WriteLockTimeout)) {
        return false;
    }
    QJsonObject root;
    switch (ReadStore(path, root)) {
    case FileState::Good:
    case FileState::Missing:
        break;
    case FileState::Unreadable:
        return false;  // cannot merge with what we cannot read, so leave it alone
    case FileState::Corrupt:
        if (!SetAside(path)) {
            return false;
        }
        root = QJsonObject();
        break;
    }
    const QString sectionKey = QString::fromStdString(section);
    QJsonObject sectionObject = root.value(sectionKey).toObject();
    sectionObject.insert(QString::fromStdString(entry), std::move(value));
    root.insert(sectionKey, sectionObject);

    return ReplaceFile(path, QJsonDocument(root).toJson(QJsonDocument::Indented));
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

std::optional<std::string> SettingsStore::ReadString(const std::string& section, const std::string& entry) const
{
    const std::optional<QJsonValue> value = ReadEntry(filePath_, section, entry);
    if (!value || !value->isString()) {
        return std::nullopt;
    }
    return value->toString().toStdString();
}

std::optional<std::uint32_t> SettingsStore::ReadInt(const std::string& section, const std::string& entry) const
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

bool SettingsStore::WriteString(const std::string& section, const std::string& entry, const std::string& value)
{
    return WriteEntry(filePath_, section, entry, QJsonValue(QString::fromStdString(value)));
}

bool SettingsStore::WriteInt(const std::string& section, const std::string& entry, std::int32_t value)
{
    return WriteEntry(filePath_, section, entry, QJsonValue(static_cast<qint64>(value)));
}

}  // namespace norvane
