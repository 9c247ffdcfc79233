// norvane-cli formula as users run it: a template and its assignments as operands or as
// TEMPLATE<TAB>ASSIGNMENTS lines, --tsv with one line per candidate, the readable form, exit
// status, help and usage errors, long batches.

#include "child_process.h"

#include "calc/coord_convert_calc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

using ::testing::HasSubstr;
using testing::RunCli;
using testing::RunResult;

// Runs norvane-cli formula on templates whose letters stand for digits and compares the lines of
// each candidate with fixed text or with CalculateCoordConversion, called in the test process. A
// request yields one line per combination of values, so the batch tests build their expected lines
// with an inner loop over the range and join the fields here. A successful --tsv line has four
// fields: values, substituted text, converted coordinate and warnings, the last of them often
// empty. A failed one has ERROR and a message. The tests keep no common state beyond the constant
// table of cases.
std::string Tab(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += '\t';
        line += fields[i];
    }
    return line;
}

std::size_t LineCount(const std::string& text)
{
    // Counts newlines, so text after the last newline would not count as a line.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// One request with the answer that both ways of passing it must give. Where values are ranges,
// expected holds several lines: B=1,12 and A=1-2 give A=1 with both values of B, then A=2 with
// both, so A changes slowest although B was given first. Three ranges of 100 values make 1,000,000
// combinations and are refused with a single line.
struct FormulaCase {
    std::vector<std::string> options;
    std::string templ;
    std::vector<std::string> assignments;  // operands; joined by blanks they form the line's field
    std::string expected;                  // every output line
    int exitCode;
};

// clang-format off
const FormulaCase Cases[] = {
    {{}, "N 47\xC2\xB0 1A.BCD E 008\xC2\xB0 2E.FGH", {"A=2", "B=3", "C=4", "D=5", "E=6", "F=7", "G=8", "H=9"},
     "A=2 B=3 C=4 D=5 E=6 F=7 G=8 H=9\tN 47\xC2\xB0 12.345 E 008\xC2\xB0 26.789\tN 47 12.345, E 8 26.789\t\n", 0},
    {{"--format", "deg"}, "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", {"X=380", "Y=2", "Z=3"},
     "X=380 Y=2 Z=3\tN 53 08.090 E 9 53.900\t53.13483333,9.89833333\t(850-2*X) padded to 090\n", 0},
    {{"--format", "dms"}, "N 47 12.345 O 8 2A.789", {"A=6"},
     "A=6\tN 47 12.345 O 8 26.789\tN 47 12 20.70, E 8 26 47.34\t\n", 0},
    // A range: one line per candidate, a failed one in its place with its assignments.
    {{}, "N 47 (60/A).00B E 8 0.000", {"B=1,12", "A=1-2"},
     "ERROR\tA=1 B=1: cannot read as a coordinate: N 47 60.001 E 8 0.000\n"
     "ERROR\tA=1 B=12: cannot read as a coordinate: N 47 60.0012 E 8 0.000\n"
     "A=2 B=1\tN 47 30.001 E 8 0.000\tN 47 30.001, E 8 00.000\t\n"
     "A=2 B=12\tN 47 30.0012 E 8 0.000\tN 47 30.001, E 8 00.000\tB has more than one digit\n", 1},
    {{}, "N 47 (A/3).000 E 8 0", {"A=7"}, "ERROR\t(A/3) is not a whole number: 7/3\n", 1},
    {{}, "N 47 1A.BCD E 8 0", {"A=1"}, "ERROR\tno value for B, C, D\n", 1},
    {{}, "N 47 A.B E 8 C", {"A=0-99", "B=0-99", "C=0-99"}, "ERROR\t1,000,000 combinations; at most 100,000\n", 1},
    {{}, "N 47 12.345 E 8 26.789", {}, "\tN 47 12.345 E 8 26.789\tN 47 12.345, E 8 26.789\t\n", 0},
};
// clang-format on

TEST(CliFormula, OperandsAndStdinGiveTheSameLines)
{
    for (const FormulaCase& c : Cases) {
        SCOPED_TRACE(c.templ);
        // The command and its options stay free of operands in args, because the second run uses
        // them again with the request on standard input.
        std::vector<std::string> args = {"formula", "--tsv"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::vector<std::string> withOperands = args;
        withOperands.push_back(c.templ);
        withOperands.insert(withOperands.end(), c.assignments.begin(), c.assignments.end());
        const RunResult byOperands = RunCli(withOperands);
        EXPECT_EQ(byOperands.out, c.expected);
        EXPECT_EQ(byOperands.exitCode, c.exitCode);
        EXPECT_EQ(byOperands.err, "");

        std::string assignments;
        // A case without assignments leaves the field empty, and the line then ends in a TAB; it
        // must still give the same answer as a lone template operand.
        for (const std::string& a : c.assignments) assignments += (assignments.empty() ? "" : " ") + a;
        const RunResult byLine = RunCli(args, c.templ + "\t" + assignments + "\n");
        EXPECT_EQ(byLine.out, c.expected);
        EXPECT_EQ(byLine.exitCode, c.exitCode);
    }
}

TEST(CliFormula, PointsAreTheCoordConversionTexts)
{
    const RunResult r =
        RunCli({"formula", "--tsv"}, "S 3A 5B.CDE W 0F1 0G.HIJ\tA=3 B=1-2 C=4 D=5 E=6 F=7 G=8 H=9 I=0 J=1\n");
    ASSERT_EQ(r.exitCode, 0);
    // Letters are replaced inside digit groups: 3A becomes 33, 5B becomes 51 or 52, and 0F1 with
    // F=7 becomes 071. The third field is taken from the shared conversion of the substituted
    // text, so the command must agree with it character for character.
    EXPECT_EQ(r.out, "A=3 B=1 C=4 D=5 E=6 F=7 G=8 H=9 I=0 J=1\tS 33 51.456 W 071 08.901\t" +
                         CalculateCoordConversion("S 33 51.456 W 071 08.901").degMin + "\t\n" +
                         "A=3 B=2 C=4 D=5 E=6 F=7 G=8 H=9 I=0 J=1\tS 33 52.456 W 071 08.901\t" +
                         CalculateCoordConversion("S 33 52.456 W 071 08.901").degMin + "\t\n");
}

TEST(CliFormula, BatchLinesAreAnsweredInOrderWithBadLinesInPlaceAndCommentsCopied)
{
    const RunResult r = RunCli({"formula", "--tsv"},
                               "N 47 A.5 E 8 0\tA=1-2\n"
                               "\n"
                               "# the final\n"
                               "\tA=1\n"
                               "N 47 (A.5 E 8\n"
                               "N 47 A.5 E 8 0\ta=3 A=4\n"
                               "N 47 A.5 E 8 0\tA=3\tB=1\n");
    // The first line gives two answers, so the answers are not level with the input lines. A line
    // with no template is an error and not a blank line. The bracket position counts characters
    // from 1. Names ignore case, which makes a=3 A=4 a double assignment.
    EXPECT_EQ(r.out,
              "A=1\tN 47 1.5 E 8 0\tN 47 01.500, E 8 00.000\t\n"
              "A=2\tN 47 2.5 E 8 0\tN 47 02.500, E 8 00.000\t\n"
              "\n"
              "# the final\n"
              "ERROR\tEmpty input\n"
              "ERROR\tunbalanced brackets: ( at character 6 is not closed\n"
              "ERROR\tvalues: A is assigned twice\n"
              "A=3\tN 47 3.5 E 8 0\tN 47 03.500, E 8 00.000\t\n");
    // Three lines failed, which is enough for status 1 although other lines gave coordinates.
    EXPECT_EQ(r.exitCode, 1);
}

TEST(CliFormula, TakesTheRequestOptionsOfEveryCommand)
{
    const std::string path = ::testing::TempDir() + "formula_requests.txt";
    {
        // The inner block closes the stream, and so flushes it, before the child process opens the
        // file.
        std::ofstream file(path);
        file << "# a listing\nN 47 A.5 E 8 0\tA=1\n";
    }
    const RunResult r = RunCli({"formula", "--bare", "--format", "deg", "-i", path});
    // --bare writes the same four fields as --tsv. With A=1 the minutes are 1.5, and 1.5 / 60 =
    // 0.025 degrees.
    EXPECT_EQ(r.out, "# a listing\nA=1\tN 47 1.5 E 8 0\t47.02500000,8.00000000\t\n");
    EXPECT_EQ(r.exitCode, 0);
    std::remove(path.c_str());
    // The file has been removed by now: input that cannot be opened gives status 2, not the 1 of a
    // failed request.
    EXPECT_EQ(RunCli({"formula", "-i", path}).exitCode, 2);  // gone
}

TEST(CliFormula, ReadableFormLabelsEveryCandidate)
{
    const RunResult r = RunCli({"formula", "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", "X=380", "Y=2", "Z=0,3"});
    // The template is written once and each candidate follows as its own block. Z=0 gives 0 before
    // the fixed 00, so .000, and Z=3 gives 9, so .900. The warning is repeated in each block it
    // applies to.
    EXPECT_EQ(r.out,
              "Template         N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00\n"
              "Values           X=380 Y=2 Z=0\n"
              "Coordinate       N 53 08.090 E 9 53.000\n"
              "DD MM.MMM        N 53 08.090, E 9 53.000\n"
              "Warning          (850-2*X) padded to 090\n"
              "Values           X=380 Y=2 Z=3\n"
              "Coordinate       N 53 08.090 E 9 53.900\n"
              "DD MM.MMM        N 53 08.090, E 9 53.900\n"
              "Warning          (850-2*X) padded to 090\n");
    EXPECT_EQ(r.exitCode, 0);

    const RunResult bad = RunCli({"formula", "N 47 (A/0).000 E 8 0", "A=1"}, "");
    // A candidate that fails after its values were chosen still shows them, with the error in
    // place of the coordinate lines.
    EXPECT_EQ(bad.out,
              "Template         N 47 (A/0).000 E 8 0\n"
              "Values           A=1\n"
              "Error            (A/0) divides by zero: 1/0\n");
    EXPECT_EQ(bad.exitCode, 1);
}

TEST(CliFormula, HelpShowsTwoExamplesAndUsageErrorsExitWithTwo)
{
    const RunResult help = RunCli({"formula", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("Examples:\n  norvane-cli formula 'N 47 1A.BCD E 008 2E.FGH' A=2"));
    EXPECT_THAT(help.out, HasSubstr("| norvane-cli formula --tsv\n"));
    EXPECT_THAT(help.out, HasSubstr("--format F"));
    EXPECT_THAT(RunCli({"--help"}).out, HasSubstr("formula"));

    const RunResult format = RunCli({"formula", "--format", "utm", "A"});
    EXPECT_EQ(format.exitCode, 2);
    // A bad option is found before any template is answered, so nothing reaches standard output.
    EXPECT_EQ(format.out, "");
    EXPECT_THAT(format.err, HasSubstr("--format: unknown format 'utm'"));
    // The coordinate format can be chosen here, but --units is not an option of this command.
    EXPECT_EQ(RunCli({"formula", "--units", "km", "A"}).exitCode, 2);
}

// Ranges in a batch long enough to be answered on several threads: every request's lines stay
// together and in input order.
TEST(CliFormula, LongBatchesKeepEveryCandidateInOrder)
{
    const int count = 3000;
    std::string input;
    for (int i = 0; i < count; ++i) {
        // The minutes and B change with i, so a block in the wrong place shows up as different
        // text. Every hundredth request has D=x and fails: 30 of the 3000. The others give three
        // lines each, 2970 * 3 + 30 = 8940 lines in all.
        input += "N 47 1A.BCD E 8 " + std::to_string(i % 60) + "\tA=0-2 B=" + std::to_string(i % 10) +
                 " C=1 D=" + (i % 100 == 99 ? "x" : "2") + "\n";
    }
    const RunResult r = RunCli({"formula", "--tsv"}, input);
    EXPECT_EQ(r.exitCode, 1);
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 99) {
            expected.push_back("ERROR\tvalues: expected a number for D at \"x\"");
            continue;
        }
        for (int a = 0; a < 3; ++a) {
            // Repeats the substitution by hand: i = 61 with A=2 gives B=1 and the text "N 47
            // 12.112 E 8 1".
            const std::string text = "N 47 1" + std::to_string(a) + "." + std::to_string(i % 10) + "12 E 8 " +
                                     std::to_string(i % 60);
            // The empty fourth field leaves a TAB at the end of the line, as there is no warning
            // to report.
            expected.push_back(Tab({"A=" + std::to_string(a) + " B=" + std::to_string(i % 10) + " C=1 D=2",
                                    text, CalculateCoordConversion(text).degMin, ""}));
        }
    }
    // Must hold before the walk below: with too few lines, find would return npos and end + 1
    // would wrap to the start of the output.
    ASSERT_EQ(LineCount(r.out), expected.size());
    std::size_t start = 0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const std::size_t end = r.out.find('\n', start);
        ASSERT_EQ(r.out.substr(start, end - start), expected[k]) << "line " << k;
        start = end + 1;
    }
}

// Random templates and values under the sanitizers of the test build: the stream never breaks,
// every line of output is a candidate's four fields or an error.
TEST(CliFormula, RandomLinesNeverBreakTheStream)
{
    // The fixed seed and the plain remainders give the same input on every run and with every
    // standard library; the standard's distributions would not promise that.
    std::mt19937_64 random(17);
    // Neither alphabet has a TAB or a newline, so each round makes exactly one request line with
    // one TAB. The bytes b0 and c2 drawn at random give broken UTF-8 as well as the degree sign.
    const std::string alphabet = "0123456789 .,-+*/:%^()[]NSEWOnsewoABCXYZcs'\xb0\xc2\x01";
    const std::string values = "ABCXYZ=0123456789-,/ ";
    std::string input;
    const int lines = 2000;
    for (int i = 0; i < lines; ++i) {
        std::string line;
        for (std::size_t j = random() % 40; j > 0; --j) line += alphabet[random() % alphabet.size()];
        line += '\t';
        for (std::size_t j = random() % 30; j > 0; --j) line += values[random() % values.size()];
        input += line + '\n';
    }
    const RunResult r = RunCli({"formula", "--tsv"}, input);
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.exitCode << "\n" << r.err;
    EXPECT_EQ(r.err, "");
    // At least, not exactly: a range in the values may turn one request into several lines, but
    // none may vanish.
    EXPECT_GE(LineCount(r.out), static_cast<std::size_t>(lines));
    std::size_t start = 0;
    while (start < r.out.size()) {
        const std::size_t end = r.out.find('\n', start);
        const std::string line = r.out.substr(start, end - start);
        const auto tabs = std::count(line.begin(), line.end(), '\t');
        const std::size_t first = line.find_first_not_of(" \t\v\f\r");
        if (first == std::string::npos || line[first] == '#') {  // a blank or comment line, copied
            start = end + 1;
            continue;
        }
        // An error has one TAB, after the word ERROR, and a candidate has three between its four
        // fields. The message must therefore not carry a TAB of its own.
        EXPECT_TRUE(line.rfind("ERROR\t", 0) == 0 ? tabs == 1 : tabs == 3) << line;
        start = end + 1;
    }
}

}  // namespace
}  // namespace norvane
