// The program's command line: its own two options beside every option Qt takes.
#include "shell/command_line.h"

#include "norvane_release.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace norvane {
namespace {

// Runs AnswerInformationOptions on "norvane" and `arguments`; `printed` gets its standard output.
std::optional<int> Answer(const std::vector<std::string>& arguments, std::string& printed)
{
    std::vector<std::string> texts = {"norvane"};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStdout();
    const std::optional<int> code = AnswerInformationOptions(static_cast<int>(texts.size()), argv.data());
    printed = ::testing::internal::GetCapturedStdout();
    return code;
}

QStringList Remaining(const std::vector<std::string>& arguments)
{
    QStringList list = {QStringLiteral("norvane")};
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return list;
}

// Qt's options as its documentation and Qt 6 itself take them (each checked against a bare
// QApplication); the letters h and v inside them once printed the help or the version.
const std::vector<std::vector<std::string>> QtCommandLines = {
    {"-reverse"},
    {"--reverse"},
    {"-stylesheet", "style.qss"},
    {"-stylesheet=style.qss"},
    {"-style", "fusion"},
    {"-style=fusion"},
    {"--style", "fusion"},
    {"-platformtheme", "xdgdesktopportal"},
    {"-platformpluginpath", "/opt/plugins/platforms"},
    {"-platform", "offscreen"},
    {"--platform", "offscreen"},
    {"-plugin", "evdevmouse"},
    {"-qwindowgeometry", "640x480+10+10"},
    {"-qwindowtitle", "Help -v"},
    {"-qwindowicon", "icon.png"},
    {"-session", "s1"},
    {"-testability"},
    {"-widgetcount"},
    {"-qmljsdebugger=port:3768"},
    {"-qmljsdebugger", "port:3768"},
    {"-display", ":0"},
    {"-geometry", "640x480"},
    {"-title", "Norvane"},
    {"-icon", "icon.png"},
    {"-name", "norvane"},
    {"-visual", "0x21"},
    {"-nograb"},
    {"-dograb"},
};

TEST(CommandLine, QtsOwnOptionsAreLeftToQt)
{
    for (const std::vector<std::string>& arguments : QtCommandLines) {
        SCOPED_TRACE(arguments.front());
        std::string printed;
        EXPECT_EQ(Answer(arguments, printed), std::nullopt);
        EXPECT_EQ(printed, "");
        // What the running platform plugin leaves of them (all of them, at worst) is no error.
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(CheckRemainingArguments(Remaining(arguments)));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
}

TEST(CommandLine, HelpAndVersionBesideQtsOptions)
{
    const std::string version = std::string("norvane ") + NorvaneVersion + "\n";
    for (const std::vector<std::string>& arguments : QtCommandLines) {
        SCOPED_TRACE(arguments.front());
        std::string printed;
        std::vector<std::string> withVersion = arguments;
        withVersion.push_back("--version");
        EXPECT_EQ(Answer(withVersion, printed), 0);
        EXPECT_EQ(printed, version);
        std::vector<std::string> withHelp = {"-h"};
        withHelp.insert(withHelp.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(Answer(withHelp, printed), 0);
        EXPECT_EQ(printed.rfind("Usage: ", 0), 0u) << printed;
        EXPECT_NE(printed.find("-v, --version"), std::string::npos) << printed;
    }
    // Each of the four spellings; a word after one dash is one name.
    std::string printed;
    for (const char* option : {"-v", "--version", "-version"}) {
        EXPECT_EQ(Answer({option}, printed), 0) << option;
        EXPECT_EQ(printed, version) << option;
    }
    for (const char* option : {"-h", "--help", "-help"}) {
        EXPECT_EQ(Answer({option}, printed), 0) << option;
        EXPECT_NE(printed.find("-v, --version"), std::string::npos) << option;
    }
    // A Qt option's value is never read as ours (Qt takes it as the window title).
    EXPECT_EQ(Answer({"-qwindowtitle", "--help"}, printed), std::nullopt);
}

TEST(CommandLine, AnythingElseIsAUsageError)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"-verbose"}, "norvane: unknown option '-verbose' (see norvane --help)\n"},
        {{"--bogus"}, "norvane: unknown option '--bogus' (see norvane --help)\n"},
        {{"-reverse", "stray"}, "norvane: unexpected argument 'stray' (see norvane --help)\n"},
        {{"-platform=offscreen"}, "norvane: unknown option '-platform=offscreen' (see norvane --help)\n"},
    };
    for (const auto& [arguments, message] : cases) {
        std::string printed;
        EXPECT_EQ(Answer(arguments, printed), std::nullopt) << arguments.front();  // not the version
        EXPECT_EQ(printed, "");
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(CheckRemainingArguments(Remaining(arguments)));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), message);
    }
}

}  // namespace
}  // namespace norvane
