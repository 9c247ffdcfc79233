#include "platform/settings_store.h"

#include "tests/support/widget_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <thread>

#include <unistd.h>

namespace norvane {
namespace {

using testing::ScopedConfigHome;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList CorruptCopies(const QString& storePath)
{
    const QFileInfo info(storePath);
    return info.dir().entryList({info.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString path_ = dir_.filePath(QStringLiteral("tallowmere/norvane.json"));
    SettingsStore store_{path_.toStdString()};
};

TEST_F(SettingsStoreTest, MissingFileSectionOrEntryReadsAsNothing)
{
    EXPECT_FALSE(store_.ReadString("CoordConvert", "CoordString"));
    EXPECT_FALSE(store_.ReadInt("Distance", "Units"));
    ASSERT_TRUE(store_.WriteString("CoordConvert", "CoordString", "N 1 E 2"));
    EXPECT_FALSE(store_.ReadString("CoordConvert", "Other"));
    EXPECT_FALSE(store_.ReadString("Datum", "CoordString"));
}

TEST_F(SettingsStoreTest, StringsAndIntegersRoundTripAndStayApart)
{
    ASSERT_TRUE(store_.WriteString("Distance", "Point1", "N 47° 36.5' W 122° 20.5'"));
    ASSERT_TRUE(store_.WriteString("Distance", "Point2", ""));
    ASSERT_TRUE(store_.WriteInt("Distance", "Units", 3));
    ASSERT_TRUE(store_.WriteInt("Distance", "Vincenty", -1));
    ASSERT_TRUE(store_.WriteInt("Projection", "Format", INT32_MIN));
    ASSERT_TRUE(store_.WriteInt("Projection", "Units", INT32_MAX));

    EXPECT_EQ(store_.ReadString("Distance", "Point1"), "N 47° 36.5' W 122° 20.5'");
    EXPECT_EQ(store_.ReadString("Distance", "Point2"), "");  // empty is a value, not a missing entry
    EXPECT_EQ(store_.ReadInt("Distance", "Units"), 3u);
    EXPECT_EQ(store_.ReadInt("Distance", "Vincenty"), 0xFFFFFFFFu);  // -1, bit for bit
    EXPECT_EQ(static_cast<std::int32_t>(*store_.ReadInt("Distance", "Vincenty")), -1);
    EXPECT_EQ(store_.ReadInt("Projection", "Format"), 0x80000000u);
    EXPECT_EQ(store_.ReadInt("Projection", "Units"), 0x7FFFFFFFu);

    // The other kind is not there.
    EXPECT_FALSE(store_.ReadInt("Distance", "Point1"));
    EXPECT_FALSE(store_.ReadString("Distance", "Units"));

    // Writing the other kind replaces the entry.
    ASSERT_TRUE(store_.WriteString("Distance", "Units", "3"));
    EXPECT_FALSE(store_.ReadInt("Distance", "Units"));
    EXPECT_EQ(store_.ReadString("Distance", "Units"), "3");
}

TEST_F(SettingsStoreTest, SameEntryInSeveralSectionsIsIndependent)
{
    ASSERT_TRUE(store_.WriteString("CoordConvert", "CoordString", "a"));
    ASSERT_TRUE(store_.WriteString("Datum", "CoordString", "b"));
    ASSERT_TRUE(store_.WriteString("Checksum", "CoordString", "c"));
    ASSERT_TRUE(store_.WriteString("Projection", "Distance", "12"));
    ASSERT_TRUE(store_.WriteInt("Distance", "Units", 4));
    EXPECT_EQ(store_.ReadString("CoordConvert", "CoordString"), "a");
    EXPECT_EQ(store_.ReadString("Datum", "CoordString"), "b");
    EXPECT_EQ(store_.ReadString("Checksum", "CoordString"), "c");
    EXPECT_EQ(store_.ReadString("Projection", "Distance"), "12");
    EXPECT_EQ(store_.ReadInt("Distance", "Units"), 4u);
}

TEST_F(SettingsStoreTest, EveryWriteIsOnDiskAtOnceAsReadableJson)
{
    ASSERT_TRUE(store_.WriteString("CoordConvert", "CoordString", "N 47 12.5 W 122 30.0"));
    ASSERT_TRUE(store_.WriteInt("Distance", "Vincenty", -1));
    const QJsonObject root = QJsonDocument::fromJson(ReadAll(path_)).object();
    EXPECT_EQ(root.value("CoordConvert").toObject().value("CoordString").toString(), "N 47 12.5 W 122 30.0");
    EXPECT_EQ(root.value("Distance").toObject().value("Vincenty").toInt(), -1);

    // A change made behind the store's back (another process) is seen by the next read.
    QJsonObject changed = root;
    changed.insert("Checksum", QJsonObject{{"CoordString", "S 1 W 2"}});
    WriteAll(path_, QJsonDocument(changed).toJson());
    EXPECT_EQ(store_.ReadString("Checksum", "CoordString"), "S 1 W 2");
}

TEST_F(SettingsStoreTest, HandEditedNumbersThatAreNoInt32ReadAsNothing)
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    WriteAll(path_,
             R"({"S": {"half": 2.5, "huge": 1e300, "low": -2147483649, "top": 4294967295, "flag": true}})");
    EXPECT_FALSE(store_.ReadInt("S", "half"));
    EXPECT_FALSE(store_.ReadInt("S", "huge"));
    EXPECT_FALSE(store_.ReadInt("S", "low"));
    EXPECT_FALSE(store_.ReadInt("S", "flag"));
    EXPECT_FALSE(store_.ReadString("S", "flag"));
    EXPECT_EQ(store_.ReadInt("S", "top"), 0xFFFFFFFFu);
    EXPECT_TRUE(CorruptCopies(path_).isEmpty());  // odd values are not a corrupt file
}

// Whatever a damaged file holds, reads give nothing, the file is kept aside byte for byte, and
// the next write starts a fresh store.
TEST_F(SettingsStoreTest, CorruptOrTruncatedFileIsSetAsideNotOverwritten)
{
    const QByteArray valid =
        R"({"CoordConvert": {"CoordString": "N 47 12.5 W 122 30.0"}, "Distance": {"Units": 3}})";
    const QByteArray damaged[] = {
        valid.left(valid.size() / 2),  // truncated
        valid.left(1),
        QByteArray(),  // empty
        QByteArray("\x00\x01\xff garbage", 12),
        "[1, 2, 3]",  // JSON, but no object to keep sections in
        "\"N 1 E 2\"",
        valid + "}",  // trailing junk
    };
    QDir().mkpath(QFileInfo(path_).absolutePath());
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        QDir dir = QFileInfo(path_).dir();
        for (const QString& old : CorruptCopies(path_)) {
            dir.remove(old);
        }
        WriteAll(path_, bytes);

        EXPECT_FALSE(store_.ReadString("CoordConvert", "CoordString"));
        EXPECT_FALSE(store_.ReadInt("Distance", "Units"));
        const QStringList aside = CorruptCopies(path_);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadAll(dir.filePath(aside[0])), bytes);
        EXPECT_FALSE(QFile::exists(path_));

        ASSERT_TRUE(store_.WriteString("CoordConvert", "CoordString", "S 1 W 2"));
        EXPECT_EQ(store_.ReadString("CoordConvert", "CoordString"), "S 1 W 2");
        EXPECT_FALSE(store_.ReadInt("Distance", "Units"));
        EXPECT_EQ(ReadAll(dir.filePath(aside[0])), bytes);  // still there, untouched
    }
}

TEST_F(SettingsStoreTest, CorruptFileMetByAWriteIsSetAsideToo)
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    WriteAll(path_, "{\"Distance\": {\"Units\": ");
    ASSERT_TRUE(store_.WriteInt("Distance", "Units", 2));
    EXPECT_EQ(store_.ReadInt("Distance", "Units"), 2u);
    EXPECT_EQ(CorruptCopies(path_).size(), 1);
}

// What a newer version, another tool or the user put into the file is none of our business: it
// reads as missing and every write keeps it as it was.
TEST_F(SettingsStoreTest, MembersOfOtherKindsAreIgnoredAndKept)
{
    const QByteArray foreign = R"({
        "Notes": "x",
        "List": [1, "two", {"three": 3}],
        "Nothing": null,
        "Flag": false,
        "Big": 9007199254740993,
        "Distance": {"Point1": "N 1 E 2", "Units": 2.5, "Odd": true, "Nested": {"k": [1]}, "None": null},
        "Checksum": "not a section",
        "Datum": 7
    })";
    QDir().mkpath(QFileInfo(path_).absolutePath());
    WriteAll(path_, foreign);
    const QJsonObject before = QJsonDocument::fromJson(foreign).object();

    EXPECT_EQ(store_.ReadString("Distance", "Point1"), "N 1 E 2");
    for (const char* entry : {"Units", "Odd", "Nested", "None"}) {
        EXPECT_FALSE(store_.ReadString("Distance", entry)) << entry;
        EXPECT_FALSE(store_.ReadInt("Distance", entry)) << entry;
    }
    EXPECT_FALSE(store_.ReadString("Notes", "x"));
    EXPECT_FALSE(store_.ReadString("Checksum", "CoordString"));
    EXPECT_FALSE(store_.ReadInt("Datum", "DatumIn"));
    EXPECT_TRUE(CorruptCopies(path_).isEmpty());
    EXPECT_EQ(ReadAll(path_), foreign);  // reads never touch the file

    ASSERT_TRUE(store_.Write({{"Distance", "Point2", "S 3 W 4"}, {"Projection", "Units", 1}}));
    QJsonObject after = QJsonDocument::fromJson(ReadAll(path_)).object();
    EXPECT_TRUE(CorruptCopies(path_).isEmpty());
    QJsonObject distance = after.take("Distance").toObject();
    EXPECT_EQ(distance.take("Point2"), QJsonValue("S 3 W 4"));
    EXPECT_EQ(distance, before.value("Distance").toObject());  // every odd entry as it was
    EXPECT_EQ(after.take("Projection").toObject(), (QJsonObject{{"Units", 1}}));
    QJsonObject others = before;
    others.remove("Distance");
    EXPECT_EQ(after, others);
    EXPECT_EQ(after.value("Big").toInteger(), 9007199254740993);  // not rounded through a double

    // A member named like a section we write, but holding no object, becomes that section.
    ASSERT_TRUE(store_.WriteString("Checksum", "CoordString", "N 5 E 6"));
    EXPECT_EQ(store_.ReadString("Checksum", "CoordString"), "N 5 E 6");
    EXPECT_EQ(QJsonDocument::fromJson(ReadAll(path_)).object().value("Notes"), QJsonValue("x"));
}

// A dotfiles manager keeps the real file elsewhere and links it in: writes go to that file, the
// link stays a link, and the temporary file is made beside the target, where a rename can reach.
TEST(SettingsStoreLinks, WritesGoThroughSymbolicLinksToTheirTarget)
{
    QTemporaryDir dir;
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("config/tallowmere") && root.mkpath("dotfiles/norvane"));
    const QString link = dir.filePath("config/tallowmere/norvane.json");
    const QString hop = dir.filePath("dotfiles/current.json");
    const QString target = dir.filePath("dotfiles/norvane/norvane.json");
    WriteAll(target, R"({"Notes": "mine", "Distance": {"Units": 2}})");
    ASSERT_TRUE(QFile::setPermissions(
        target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // A relative link to a relative link: each is read against its own folder.
    ASSERT_EQ(::symlink("../../dotfiles/current.json", QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(::symlink("norvane/norvane.json", QFile::encodeName(hop).constData()), 0);

    SettingsStore store(link.toStdString());
    EXPECT_EQ(store.ReadInt("Distance", "Units"), 2u);
    ASSERT_TRUE(store.Write({{"Distance", "Units", 4}, {"Distance", "Point1", "N 1 E 2"}}));

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(hop).isSymLink());
    const QJsonObject written = QJsonDocument::fromJson(ReadAll(target)).object();
    EXPECT_EQ(written.value("Distance").toObject().value("Units").toInt(), 4);
    EXPECT_EQ(written.value("Distance").toObject().value("Point1").toString(), "N 1 E 2");
    EXPECT_EQ(written.value("Notes").toString(), "mine");
    EXPECT_TRUE(QFile::permissions(target).testFlag(QFile::ReadOther));  // the file's mode is kept
    EXPECT_EQ(QDir(dir.filePath("dotfiles/norvane")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"norvane.json"});
    EXPECT_EQ(QDir(dir.filePath("config/tallowmere")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"norvane.json", "norvane.json.lock"}));

    // A corrupt target is set aside beside itself; the link then leads to the fresh file.
    WriteAll(target, "{ not json");
    EXPECT_FALSE(store.ReadInt("Distance", "Units"));
    ASSERT_TRUE(store.WriteInt("Distance", "Units", 5));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QDir(dir.filePath("dotfiles/norvane")).entryList({"norvane.json.corrupt-*"}).size(), 1);
    EXPECT_EQ(store.ReadInt("Distance", "Units"), 5u);
}

TEST(SettingsStoreLinks, DanglingLinkGetsItsTargetAndALoopIsLeftAlone)
{
    QTemporaryDir dir;
    const QString link = dir.filePath("norvane.json");
    const QString target = dir.filePath("elsewhere.json");
    ASSERT_EQ(::symlink("elsewhere.json", QFile::encodeName(link).constData()), 0);
    SettingsStore store(link.toStdString());
    EXPECT_FALSE(store.ReadString("S", "E"));
    ASSERT_TRUE(store.WriteString("S", "E", "v"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(store.ReadString("S", "E"), "v");
    EXPECT_TRUE(QFileInfo(target).isFile());

    const QString loop = dir.filePath("loop.json");
    ASSERT_EQ(::symlink("loop.json", QFile::encodeName(loop).constData()), 0);
    SettingsStore looping(loop.toStdString());
    EXPECT_FALSE(looping.WriteString("S", "E", "v"));
    EXPECT_FALSE(looping.ReadString("S", "E"));
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
}

// Tests run as root, for whom permissions do not stop a write; a folder that cannot exist does.
TEST(SettingsStoreFaults, UnwritableFolderFailsQuietly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a-file"));
    WriteAll(file, "not a folder");
    SettingsStore store((file + QStringLiteral("/tallowmere/norvane.json")).toStdString());
    EXPECT_FALSE(store.WriteString("CoordConvert", "CoordString", "N 1 E 2"));
    EXPECT_FALSE(store.WriteInt("Distance", "Units", 1));
    EXPECT_FALSE(store.ReadString("CoordConvert", "CoordString"));
    EXPECT_EQ(ReadAll(file), "not a folder");
}

TEST(SettingsStoreFaults, StoreThatIsAFolderIsLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvane.json"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    SettingsStore store(path.toStdString());
    EXPECT_FALSE(store.WriteString("S", "E", "v"));
    EXPECT_FALSE(store.ReadString("S", "E"));
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

TEST(SettingsStoreFaults, NoPathMeansNoStore)
{
    SettingsStore store("");
    EXPECT_FALSE(store.WriteString("S", "E", "v"));
    EXPECT_FALSE(store.ReadString("S", "E"));
}

TEST(SettingsFilePath, FollowsXdgConfigHomeElseHome)
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    const QByteArray home = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "/x/config");
    qputenv("HOME", "/home/u");
    EXPECT_EQ(SettingsFilePath("tallowmere", "norvane"), "/x/config/tallowmere/norvane.json");
    qputenv("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(SettingsFilePath("tallowmere", "norvane"), "/home/u/.config/tallowmere/norvane.json");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFilePath("tallowmere", "Norvane2"), "/home/u/.config/tallowmere/Norvane2.json");
    qunsetenv("HOME");
    EXPECT_EQ(SettingsFilePath("tallowmere", "norvane"), "");
    qputenv("XDG_CONFIG_HOME", xdg);
    qputenv("HOME", home);
}

// ---- several processes ----------------------------------------------------------------------

QString SelfPath()
{
    return QCoreApplication::applicationFilePath();
}

void StartWriter(QProcess& process, const QString& file, const QString& section, long count)
{
    process.start(SelfPath(), {QStringLiteral("--store-writer"), file, section, QString::number(count)});
    ASSERT_TRUE(process.waitForStarted(10000));
}

// The entries of the writer's unit `i` (see RunStoreWriter in main.cpp).
void ExpectEntry(const SettingsStore& store, const std::string& section, long i)
{
    const std::string entry = "e" + std::to_string(i);
    if (i % 2 == 0) {
        EXPECT_EQ(store.ReadString(section, entry), "v" + std::to_string(i)) << section << "/" << entry;
    } else {
        EXPECT_EQ(store.ReadInt(section, entry), static_cast<std::uint32_t>(i)) << section << "/" << entry;
    }
}

// The unit whose "A", "B" and "C" a writer's section holds, or -1 when they do not belong to one
// unit (or the section is missing).
long UnitOf(const QJsonObject& section)
{
    const int b = section.value("B").toInt(-1);
    const QString n = QString::number(b);
    return b >= 0 && section.value("A").toString() == "a" + n && section.value("C").toString() == "c" + n
               ? b
               : -1;
}

// Two writers, each writing units to its own section, while this process reads the file again
// and again: every snapshot parses and shows each section as one unit, and at the end nothing of
// either writer is lost.
TEST(SettingsStoreProcesses, TwoWritersAtOnceLoseNothingAndNeverShowHalfAUnit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tallowmere/norvane.json"));
    constexpr long Count = 300;
    QProcess first;
    QProcess second;
    StartWriter(first, path, QStringLiteral("First"), Count);
    StartWriter(second, path, QStringLiteral("Second"), Count);
    int snapshots = 0;
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        first.waitForFinished(1);
        second.waitForFinished(1);
        const QByteArray bytes = ReadAll(path);
        if (bytes.isEmpty()) {
            continue;  // not written yet
        }
        QJsonParseError error{};
        const QJsonObject root = QJsonDocument::fromJson(bytes, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        for (const char* section : {"First", "Second"}) {
            if (root.contains(section)) {
                ASSERT_GE(UnitOf(root.value(section).toObject()), 0)
                    << section << ": " << bytes.toStdString();
            }
        }
        ++snapshots;
    }
    EXPECT_GT(snapshots, 10);
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    const QJsonObject root = QJsonDocument::fromJson(ReadAll(path)).object();
    EXPECT_EQ(root.value("First").toObject().size(), Count + 3);
    EXPECT_EQ(root.value("Second").toObject().size(), Count + 3);
    EXPECT_EQ(UnitOf(root.value("First").toObject()), Count - 1);
    EXPECT_EQ(UnitOf(root.value("Second").toObject()), Count - 1);
    const SettingsStore store(path.toStdString());
    for (long i = 0; i < Count; ++i) {
        ExpectEntry(store, "First", i);
        ExpectEntry(store, "Second", i);
    }
}

// A writer killed at random moments, again and again (most kills land while the new file is
// being flushed, between write and rename): the file parses every time, keeps every unit that had
// completed (reported on the writer's stdout before the kill), and shows the killed writer's
// section as its last completed unit or the one in flight, whole, never a mix of the two.
TEST(SettingsStoreProcesses, KilledWriterLeavesTheOldOrTheNewUnitNeverAMix)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tallowmere/norvane.json"));
    std::mt19937 random(20261215);
    std::vector<std::pair<std::string, long>> completed;
    constexpr int Runs = 40;
    for (int run = 0; run < Runs; ++run) {
        const QString section = QStringLiteral("Run%1").arg(run);
        QProcess writer;
        StartWriter(writer, path, section, 1000000);
        // Let it get going, then kill it somewhere inside a later write.
        ASSERT_TRUE(writer.waitForReadyRead(30000));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        writer.kill();  // SIGKILL
        ASSERT_TRUE(writer.waitForFinished(30000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);
        long last = -1;
        for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty()) {
                last = line.toLong();
                completed.emplace_back(section.toStdString(), last);
            }
        }

        QJsonParseError error{};
        const QJsonObject root = QJsonDocument::fromJson(ReadAll(path), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << "after run " << run;
        ASSERT_TRUE(CorruptCopies(path).isEmpty());
        const long unit = UnitOf(root.value(section).toObject());
        EXPECT_TRUE(unit == last || unit == last + 1)
            << "run " << run << ": unit " << unit << ", last " << last;
    }
    ASSERT_GT(completed.size(), static_cast<std::size_t>(Runs));
    const SettingsStore store(path.toStdString());
    for (const auto& [section, i] : completed) {
        ExpectEntry(store, section, i);
    }
    // What a killed writer may leave beside the store: the lock file and at most one temporary
    // file, which the next write reuses.
    QStringList left = QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("norvane.json.tmp"));
    EXPECT_EQ(left, QStringList({QStringLiteral("norvane.json"), QStringLiteral("norvane.json.lock")}));
}

// Another program that holds the lock and never lets go: a write gives up (how soon is the
// benchmark's to measure) and changes nothing; once the lock is free, the next write lands.
TEST(SettingsStoreProcesses, WriteGivesUpOnALockHeldElsewhere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvane.json"));
    SettingsStore store(path.toStdString());
    ASSERT_TRUE(store.WriteString("S", "E", "before"));
    const QByteArray before = ReadAll(path);

    QProcess holder;
    holder.start(SelfPath(), {QStringLiteral("--hold-lock"), path});
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_EQ(holder.readAllStandardOutput(), "locked\n");
    EXPECT_FALSE(store.Write({{"S", "E", "during"}, {"S", "F", 1}}));
    EXPECT_FALSE(store.WriteInt("T", "G", 2));
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(store.ReadString("S", "E"), "before");  // reads take no lock

    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0);
    ASSERT_TRUE(store.WriteString("S", "E", "after"));
    EXPECT_EQ(store.ReadString("S", "E"), "after");
}

}  // namespace
}  // namespace norvane
