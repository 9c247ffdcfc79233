// The main of the tests that run with the program's application object (the page and shell
// tests): headless unless a platform is named, a QApplication, and a CNorvaneApp named as the
// installed program is. The store stays unnamed until a test or InitInstance names it.

#include "shell/norvane_app.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window's texts as the tests expect them, whatever the user's locale: English, unless a
    // test asks for another language (InitInstance follows the locale's languages).
    qputenv("LANGUAGE", "en");
    QApplication qtApp(argc, argv);
    norvane::CNorvaneApp app;
    app.SetAppNameFromProgramPath("/usr/bin/norvane");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
