// The command table against everything that names norvane-cli's commands: --help, the manual
// page, the bash completion, and each row's own example and --tsv field count.

#include "cli/command_table.h"
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace norvane {
namespace {

// What a shell command wrote on standard output, and its exit status (-1 when it did not exit).
struct ShellResult {
    std::string out;
    int exitCode = -1;
};

// Runs `command` with sh, with the built norvane-cli first on the PATH.
ShellResult Shell(const std::string& command)
{
    std::string cli = NORVANE_CLI_PATH;
    const std::string dir = cli.substr(0, cli.rfind('/'));
    const std::string full = "PATH='" + dir + "':\"$PATH\"; " + command;
    ShellResult result;
    FILE* pipe = ::popen(full.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> TableNames()
{
    std::vector<std::string> names;
    for (const CommandRow& row : CommandTable()) names.push_back(row.name);
    return names;
}

// A shell word of `text`, quoted.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

TEST(CommandTable, RowsAreTheCommandsOfTheHelpInItsOrder)
{
    const ShellResult help = Shell("norvane-cli --help");
    ASSERT_EQ(help.exitCode, 0);
    std::vector<std::string> listed;
    bool inCommands = false;
    for (const std::string& line : LinesOf(help.out)) {
        if (line == "Subcommands:") {
            inCommands = true;
        } else if (line.empty()) {
            inCommands = false;
        } else if (inCommands) {
            listed.push_back(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    EXPECT_EQ(listed, TableNames());
    for (const CommandRow& row : CommandTable()) {
        EXPECT_NE(help.out.find("  " + row.summary + "\n"), std::string::npos) << row.name;
    }
}

// Each row has its "## name" section under COMMANDS and its line under SYNOPSIS, and every
// such section is a row's.
TEST(CommandTable, EveryRowAndNoOtherIsInTheManual)
{
    std::ifstream file(NORVANE_SOURCE_DIR "/dist/norvane-cli.1.scd");
    ASSERT_TRUE(file) << "cannot read the manual page";
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> sections;
    std::vector<std::string> synopsis;
    for (const std::string& line : LinesOf(text.str())) {
        // A command's section is named by the command alone; "## Geometry commands" is prose.
        if (line.rfind("## ", 0) == 0 &&
            line.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", 3) == std::string::npos) {
            sections.push_back(line.substr(3));
        }
        const std::string head = "*norvane-cli* *";
        if (line.rfind(head, 0) == 0) {
            const std::string name = line.substr(head.size(), line.find('*', head.size()) - head.size());
            // "*norvane-cli* *--version*" is no command; "intersect --through" has a line of its own.
            if (name[0] != '-' && (synopsis.empty() || synopsis.back() != name)) synopsis.push_back(name);
        }
    }
    EXPECT_EQ(sections, TableNames()) << "the manual's command sections, in the order of --help";
    EXPECT_EQ(synopsis, TableNames()) << "the manual's SYNOPSIS lines, in the order of --help";
}

// The completion reads the commands from --help; this runs it as bash would.
TEST(CommandTable, CompletionOffersEveryRowAndItsOptions)
{
    const std::string script = Quoted(NORVANE_SOURCE_DIR "/dist/norvane-cli.bash");
    const std::string complete =
        "bash -c 'source \"$0\"; COMP_WORDS=(norvane-cli \"$@\"); "
        "COMP_CWORD=$(($# )); _norvane_cli; printf \"%s\\n\" \"${COMPREPLY[@]}\"' " +
        script;
    const ShellResult commands = Shell(complete + " ''");
    ASSERT_EQ(commands.exitCode, 0);
    EXPECT_EQ(LinesOf(commands.out), TableNames());
    for (const CommandRow& row : CommandTable()) {
        const ShellResult options = Shell(complete + " " + Quoted(row.name) + " --");
        const std::vector<std::string> offered = LinesOf(options.out);
        const auto offers = [&](const char* option) {
            return std::find(offered.begin(), offered.end(), option) != offered.end();
        };
        EXPECT_TRUE(offers("--help")) << row.name;
        EXPECT_EQ(offers("--tsv"), (row.options & RequestOptions) != 0) << row.name;
        EXPECT_EQ(offers("--units"), (row.options & (UnitsOption | InOutUnitsOption)) != 0) << row.name;
        EXPECT_EQ(offers("--method"), (row.options & MethodOption) != 0) << row.name;
        EXPECT_EQ(offers("--format"), (row.options & (FormatOption | DegreesFormatOption)) != 0) << row.name;
    }
}

// The command lines of a row's example ("Example:" and the lines indented under it).
std::vector<std::string> ExampleLines(const CommandRow& row)
{
    std::vector<std::string> lines;
    for (const std::string& line : LinesOf(row.example)) {
        if (line.rfind("  ", 0) == 0) lines.push_back(line.substr(2));
    }
    return lines;
}

// The words of an example command line (single quotes only, as the examples use).
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        if (c == '\'') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// The --tsv fields of the example's answers as the command's calculation gives them (its rows),
// read from the command line in-process (a formula's first part, its template, has none); 0 when a
// request of it fails.
std::size_t RowFields(const std::string& example)
{
    std::vector<std::string> words = Words(example);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    CLI::App app;
    const CommandLine commandLine(app);
    app.parse(static_cast<int>(argv.size()), argv.data());
    CommandRequests requests;
    if (commandLine.Read(requests) != ContinueWithRequests) return 0;
    std::size_t fields = 0;
    const std::size_t count = requests.settings.fieldCount;
    for (std::size_t i = 0; i + count <= requests.operands.size(); i += count) {
        CalcAnswer answer;
        AnswerRequest(requests.settings, &requests.operands[i], answer);
        if (!answer.succeeded) return 0;
        fields = TsvFieldCount(answer.parts.back());
    }
    return fields;
}

// Each example of the help runs as shown and succeeds; with --tsv, each of its answers has as
// many fields as its calculation's rows have --tsv fields.
TEST(CommandTable, EveryExampleRunsAndAnswersTheRowsTsvFields)
{
    for (const CommandRow& row : CommandTable()) {
        const std::vector<std::string> examples = ExampleLines(row);
        ASSERT_FALSE(examples.empty()) << row.name;
        for (const std::string& example : examples) {
            EXPECT_NE(example.find("norvane-cli " + row.name + " "), std::string::npos) << example;
            const ShellResult run = Shell(example);
            EXPECT_EQ(run.exitCode, 0) << example;
            EXPECT_FALSE(run.out.empty()) << example;
            if (row.tsvFields.empty() || example.find(" --tsv") != std::string::npos) continue;
            // national --list answers no requests.
            if (example.find(" --list") != std::string::npos) continue;
            std::string tsv = example;
            const std::string call = "norvane-cli " + row.name;
            tsv.insert(tsv.find(call) + call.size(), " --tsv");
            const ShellResult answers = Shell(tsv);
            EXPECT_EQ(answers.exitCode, 0) << tsv;
            // find answers no requests of rows: its lines agree among themselves.
            const std::size_t expected = row.answer != nullptr ? RowFields(tsv) : 0;
            EXPECT_TRUE(row.answer == nullptr || expected > 0) << tsv;
            std::size_t first = 0;
            for (const std::string& line : LinesOf(answers.out)) {
                const std::size_t fields =
                    static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
                if (first == 0) first = fields;
                EXPECT_EQ(fields, expected != 0 ? expected : first) << tsv << "\n" << line;
            }
        }
    }
}

}  // namespace
}  // namespace norvane
