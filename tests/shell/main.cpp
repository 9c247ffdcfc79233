// The shell tests run with a QApplication and the program's application object, named as the
// installed program is.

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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
