// The page tests run with a QApplication and the program's application object, named and keyed
// as the installed program is; each test points XDG_CONFIG_HOME at its own temporary folder.

#include "shell/norvane_app.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qtApp(argc, argv);
    norvane::CNorvaneApp app;
    app.SetAppNameFromProgramPath("/usr/bin/norvane");
    app.SetRegistryKey(norvane::RegistryKey);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
