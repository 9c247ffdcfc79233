#pragma once

#include <optional>

#include <QStringList>

namespace norvane {

// norvane's own options are --help and --version; everything else on its command line is
// left to Qt, which takes its own (-platform, -style, -reverse, ...).

// Answers --help and --version on standard output before any Qt application exists, so both
// work without a display. Returns the exit code when one of them was given, nullopt otherwise.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// Checks what Qt left of the command line (QCoreApplication::arguments()): returns false, after
// a one-line message on standard error, when it holds anything norvane does not take.
bool CheckRemainingArguments(const QStringList& arguments);

}  // namespace norvane
