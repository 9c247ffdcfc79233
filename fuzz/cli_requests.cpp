// norvane-cli's request handling without the process around it. The input's first line is the
// command line's choices, "COMMAND<TAB>FLAGS<TAB>units<TAB>method<TAB>format<TAB>from<TAB>to"
// (a geometry command with its flag written on, as "intersect--through"),
// read by the CLI's own choice readers (an unknown value keeps the default); FLAGS may hold
// "tsv", "bare" (which implies tsv, as --bare does) and "blank" (blank lines after blocks, as at
// a terminal). With "args" in FLAGS the rest
// is a list of operands separated by NUL bytes, as argv holds them; otherwise it is standard
// input, read by the LineReader and answered line by line, and in --tsv also by ParallelAnswers,
// which must write exactly what the plain loop writes. In --tsv every request gets one line
// (formula: one per candidate, at least one): ERROR<TAB>message or as many fields as the
// request's answer has --tsv rows, the same number for every request; a blank or comment input
// line is copied.

#include "calc/choice_table.h"
#include "calc/datum_choices.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/geometry_tools.h"
#include "calc/point_formats.h"
#include "cli/command_table.h"
#include "cli/geometry_commands.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/parallel_answers.h"
#include "cli/requests.h"
#include "fuzz/fuzz_support.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace norvane;

namespace {

struct Setup {
    RequestSettings settings;
    bool blankAfter = false;
    bool operands = false;
};

Setup ReadSetup(const std::string& line)
{
    std::string f[7];
    fuzz::SplitFields(line, f, 7);
    Setup setup;
    RequestSettings& s = setup.settings;
    const CommandRow* row = FindCommand(f[0]);
    s = SettingsOf(row != nullptr && row->answer != nullptr ? *row : CommandTable().front());
    for (std::size_t t = 0; t < GeometryTools.size(); ++t) {
        const GeometryTool& tool = GeometryTools[t];
        if (f[0] == std::string(tool.cliName) + (tool.cliFlag != nullptr ? tool.cliFlag : "")) {
            s = SettingsOf(*FindCommand(tool.cliName));
            SetGeometryTool(s, static_cast<int>(t));
        }
    }
    s.bare = f[1].find("bare") != std::string::npos;
    s.tsv = s.bare || f[1].find("tsv") != std::string::npos;
    setup.blankAfter = f[1].find("blank") != std::string::npos;
    setup.operands = f[1].find("args") != std::string::npos;
    // A refused value leaves the index as it was: the CLI stops there with a usage error.
    ReadChoice(DistanceUnits, f[2], s.units);
    ReadChoice(GeodesicMethods, f[3], s.method);
    ReadChoice(PointFormats, f[4], s.format);
    ReadDatumChoice(f[5], s.sourceDatum);
    ReadDatumChoice(f[6], s.targetDatum);
    const int datums = static_cast<int>(DatumChoiceCount());
    NORVANE_FUZZ_CHECK(s.units >= 0 && s.units < static_cast<int>(DistanceUnitCount) && s.method >= 0 &&
                       s.method < static_cast<int>(GeodesicMethodCount) && s.format >= 0 &&
                       s.format < static_cast<int>(PointFormatCount) && s.sourceDatum >= 0 &&
                       s.sourceDatum < datums && s.targetDatum >= 0 && s.targetDatum < datums);
    return setup;
}

// Whether norvane-cli copies an input line instead of answering it: blank, or a comment.
bool Copied(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\n\v\f\r");
    return first == std::string::npos || line[first] == '#';
}

bool IsFormula(const RequestSettings& settings)
{
    return settings.row->form == OperandForm::TemplateAndValues;
}

// The --tsv fields of the request's answer when it succeeds as one line, read from its rows;
// 0 otherwise.
std::size_t AnsweredFields(const RequestSettings& settings, const std::string* fields)
{
    CalcAnswer answer;
    AnswerRequest(settings, fields, answer);
    return answer.succeeded && answer.parts.size() == 1 ? TsvFieldCount(answer.parts[0]) : 0;
}

// One line per request, each an error or a full answer, or the input line itself where that is
// copied (`inputs` and `tooLong`, when given, are the input lines as read); `failures` counts
// the errors. `expected` holds each request's --tsv fields read from its rows (0: unknown); every
// answer line has them, and all answer lines have as many.
void CheckTsv(const std::string& out, const RequestSettings& settings, std::size_t requests,
              std::size_t& failures, const std::vector<std::size_t>& expected,
              const std::vector<std::string>* inputs = nullptr, const std::vector<char>* tooLong = nullptr)
{
    const auto lines = static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
    NORVANE_FUZZ_CHECK(IsFormula(settings) ? lines >= requests : lines == requests);
    std::size_t answerFields = 0;
    NORVANE_FUZZ_CHECK(out.empty() || out.back() == '\n');
    failures = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; start < out.size(); ++i) {
        const std::size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
        // A waypoint answer starts with the input in upper case, so the input "error" is answered
        // "ERROR<TAB><TAB>": three fields, where an error line has two.
        const bool error =
            line.compare(0, 6, "ERROR\t") == 0 && !(settings.row->name == "waypoint" && tabs == 2);
        if (IsFormula(settings) && !error && tabs != 3) {
            // A formula request answers as many lines as it has candidates, so output lines do
            // not pair with input lines: a line that is no answer must be a copied one.
            NORVANE_FUZZ_CHECK(Copied(line));
        } else if (!IsFormula(settings) && inputs != nullptr && !(*tooLong)[i] && Copied((*inputs)[i])) {
            NORVANE_FUZZ_CHECK(line == (*inputs)[i]);
        } else if (error) {
            ++failures;
            NORVANE_FUZZ_CHECK(line.find('\t', 6) == std::string::npos);
        } else {
            if (!IsFormula(settings)) {
                NORVANE_FUZZ_CHECK(i < expected.size() && tabs + 1 == expected[i]);
                if (answerFields == 0) answerFields = tabs + 1;
                NORVANE_FUZZ_CHECK(tabs + 1 == answerFields);
            }
        }
        start = end + 1;
    }
}

void AnswerOperands(const Setup& setup, const std::string& rest)
{
    std::vector<std::string> operands;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('\0', start);
        if (end == std::string::npos) end = rest.size();
        operands.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    // As main does: whole requests only; a formula's operands are one request, the template and
    // its assignments joined by blanks.
    if (IsFormula(setup.settings) && !operands.empty()) {
        std::string assignments;
        for (std::size_t i = 1; i < operands.size(); ++i) assignments += (i > 1 ? " " : "") + operands[i];
        operands.resize(2);
        operands[1] = assignments;
    }
    const std::size_t count = setup.settings.fieldCount;
    std::string text;
    std::size_t requests = 0;
    std::vector<std::size_t> expected;
    bool allSucceeded = true;
    {
        OutputBuffer out(&text);
        RequestWriter writer(setup.settings, out);
        writer.SetBlankLineAfterBlocks(setup.blankAfter);
        for (std::size_t i = 0; i + count <= operands.size(); i += count) {
            allSucceeded = writer.Answer(&operands[i]) && allSucceeded;
            expected.push_back(AnsweredFields(setup.settings, &operands[i]));
            ++requests;
        }
    }
    if (setup.settings.tsv) {
        std::size_t failures = 0;
        CheckTsv(text, setup.settings, requests, failures, expected);
        NORVANE_FUZZ_CHECK(allSucceeded == (failures == 0));
    }
}

// Standard input from a memory file, read as main reads it.
int InputFile(const std::string& rest)
{
    const int fd = ::memfd_create("stdin", 0);
    NORVANE_FUZZ_CHECK(fd >= 0);
    std::size_t done = 0;
    while (done < rest.size()) {
        const ssize_t n = ::write(fd, rest.data() + done, rest.size() - done);
        NORVANE_FUZZ_CHECK(n > 0);
        done += static_cast<std::size_t>(n);
    }
    NORVANE_FUZZ_CHECK(::lseek(fd, 0, SEEK_SET) == 0);
    return fd;
}

void AnswerLines(const Setup& setup, const std::string& rest)
{
    const int fd = InputFile(rest);
    std::vector<std::string> lines;
    std::vector<char> tooLong;
    std::string text;
    bool allSucceeded = true;
    {
        OutputBuffer out(&text);
        RequestWriter writer(setup.settings, out);
        writer.SetBlankLineAfterBlocks(setup.blankAfter);
        LineReader reader(fd, nullptr, nullptr);
        std::string line;
        while (reader.Next(line)) {
            lines.push_back(line);
            tooLong.push_back(reader.TooLong() ? 1 : 0);
            if (reader.TooLong()) {
                writer.AnswerTooLong();
                allSucceeded = false;
            } else {
                allSucceeded = writer.AnswerLine(line) && allSucceeded;
            }
        }
        NORVANE_FUZZ_CHECK(!reader.Failed());
    }
    ::close(fd);
    if (!setup.settings.tsv) return;

    std::size_t failures = 0;
    std::vector<std::size_t> expected;
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool request =
            !tooLong[i] && !Copied(lines[i]) && SplitRequestLine(setup.settings, lines[i], fields).empty();
        expected.push_back(request ? AnsweredFields(setup.settings, fields.data()) : 0);
    }
    CheckTsv(text, setup.settings, lines.size(), failures, expected, &lines, &tooLong);
    NORVANE_FUZZ_CHECK(allSucceeded == (failures == 0));

    // A batch on two threads writes the same answers in the same order.
    std::string shared;
    bool sharedSucceeded = false;
    {
        OutputBuffer out(&shared);
        ParallelAnswers answers(setup.settings, out, 1);
        for (std::size_t i = 0; i < lines.size(); ++i) answers.Add(lines[i], tooLong[i] != 0);
        answers.Drain();
        sharedSucceeded = answers.AllSucceeded();
    }
    NORVANE_FUZZ_CHECK(shared == text);
    NORVANE_FUZZ_CHECK(sharedSucceeded == allSucceeded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = fuzz::Text(data, size);
    const std::size_t newline = input.find('\n');
    const Setup setup = ReadSetup(input.substr(0, newline));
    const std::string rest = newline == std::string::npos ? std::string() : input.substr(newline + 1);
    if (setup.operands) {
        AnswerOperands(setup, rest);
    } else {
        AnswerLines(setup, rest);
    }
    return 0;
}
