#pragma once

// norvane's own command-line options (--help, --version), with Qt's own options left to Qt.

#include <optional>

#include <QStringList>

namespace norvane {

// norvane's own options are --help and --version (also -h, -v, -help, -version); Qt's own
// options (-platform, -style, -reverse, ...) and their values are left to Qt.

// Answers --help and --version on standard output before any Qt application exists, so both
// work without a display. Returns the exit code when one of them was given, nullopt otherwise.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// Checks what Qt left of the command line (QCoreApplication::arguments()): returns false, after
// a one-line message on standard error, when it holds anything neither norvane nor Qt takes
// (Qt's options that the running platform plugin ignores, such as -display, are allowed).
bool CheckRemainingArguments(const QStringList& arguments);

}  // namespace norvane
