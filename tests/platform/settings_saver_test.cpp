/*
 * Checks that queued settings can be read back before they reach the JSON file, and what becomes
 * of them afterwards. Each test hands units to a saver with Save, looks at the queue through
 * Pending, then waits on Flush or the saver's destruction before reading the file itself. Those
 * waits matter because writing happens on the saver's own thread. One test uses a second process
 * as the lock holder.
 */
#include "platform/settings_saver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace norvane {
namespace {

using namespace std::chrono_literals;

QJsonObject FileAt(const QString& path)
{
    // A file that can't be opened or parsed gives an empty object, so comparing with expected
    // content also fails when nothing was written.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

class SettingsSaverTest : public ::testing::Test {
protected:
    // Declaration order matters: path_ is built from dir_ and file_ from path_. Destruction runs
    // in reverse, so the saver is gone before its folder is removed.
    QTemporaryDir dir_;
    QString path_ = dir_.filePath(QStringLiteral("tallowmere/norvane.json"));
    std::string file_ = path_.toStdString();
    SettingsSaver saver_;  // a saver of its own, thread and all
};

TEST_F(SettingsSaverTest, ASaveIsReadAtOnceAndLandsAsOneUnit)
{
    saver_.Save(file_, {{"Distance", "Point1", "N 1 E 2"}, {"Distance", "Units", 3}});
    EXPECT_EQ(saver_.Pending(file_, "Distance", "Point1"), SettingsValue("N 1 E 2"));
    EXPECT_EQ(saver_.Pending(file_, "Distance", "Units"), SettingsValue(3));
    EXPECT_FALSE(saver_.Pending(file_, "Distance", "Point2"));
    EXPECT_FALSE(saver_.Pending(file_ + "x", "Distance", "Point1"));

    ASSERT_TRUE(saver_.Flush(30s));
    // Pending covers only what still waits, so a written entry reads as nothing here.
    EXPECT_FALSE(saver_.Pending(file_, "Distance", "Point1"));
    EXPECT_EQ(FileAt(path_), (QJsonObject{{"Distance", QJsonObject{{"Point1", "N 1 E 2"}, {"Units", 3}}}}));
}

// Another program holds the lock: saves queue up, merge (the newest value of each entry wins) and
// read back at once; nothing reaches the file until the lock is free, then the newest unit does.
TEST_F(SettingsSaverTest, ALockHeldElsewhereDelaysTheSaveAndLaterSavesMergeIntoIt)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).absolutePath()));
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), path_});
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_EQ(holder.readAllStandardOutput(), "locked\n");

    saver_.Save(
        file_, {{"Distance", "Point1", "first"}, {"Distance", "Units", 1}, {"Checksum", "CoordString", "c"}});
    saver_.Save(file_, {{"Distance", "Point1", "second"}, {"Distance", "Units", 2}});
    EXPECT_EQ(saver_.Pending(file_, "Distance", "Point1"), SettingsValue("second"));
    // False means the time ran out with the unit still queued; the wait is long enough for a retry
    // to meet the lock.
    EXPECT_FALSE(saver_.Flush(2 * SettingsSaver::RetryPause));
    saver_.Save(file_, {{"Distance", "Point1", "third"}, {"Distance", "Units", 3}});
    EXPECT_EQ(saver_.Pending(file_, "Distance", "Units"), SettingsValue(3));
    // Only the first save named this entry, so merging must keep entries that later saves leave
    // out.
    EXPECT_EQ(saver_.Pending(file_, "Checksum", "CoordString"), SettingsValue("c"));
    EXPECT_FALSE(QFile::exists(path_));

    // End of input on its stdin tells the holder to let go and exit.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));
    ASSERT_TRUE(saver_.Flush(30s));
    EXPECT_EQ(FileAt(path_), (QJsonObject{{"Distance", QJsonObject{{"Point1", "third"}, {"Units", 3}}},
                                          {"Checksum", QJsonObject{{"CoordString", "c"}}}}));
}

TEST_F(SettingsSaverTest, AStoreThatCannotBeWrittenDropsTheSave)
{
    QFile blocker(dir_.filePath(QStringLiteral("tallowmere")));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    saver_.Save(file_, {{"S", "E", "v"}});
    // True says the queue is empty, not that the write succeeded: the unit was dropped.
    ASSERT_TRUE(saver_.Flush(30s));
    EXPECT_FALSE(saver_.Pending(file_, "S", "E"));
    EXPECT_FALSE(QFile::exists(path_));
}

TEST(SettingsSaver, WhatIsQueuedAtTheEndIsWrittenBeforeTheSaverGoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvane.json"));
    {
        // The inner scope destroys the saver before the file is read. Values 0 to 19 go to one
        // entry, so 19 must remain.
        SettingsSaver saver;
        for (int i = 0; i < 20; ++i) {
            saver.Save(path.toStdString(), {{"Distance", "Units", i}});
        }
    }
    EXPECT_EQ(FileAt(path).value("Distance").toObject().value("Units").toInt(), 19);
}

}  // namespace
}  // namespace norvane
