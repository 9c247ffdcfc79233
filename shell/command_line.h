#pragma once

// norvane's own command-line options (--help, --version, --lang), with Qt's own options left to Qt.

#include <optional>

#include <QStringList>

namespace norvane {

// norvane's own options are --help, --version and --lang (also -h, -v, -help, -version); Qt's own
// options (-platform, -style, -reverse, ...) and their values are left to Qt.

// Answers --help and --version on standard output before any Qt application exists, so both
// work without a display. Returns the exit code when one of them was given, nullopt otherwise.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// Checks what Qt left of the command line (QCoreApplication::arguments()): returns false, after
// a one-line message on standard error, when it holds anything neither norvane nor Qt takes
// (Qt's options that the running platform plugin ignores, such as -display, are allowed).
bool CheckRemainingArguments(const QStringList& arguments);

// The language --lang names in `arguments` (lower case), "" when none is given.
QString RequestedLanguage(const QStringList& arguments);

// The window's language for this run: `requested` (from --lang) when given, else the first of the
// user's languages (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that is
// English or has a translation. "" for English.
QString ChosenLanguage(const QString& requested);

}  // namespace norvane
