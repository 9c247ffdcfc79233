/*
 * Checks the application object by its effects: the name derived from the program path, the
 * pointer AfxGetApp() returns, the stored profile entries and the title of message boxes. The name
 * feeds both the settings file's name and the message title, so it is set first; the profile also
 * needs SetRegistryKey before it can store anything. Scoped helpers redirect the settings folder
 * and the message presenter.
 */
#include "platform/win_app.h"

#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "tests/support/widget_test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace norvane {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;

TEST(CWinApp, ApplicationNameIsTheProgramFileBaseName)
{
    // clang-format off
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/usr/bin/norvane", "norvane"},
        {"./Norvane.exe", "Norvane"},
        {"norvane", "norvane"},
        {"/opt/x.y/norvane-copy.bin", "norvane-copy"},
        {"build/a.b.c", "a.b"},
    };
    // clang-format on
    CWinApp app;
    // Only the last extension is cut: "build/a.b.c" loses its folder and ".c" and gives "a.b".
    // Dots in folder names, as in "/opt/x.y/", do not count.
    for (const auto& c : cases) {
        app.SetAppNameFromProgramPath(c.path);
        EXPECT_EQ(app.AppName(), c.name) << c.path;
    }
}

TEST(CWinApp, TheLastConstructedObjectIsTheApplication)
{
    // Holds only while no other CWinApp is alive, so the main of this test program must not keep
    // one.
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(CWinApp, ProfileOperationsGoToTheUsersStoreOfThisProgram)
{
    // Must come before SetRegistryKey, and as the first local it outlives both application
    // objects.
    ScopedConfigHome home;
    CWinApp app;
    app.SetAppNameFromProgramPath("/usr/bin/norvane");

    // Before the organisation is named there is no store.
    EXPECT_FALSE(app.WriteProfileString("CoordConvert", "CoordString", "x"));
    EXPECT_EQ(app.GetProfileString("CoordConvert", "CoordString", "dflt"), "dflt");

    app.SetRegistryKey("tallowmere");
    EXPECT_EQ(app.ProfilePath(), home.Path() + "/tallowmere/norvane.json");
    EXPECT_EQ(app.GetProfileString("CoordConvert", "CoordString", "dflt"), "dflt");
    // The default -1 comes back unsigned, hence 0xFFFFFFFF; a caller who wants the sign casts it
    // back to int.
    EXPECT_EQ(app.GetProfileInt("Distance", "Units", -1), 0xFFFFFFFFu);

    EXPECT_TRUE(app.WriteProfileString("CoordConvert", "CoordString", "N 1 E 2"));
    EXPECT_TRUE(app.WriteProfileInt("Distance", "Vincenty", -1));
    EXPECT_EQ(app.GetProfileString("CoordConvert", "CoordString", ""), "N 1 E 2");
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Distance", "Vincenty", 0)), -1);
    EXPECT_EQ(app.GetProfileInt("CoordConvert", "CoordString", 7), 7u);  // a string is no integer
    EXPECT_EQ(app.GetProfileString("Distance", "Vincenty", "d"), "d");   // and the other way round
    // The reads above are answered without waiting for the disk; the file checks below need the
    // pending writes finished.
    ASSERT_TRUE(app.FlushProfile(std::chrono::seconds(30)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(home.Path() + "/tallowmere/norvane.json")));
    EXPECT_EQ(SettingsStore(app.ProfilePath()).ReadString("CoordConvert", "CoordString"), "N 1 E 2");

    // A copy of the program under another name has its own entries.
    CWinApp copy;
    copy.SetAppNameFromProgramPath("/tmp/Norvane2");
    copy.SetRegistryKey("tallowmere");
    EXPECT_EQ(copy.GetProfileString("CoordConvert", "CoordString", "none"), "none");
}

TEST(ShowMessageBox, TitledWithTheApplicationNameThroughThePresenter)
{
    CWinApp app;
    app.SetAppNameFromProgramPath("/usr/local/bin/norvane");
    MessageRecorder recorder;
    ShowMessageBox("Cannot parse coords HELLO");
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].title, "norvane");
    EXPECT_EQ(recorder.shown[0].text, "Cannot parse coords HELLO");
}

}  // namespace
}  // namespace norvane
