// norvane-cli run as users run it: operands and standard input, --tsv and the readable form,
// exit status, usage errors, locale independence, long streams.

#include "child_process.h"
#include "tsv_both_ways.h"

#include "calc/checksum_calc.h"
#include "calc/coord_convert_calc.h"
#include "calc/datum_calc.h"
#include "calc/distance_calc.h"
#include "calc/projection_calc.h"
#include "calc/waypoint_calc.h"
#include "norvane_release.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

using ::testing::HasSubstr;
using testing::RunCli;
using testing::RunResult;
using ::testing::StartsWith;

// Splits at newlines. A final newline adds no empty entry, while a blank line in between counts:
// "a\n\n" gives "a" and "". The number of entries is therefore the number of output lines, which
// the batch tests compare with the number of requests.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The eleven fields of one --tsv answer, joined from the calculation the window uses. There is no
// newline at the end, so callers that compare a whole output add one. It fits texts that can be
// read; a failed one is answered with an ERROR line of two fields instead.
std::string ConvertTsvOf(const std::string& text)
{
    const CoordConversionResult r = CalculateCoordConversion(text);
    return r.coordText + '\t' + r.latDeg + '\t' + r.lonDeg + '\t' + r.deg + '\t' + r.latDegMin + '\t' +
           r.lonDegMin + '\t' + r.degMin + '\t' + r.latDegMinSec + '\t' + r.lonDegMinSec + '\t' +
           r.degMinSec + '\t' + r.utm;
}

// ---------------------------------------------------------------------------------------------
// One table of requests per command, run both as operands and as lines of standard input.

struct TsvCase {
    // The command name comes first, then its options. The request is kept apart because it travels
    // either as operands or as an input line.
    std::vector<std::string> options;
    std::vector<std::string> request;  // the operands; joined by TAB they form the input line
    std::string expected;              // the one output line
    int exitCode;
};

// GoogleTest finds this function by argument-dependent lookup and prints a failing row with it;
// otherwise it would dump the bytes of the struct.
void PrintTo(const TsvCase& c, std::ostream* os)
{
    for (const std::string& option : c.options) *os << option << ' ';
    for (const std::string& text : c.request) *os << '\'' << text << "' ";
}

class TsvRequests : public ::testing::TestWithParam<TsvCase> {};

// Each row of the table below becomes a test of its own, so one bad row does not hide the others.
TEST_P(TsvRequests, OperandsAndStdinGiveTheSameLine)
{
    const TsvCase& c = GetParam();
    testing::ExpectTsvBothWays(c.options, c.request, c.expected, c.exitCode);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, TsvRequests, ::testing::Values(
    TsvCase{{"convert"}, {"n 45 e 8 15"}, ConvertTsvOf("n 45 e 8 15"), 0},
    TsvCase{{"convert"}, {"31n e 500000 n 0"},
            "31N E 500000 N 0\t0.00000000\t3.00000000\t0.00000000,3.00000000\tN 0 00.000\t"
            "E 3 00.000\tN 0 00.000, E 3 00.000\tN 0 00 00.00\tE 3 00 00.00\t"
            "N 0 00 00.00, E 3 00 00.00\t31N E 500000 N 0", 0},
    TsvCase{{"convert"}, {"hello"}, "ERROR\tCannot parse coords HELLO", 1},
    TsvCase{{"distance", "--units", "km"}, {"N 47 36.5 W 122 20.5", "n 47 36.5 w 122 20.5"},
            "0.000000 km\t0.000000°\t0.000000°", 0},
    TsvCase{{"distance", "--units", "m", "--method", "rhumb"}, {"N 10 E 10", "N 10 E 11"},
            CalculateDistance("N 10 E 10", "N 10 E 11", 4, 2).distance + "\t90.000000°\t270.000000°", 0},
    TsvCase{{"distance", "--units", "5", "--method", "1"}, {"N 10 E 10", "S 20 W 30"},
            [] { auto r = CalculateDistance("N 10 E 10", "S 20 W 30", 5, 1);
                 // The lambda is called on the spot, so that all three fields come from a single
                 // calculation. The distance text already carries its unit, which is why none is
                 // added here.
                 return r.distance + '\t' + r.forwardAzimuth + '\t' + r.reverseAzimuth; }(), 0},
    TsvCase{{"distance"}, {"N 10 E 10", "hello"}, "ERROR\tError Parsing Coordinates", 1},
    TsvCase{{"project", "--units", "m", "--format", "deg"}, {"45, 8.25", "0", "0"},
            "45.00000000,8.25000000", 0},
    // Where the page reads the leading number ("abc" as 0, "1,5" as 1), a script is told.
    TsvCase{{"project", "--units", "m", "--format", "dms"}, {"45, 8.25", "abc", "90"},
            "ERROR\tCannot read distance \"abc\"", 1},
    TsvCase{{"project"}, {"45, 8.25", "1,5", "90"}, "ERROR\tCannot read distance \"1,5\"", 1},
    TsvCase{{"project"}, {"45, 8.25", " 12km ", "90"}, "ERROR\tCannot read distance \"12km\"", 1},
    TsvCase{{"project"}, {"45, 8.25", " 1.5e0 ", " 90 "},
            CalculateProjection("45, 8.25", "1.5", "90", 0, 0, 0).result, 0},
    TsvCase{{"project"}, {"45, 8.25", "1", "45 30"},
            CalculateProjection("45, 8.25", "1", "45.5", 0, 0, 0).result, 0},
    TsvCase{{"project"}, {"hello", "abc", "north"}, "ERROR\tError Parsing Coordinates", 1},
    TsvCase{{"project"}, {"45, 8.25", "1", "north"}, "ERROR\tCannot read bearing \"north\"", 1},
    TsvCase{{"project"}, {"45, 8.25", "1", "90 1 2 3"}, "ERROR\tCannot read bearing \"90 1 2 3\"", 1},
    TsvCase{{"project"}, {"45, 8.25", "abc", "north"}, "ERROR\tCannot read distance \"abc\"", 1},
    TsvCase{{"project"}, {"45, 8.25", "1", "361"}, "ERROR\tError Parsing Angle", 1},
    TsvCase{{"datum", "--from", "0", "--to", "WGS-84"}, {"45, 8.25"}, "N 45 00.000, E 8 15.000", 0},
    TsvCase{{"datum", "--from", "NAD27", "--to", "0"}, {"N 47 36.5 W 122 20.5"},
            CalculateDatumConversion("N 47 36.5 W 122 20.5", 1, 0).result, 0},
    TsvCase{{"datum", "--from", "1", "--to", "0"}, {"hello"}, "ERROR\tError Parsing Coordinates", 1},
    TsvCase{{"waypoint"}, {"gc1a"}, "GC1A\tGC1A\t26", 0},
    TsvCase{{"waypoint"}, {"65536"}, "65536\tGCG000\t65536", 0},
    TsvCase{{"waypoint"}, {"hello"}, "HELLO\t\t", 0},  // no number: empty results, as on the page
    // Not an error line: three fields (an error has two), exit status 0.
    TsvCase{{"waypoint"}, {"error"}, "ERROR\t\t", 0},
    TsvCase{{"checksum"}, {"N 47° 36.5' W 122° 20.5'"}, "37\t25\t12\t1\t7\t3", 0},
    TsvCase{{"checksum"}, {"N47E8"}, "19\t11\t8\t1\t2\t8", 0},
    TsvCase{{"checksum"}, {"hello"}, "0\t0\t0\t0\t0\t0", 0},
    // Read again after normalising: the box shows LAT 5, 6, whose own normal form is 5, 6.
    TsvCase{{"convert"}, {"LALONT 5, 6"}, ConvertTsvOf("5, 6").replace(0, 4, "LAT 5, 6"), 0},
    TsvCase{{"checksum"}, {"LALONT 5, 6"}, "11\t5\t6\t2\t5\t6", 0},
    // Just south of the equator: a southern band for the southern northing.
    TsvCase{{"convert"}, {"-0.000000000000001,3"},
            "-0.000000000000001,3\t-0.00000000\t3.00000000\t-0.00000000,3.00000000\tS 0 00.000\t"
            "E 3 00.000\tS 0 00.000, E 3 00.000\tS 0 00 00.00\tE 3 00 00.00\t"
            "S 0 00 00.00, E 3 00 00.00\t31M E 500000 N 10000000", 0}));
// clang-format on

// ---------------------------------------------------------------------------------------------
// Batches

TEST(CliBatch, MixedGoodAndBadLinesAreAllAnsweredInOrderAndExitWithOne)
{
    // Six lines: a good one, a bad one, an empty one, one ending in CRLF, one of three blanks, and
    // a last one without a newline.
    const RunResult r = RunCli({"convert", "--tsv"}, "45, 8.25\nhello\n\nN 1 E 1\r\n   \n31N E 500000 N 0");
    const std::vector<std::string> lines = Lines(r.out);
    // Has to stop the test here, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 6u) << r.out;
    EXPECT_EQ(lines[0], ConvertTsvOf("45, 8.25"));
    EXPECT_EQ(lines[1], "ERROR\tCannot parse coords HELLO");
    EXPECT_EQ(lines[2], "");                       // blank lines are copied, not answered
    EXPECT_EQ(lines[3], ConvertTsvOf("N 1 E 1"));  // a CRLF line ends like any other
    EXPECT_EQ(lines[4], "   ");
    EXPECT_EQ(lines[5], ConvertTsvOf("31N E 500000 N 0"));  // a last line without newline counts
    // One failed line is enough for status 1; the good lines after it do not reset it.
    EXPECT_EQ(r.exitCode, 1);
}

// A line of a two- or three-text command must hold exactly that many fields; an empty field is
// empty input, as an empty box is on the page.
TEST(CliBatch, FieldsAreCountedAndEmptyFieldsAreEmptyInput)
{
    // Four lines with one, two, two and three fields. The third begins with a TAB, so its count is
    // right but its first field is empty, and the error is about the empty text instead of the
    // count.
    const RunResult distance =
        RunCli({"distance", "--tsv"}, "N 1 E 1\nN 1 E 1\tN 2 E 2\n\tN 2 E 2\nN 1 E 1\tN 2 E 2\tN 3 E 3\n");
    EXPECT_EQ(
        Lines(distance.out),
        (std::vector<std::string>{"ERROR\tExpected 2 fields separated by TAB, got 1",
                                  Lines(RunCli({"distance", "--tsv", "N 1 E 1", "N 2 E 2"}).out)[0],
                                  "ERROR\tEmpty input", "ERROR\tExpected 2 fields separated by TAB, got 3"}));
    EXPECT_EQ(distance.exitCode, 1);
    // Blanks do not separate fields, so the first line counts as one field. The last has two TABs
    // in a row: three fields, the middle one empty.
    const RunResult project = RunCli({"project", "--tsv"}, "N 1 E 1 5 90\nN 1 E 1\t5\nN 1 E 1\t\t90\n");
    EXPECT_EQ(
        Lines(project.out),
        (std::vector<std::string>{"ERROR\tExpected 3 fields separated by TAB, got 1",
                                  "ERROR\tExpected 3 fields separated by TAB, got 2", "ERROR\tEmpty input"}));
    EXPECT_EQ(project.exitCode, 1);
    // In the readable form the failure is a block of its own.
    EXPECT_EQ(RunCli({"project"}, "N 1 E 1\n").out,
              "Error            Expected 3 fields separated by TAB, got 1\n");
}

TEST(CliBatch, AllGoodLinesExitWithZero)
{
    const RunResult r = RunCli({"checksum", "--tsv"}, "N 47 36.5 W 122 20.5\n47.5, 8.25\n");
    EXPECT_EQ(r.out, "37\t25\t12\t1\t7\t3\n31\t16\t15\t4\t7\t6\n");
    EXPECT_EQ(r.exitCode, 0);
    // No input means no lines, so there is nothing to answer and nothing that failed.
    const RunResult empty = RunCli({"convert", "--tsv"}, "");
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.exitCode, 0);
}

TEST(CliBatch, EchoedInputNeverBreaksTheLine)
{
    // An operand can hold a TAB or a newline, which would add a field or a line if echoed as
    // typed. Both come back as blanks, so the answer is still three fields on one line, the last
    // two empty.
    const RunResult r = RunCli({"waypoint", "--tsv", "gc\t1\na"});
    EXPECT_EQ(r.out, "GC 1 A\t\t\n");
}

// Window and command line share one calculation: every --tsv line equals the page's texts.
TEST(CliBatch, LongStreamIsAnsweredLineForLine)
{
    // A fixed seed gives the same points on every run, so a failure can be repeated.
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> lat(-89.0, 89.0);
    std::uniform_real_distribution<double> lon(-180.0, 180.0);
    const int count = 300000;
    std::string input;
    // Holds just the requests that are checked later, in the order of their lines.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < count; ++i) {
        char p1[64], p2[64];
        std::snprintf(p1, sizeof p1, "%.6f, %.6f", lat(random), lon(random));
        std::snprintf(p2, sizeof p2, "%.6f, %.6f", lat(random), lon(random));
        // Every thousandth line, beginning with i = 999, gets a second point that cannot be read.
        // That makes 300 failures spread over the whole stream.
        if (i % 1000 == 999) std::snprintf(p2, sizeof p2, "bad text %d", i);
        input += p1;
        input += '\t';
        input += p2;
        input += '\n';
        // The sample is 601 lines: the 301 multiples of 997 from 0 to 299100 and the 300 bad
        // lines. The two sets do not meet in this range.
        if (i % 997 == 0 || i % 1000 == 999) pairs.emplace_back(p1, p2);
    }
    const RunResult r = RunCli({"distance", "--tsv", "--units", "km"}, input);
    // The 300 bad lines alone decide the status.
    EXPECT_EQ(r.exitCode, 1);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    std::size_t checked = 0;
    for (int i = 0; i < count; ++i) {
        // This condition must stay the same as the one that filled pairs. The entries carry no
        // line number, so a difference would compare answers with the wrong requests.
        if (!(i % 997 == 0 || i % 1000 == 999)) continue;
        const auto& [p1, p2] = pairs[checked++];
        // Unit 3 is km, as on the command line above, and method 0 is the default, which the
        // command leaves out.
        const DistanceResult expected = CalculateDistance(p1, p2, 3, 0);
        if (i % 1000 == 999) {
            EXPECT_EQ(lines[i], "ERROR\tError Parsing Coordinates") << i;
        } else {
            EXPECT_EQ(lines[i],
                      expected.distance + '\t' + expected.forwardAzimuth + '\t' + expected.reverseAzimuth)
                << i;
        }
    }
}

// Batches are answered in shares on several threads; every answer must land on its own line.
TEST(CliBatch, EveryAnswerStaysOnItsLineInLongStreams)
{
    const int count = 300000;
    std::string input;
    // A number comes back as the last field, so each answer shows which request it belongs to.
    // Every 5000th request is GC1O, which has no number and gives two empty fields; those 60 lines
    // mix a second kind of answer into the stream.
    for (int i = 1; i <= count; ++i) input += (i % 5000 == 0 ? "GC1O" : std::to_string(i)) + '\n';
    const RunResult r = RunCli({"waypoint", "--tsv"}, input);
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i - 1)];
        if (i % 5000 == 0) {
            // ASSERT stops at the first wrong line. If the answers had shifted by one, EXPECT
            // would report nearly all of the 300000 lines.
            ASSERT_EQ(line, "GC1O\t\t") << i;
        } else {
            // Takes the text after the last TAB. Without a TAB, npos + 1 wraps to 0 and the whole
            // line is compared.
            ASSERT_EQ(line.substr(line.rfind('\t') + 1), std::to_string(i)) << i;
        }
    }
}

// A line too long to hold is answered in place and costs no more memory than the limit.
TEST(CliBatch, OverlongLineIsAnsweredInPlace)
{
    // The first line is three mebibytes of digits. The short one after it shows that the rest of
    // the long line is skipped up to its newline and that reading goes on normally from there.
    const std::string input = std::string(3 * 1024 * 1024, '7') + "\n45, 8.25\n";
    const RunResult r = RunCli({"convert", "--tsv"}, input);
    // The long line gets one error line, with none of its text echoed.
    EXPECT_EQ(r.out, "ERROR\tLine too long\n" + ConvertTsvOf("45, 8.25") + "\n");
    EXPECT_EQ(r.exitCode, 1);
}

// Random bytes on every command, under the sanitizers of the test build: every line gets exactly
// one answer and the status stays 0 or 1.
TEST(CliBatch, RandomLinesNeverBreakTheStream)
{
    std::mt19937_64 random(99);
    // Mostly characters that occur in coordinates and waypoint codes, so that many lines come
    // close to being readable. The TAB varies the number of fields, and the two bytes of a UTF-8
    // degree sign mostly turn up torn apart.
    const std::string alphabet = "0123456789 .,-+NSEWnsewGCgcXZ'\"\t\xb0\xc2\x01";
    std::string input;
    const int count = 3000;
    for (int i = 0; i < count; ++i) {
        // Lengths run from 0 to 39, so empty lines occur too.
        const std::size_t length = random() % 40;
        std::string line;
        for (std::size_t j = 0; j < length; ++j) {
            // About one character in eight is any byte at all, NUL included.
            line += (random() % 8 == 0) ? static_cast<char>(random() % 256)
                                        : alphabet[random() % alphabet.size()];
        }
        // A newline drawn by chance would split the line in two and spoil the count that is
        // checked below.
        std::replace(line.begin(), line.end(), '\n', 'x');
        input += line;
        input += '\n';
    }
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"convert", "--tsv"},
                                               {"distance", "--tsv", "--method", "rhumb"},
                                               {"distance", "--tsv"},
                                               {"project", "--tsv", "--method", "great-circle"},
                                               {"project", "--tsv"},
                                               {"datum", "--tsv", "--from", "3", "--to", "1"},
                                               {"waypoint", "--tsv"},
                                               {"checksum", "--tsv"}}) {
        const RunResult r = RunCli(args, input);
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << args[0] << " " << r.exitCode << "\n" << r.err;
        // Copied blank lines and comments count as well: each input line leaves exactly one output
        // line.
        EXPECT_EQ(Lines(r.out).size(), static_cast<std::size_t>(count)) << args[0];
        // Bad requests are reported on standard output, so any text here comes from something
        // else, such as a sanitizer report.
        EXPECT_EQ(r.err, "") << args[0];
    }
}

// ---------------------------------------------------------------------------------------------
// The readable form

TEST(CliReadable, ConvertShowsLabelledNotationsAndErrorsInPlace)
{
    // Two operands make two blocks with one blank line between them and none at the end. Labels
    // are padded to 17 characters, and the failed request still shows its text before the error.
    const RunResult r = RunCli({"convert", "n 45 e 8 15", "hello"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "Coordinate       N 45 E 8 15\n"
              "DDD.DDDD         45.00000000,8.25000000\n"
              "DD MM.MMM        N 45 00.000, E 8 15.000\n"
              "DD MM SS.SS      N 45 00 00.00, E 8 15 00.00\n"
              "UTM              " +
                  CalculateCoordConversion("n 45 e 8 15").utm +
                  "\n"
                  "\n"
                  "Coordinate       HELLO\n"
                  "Error            Cannot parse coords HELLO\n");
}

// The expected lines fix the wording of the labels as well as the column where the values start.
// Where a calculation fails, the block keeps its first line and has an Error line in place of the
// result.
TEST(CliReadable, EveryCommandLabelsItsResults)
{
    struct Case {
        std::vector<std::string> args;
        // The output split into lines, in the order in which they are printed.
        std::vector<std::string> expected;
        int exitCode;
    };
    // clang-format off
    const Case cases[] = {
        {{"distance", "--units", "km", "N 1 E 1", "n 1 e 1"},
         {"Point 1          N 1 E 1", "Point 2          N 1 E 1", "Distance         0.000000 km",
          "Forward azimuth  0.000000°", "Reverse azimuth  0.000000°"}, 0},
        {{"project", "--format", "deg", "45, 8.25", "0", "0"},
         {"Start point      45, 8.25", "Result           45.00000000,8.25000000"}, 0},
        {{"project", "45, 8.25", "1", "x"},
         {"Start point      45, 8.25", "Error            Cannot read bearing \"x\""}, 1},
        {{"project", "45, 8.25", "1", "400"},
         {"Start point      45, 8.25", "Error            Error Parsing Angle"}, 1},
        {{"datum", "--from", "WGS-84", "--to", "WGS-84", "45, 8.25"},
         {"Coords           45, 8.25", "Result           N 45 00.000, E 8 15.000"}, 0},
        {{"waypoint", "gc1a"}, {"Input            GC1A", "Waypoint         GC1A", "Number           26"}, 0},
        {{"checksum", "N 47 36.5 W 122 20.5"},
         {"Coordinate       N 47 36.5 W 122 20.5", "Checksum         37  (latitude 25, longitude 12)",
          "Digital root     1  (latitude 7, longitude 3)"}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const RunResult r = RunCli(c.args);
        EXPECT_EQ(Lines(r.out), c.expected) << c.args[0];
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
    }
}

TEST(CliReadable, DatumsListsTheCatalogue)
{
    const RunResult r = RunCli({"datums"});
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 124u);
    // The number before the TAB is what --from and --to accept. Checking entries near both ends
    // shows that number and line position agree, so a datum inserted in between would be noticed.
    EXPECT_EQ(lines[0], "0\tWGS-84");
    EXPECT_EQ(lines[1], "1\tNAD27");
    EXPECT_EQ(lines[121], "121\tWGS-72");
}

// ---------------------------------------------------------------------------------------------
// Usage

TEST(CliUsage, VersionAndHelp)
{
    const RunResult version = RunCli({"--version"});
    // The version comes from the header, so a new release needs no change here.
    EXPECT_EQ(version.out, std::string("norvane-cli ") + NorvaneVersion + "\n");
    EXPECT_EQ(version.exitCode, 0);
    const RunResult top = RunCli({"--help"});
    EXPECT_EQ(top.exitCode, 0);
    // Each command must be named in the general help and must have a help page of its own. Its
    // example has to start with that same command, directly below the heading.
    for (const char* command :
         {"convert", "distance", "project", "datum", "datums", "waypoint", "checksum"}) {
        EXPECT_THAT(top.out, HasSubstr(command));
        const RunResult help = RunCli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_THAT(help.out, HasSubstr(std::string("Example:\n  norvane-cli ") + command)) << command;
    }
}

// The option help and the usage errors list the choices as the tables name them.
TEST(CliUsage, ChoicesAreListedInHelpAndErrors)
{
    // The numbers are positions in the list, counted from 0: mi is 0, km is 3, m is 4 and nv is 6.
    // The other tests pass these positions to the calculations, so a change of order would break
    // them as well.
    const std::string distanceHelp = RunCli({"distance", "--help"}).out;
    EXPECT_THAT(distanceHelp, HasSubstr("unit: mi yd ft km m nm nv, or 0-6 (default mi)"));
    EXPECT_THAT(distanceHelp, HasSubstr("method: vincenty, great-circle, rhumb, or 0-2 (default vincenty)"));
    EXPECT_THAT(RunCli({"project", "--help"}).out,
                HasSubstr("result notation: dm, deg, dms, or 0-2 (default dm)"));
    EXPECT_THAT(RunCli({"datum", "--help"}).out,
                HasSubstr("source datum: index 0-123 or name (see datums; case, blanks, - and _ aside)"));
    // The message says what to use; nothing more to look up.
    EXPECT_EQ(RunCli({"distance", "--units", "x"}).err,
              "norvane-cli: --units: unknown unit 'x'; use mi yd ft km m nm nv or 0-6\n");
    EXPECT_EQ(RunCli({"distance", "--method", "x"}).err,
              "norvane-cli: --method: unknown method 'x'; use vincenty, great-circle, rhumb or 0-2\n");
    EXPECT_EQ(RunCli({"project", "--format", "x"}).err,
              "norvane-cli: --format: unknown format 'x'; use dm, deg, dms or 0-2\n");
}

TEST(CliUsage, UsageErrorsExitWithTwoAndOneLineOnStderr)
{
    // The rows cover a missing or unknown command, unknown options, bad option values, too few or
    // too many operands, a datum option left out, an option of another command, an --input that is
    // missing, a directory or combined with an operand, and an option without its value.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"convert", "--bogus"},
        {"distance", "--units", "parsecs", "N 1 E 1", "N 2 E 2"},
        {"distance", "--units", "7"},
        {"distance", "--method", "fast"},
        {"distance", "N 1 E 1"},
        {"distance", "N 1 E 1", "N 2 E 2", "N 3 E 3"},
        {"project", "--format", "dd"},
        {"project", "N 1 E 1", "5"},
        {"datum", "--to", "0", "N 1 E 1"},
        {"datum", "--from", "0", "N 1 E 1"},
        {"datum", "--from", "124", "--to", "0"},
        {"datum", "--from", "nad72", "--to", "0"},
        {"datums", "extra"},
        {"waypoint", "--units", "km"},
        {"convert", "--input", "/nonexistent/requests.txt"},
        {"convert", "--input", "/"},
        {"convert", "--input", "-", "N 1 E 1"},
        {"checksum", "-i"},
    };
    for (const auto& args : cases) {
        // A readable line waits on standard input. A command that overlooked the mistake would
        // answer it, and the check for empty output would fail.
        const RunResult r = RunCli(args, "N 1 E 1\n");
        std::string shown;
        // The arguments joined together, to name the failing case in the messages.
        for (const auto& a : args) shown += a + ' ';
        EXPECT_EQ(r.exitCode, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        // Exactly one line, so a usage text of several lines after the message would fail.
        EXPECT_EQ(Lines(r.err).size(), 1u) << shown << "\n" << r.err;
        EXPECT_THAT(r.err, StartsWith("norvane-cli: ")) << shown;
        // What to do next is said once at most.
        std::size_t hints = 0;
        for (const char* hint : {"see ", "use ", "lists all"}) {
            // Counts every occurrence, including repeats of the same phrase; the search goes on
            // one character after each match.
            for (std::size_t at = r.err.find(hint); at != std::string::npos; at = r.err.find(hint, at + 1))
                ++hints;
        }
        EXPECT_LE(hints, 1u) << shown << "\n" << r.err;
    }
}

TEST(CliUsage, NegativeNumbersAndDoubleDashAreOperands)
{
    // The operand begins with a minus sign but is a coordinate, so it must not be taken for an
    // option. The next check puts "--" before it, which ends the options and must change nothing.
    EXPECT_EQ(RunCli({"convert", "--tsv", "-45.5, -8.25"}).out, ConvertTsvOf("-45.5, -8.25") + "\n");
    EXPECT_EQ(RunCli({"convert", "--tsv", "--", "-45.5, -8.25"}).out, ConvertTsvOf("-45.5, -8.25") + "\n");
    // The 4 is the position of m in the unit list.
    EXPECT_EQ(RunCli({"project", "--tsv", "--units", "m", "45, 8.25", "-0", "-90"}).out,
              CalculateProjection("45, 8.25", "-0", "-90", 4, 0, 0).result + "\n");
}

// ---------------------------------------------------------------------------------------------
// A filter for scripts: comments and blank lines, --input, forgiving names, --bare

// Blank lines and comments go through unchanged and fail nothing, so an annotated list of
// requests keeps its annotations beside the answers.
TEST(CliFilter, CommentsAndBlankLinesAreCopiedInBothModes)
{
    // Seven lines, of which two are requests. The comments include an indented one with a TAB and
    // a lone #, and one of the blank lines is made of a blank and a TAB; all of them must come
    // back with every character in place.
    const std::string input = "# Seattle\n45, 8.25\n\n \t\n  # note\twith a TAB\n#\nN 1 E 1\n";
    const RunResult tsv = RunCli({"convert", "--tsv"}, input);
    EXPECT_EQ(tsv.out, "# Seattle\n" + ConvertTsvOf("45, 8.25") + "\n\n \t\n  # note\twith a TAB\n#\n" +
                           ConvertTsvOf("N 1 E 1") + "\n");
    EXPECT_EQ(tsv.exitCode, 0);

    // Exactly one blank line stands between two answers. The second and third requests follow each
    // other directly, so there the program adds the blank line itself; the copied one before the
    // second request serves that purpose already. The first comment has no answer before it, so
    // nothing is put around it.
    const RunResult readable = RunCli({"checksum"}, "# first\nN 1 E 1\n# second\n\nN 2 E 2\nN 3 E 3\n");
    EXPECT_EQ(readable.out,
              "# first\n"
              "Coordinate       N 1 E 1\nChecksum         2  (latitude 1, longitude 1)\n"
              "Digital root     2  (latitude 1, longitude 1)\n"
              "\n# second\n"  // a comment is set apart from the answer before it ...
              "\n"            // ... and a copied blank line is the only one
              "Coordinate       N 2 E 2\nChecksum         4  (latitude 2, longitude 2)\n"
              "Digital root     4  (latitude 2, longitude 2)\n"
              "\n"
              "Coordinate       N 3 E 3\nChecksum         6  (latitude 3, longitude 3)\n"
              "Digital root     6  (latitude 3, longitude 3)\n");
    EXPECT_EQ(readable.exitCode, 0);

    // Two- and three-text commands too: a comment is not a request with missing fields.
    const RunResult project = RunCli({"project", "--tsv"}, "#START\tDIST\tBEARING\n\n45, 8.25\t0\t0\n");
    // The header comment has two TABs and would pass as three fields. It is copied because of its
    // #, before any field is looked at.
    EXPECT_EQ(project.out,
              "#START\tDIST\tBEARING\n\n" + CalculateProjection("45, 8.25", "0", "0", 0, 0, 0).result + "\n");
    EXPECT_EQ(project.exitCode, 0);
    // Operands are requests, whatever they hold.
    EXPECT_EQ(RunCli({"convert", "--tsv", "# 45, 8"}).out, ConvertTsvOf("# 45, 8") + "\n");
    // An empty line of a batch is copied, but an empty operand is a request and gets an error.
    EXPECT_EQ(RunCli({"convert", "--tsv", ""}).out, "ERROR\tEmpty input\n");
}

// Batches answered on several threads copy the same lines in the same places.
TEST(CliFilter, CommentsStayInPlaceInLongBatches)
{
    std::string input;
    std::vector<std::string> expected;
    for (int i = 0; i < 20000; ++i) {
        std::string line;
        // Comments are tested first, so they win where both conditions hold: 3 and 38 give
        // comments, although 38 % 11 is 5 as well. 5 gives an empty line, 16 two blanks, and the
        // other values are requests.
        if (i % 7 == 3) {
            line = "# line " + std::to_string(i);
            expected.push_back(line);
        } else if (i % 11 == 5) {
            // Two sorts of blank line, so that a program writing an empty line for both would be
            // found out.
            line = i % 2 ? "" : "  ";
            expected.push_back(line);
        } else {
            line = std::to_string(i);
            // The expected answer is calculated here, in the test process, while the output comes
            // from the child.
            const WaypointResult w = CalculateWaypoint(line);
            expected.push_back(w.inputText + '\t' + w.waypoint + '\t' + w.number);
        }
        input += line + '\n';
    }
    const RunResult r = RunCli({"waypoint", "--tsv"}, input);
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> lines = Lines(r.out);
    // An extra or missing line is reported here first, and the loop below can then index both
    // lists.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], expected[i]) << i;
}

TEST(CliFilter, InputFileOrStandardInput)
{
    const std::string path = ::testing::TempDir() + "norvane_cli_requests.txt";
    // A comment, a good pair and a bad pair: the three kinds of line that must give the same
    // output whichever way they are read. The bad pair makes the status 1.
    const std::string requests = "# two points\nN 47 36.5 W 122 20.5\tN 45 31.0 W 122 40.8\nhello\tN 1 E 1\n";
    {
        // The inner scope closes the file, and so flushes it, before a child reads it. Binary mode
        // keeps the newlines as they are.
        std::ofstream file(path, std::ios::binary);
        file << requests;
    }
    const RunResult fromStdin = RunCli({"distance", "--tsv", "--units", "km"}, requests);
    EXPECT_EQ(fromStdin.exitCode, 1);
    for (const char* option : {"--input", "-i"}) {
        // The text on standard input must not be read when a file is named; it would add an error
        // line to the output.
        const RunResult fromFile = RunCli({"distance", "--tsv", "--units", "km", option, path}, "ignored\n");
        EXPECT_EQ(fromFile.out, fromStdin.out) << option;
        EXPECT_EQ(fromFile.exitCode, 1) << option;
        EXPECT_EQ(fromFile.err, "") << option;
    }
    // A single dash as the file name means standard input.
    const RunResult dash = RunCli({"distance", "--tsv", "--units", "km", "--input", "-"}, requests);
    EXPECT_EQ(dash.out, fromStdin.out);
    // The joined form --input=path is accepted too. The first 14 characters are compared: 13 for
    // the comment with its newline, then the E with which an ERROR line starts. To convert, each
    // pair is a single text that it cannot read.
    EXPECT_EQ(RunCli({"convert", "--tsv", "--input=" + path}).out.substr(0, 14),
              "# two points\n"
              "E");

    // A file that cannot be opened is a usage error, so the status is 2 and nothing is written to
    // standard output.
    const RunResult missing = RunCli({"convert", "--input", path + ".missing"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_THAT(missing.err, HasSubstr("cannot open '" + path + ".missing'"));
    std::remove(path.c_str());
}

TEST(CliFilter, UnitMethodAndFormatNamesIgnoreCase)
{
    const std::string km = RunCli({"distance", "--tsv", "--units", "km", "N 1 E 1", "N 2 E 2"}).out;
    // Makes sure that the reference is a real answer in kilometres; otherwise the spellings below
    // could all match the same error text.
    ASSERT_THAT(km, HasSubstr(" km\t"));
    for (const char* spelling : {"KM", "Km", "kM"}) {
        const RunResult r = RunCli({"distance", "--tsv", "--units", spelling, "N 1 E 1", "N 2 E 2"});
        EXPECT_EQ(r.out, km) << spelling;
        EXPECT_EQ(r.exitCode, 0) << spelling;
    }
    // The three numbers are unit 0, format 1 (deg) and method 2 (rhumb). Format comes before
    // method here, the other way round from the options.
    EXPECT_EQ(RunCli({"project", "--tsv", "--method", "RHUMB", "--format", "DEG", "45, 8", "1", "90"}).out,
              CalculateProjection("45, 8", "1", "90", 0, 1, 2).result + "\n");
}

// Datum names read whole, with case, blanks, hyphens and underscores aside, and the four
// misspelt catalogue names also by their correct spelling.
TEST(CliFilter, DatumNamesAreForgiving)
{
    // A spelling as a user may type it, and the catalogue index it has to lead to.
    struct Case {
        const char* name;
        int index;
    };
    // clang-format off
    const Case cases[] = {
        {"WGS84", 0}, {"wgs 84", 0}, {"Wgs_84", 0}, {"nad27", 1}, {"NAD 27", 1}, {"nad-83", 2},
        {"Caribbean (NAD27)", 30}, {"Carribean (NAD27)", 30}, {"caribbean(nad 27)", 30},
        {"Easter Island 1967", 41}, {"Easter lsland 1967", 41},
        {"United Arab Emirates (Nahrwan)", 118}, {"Unites Arab Emirates (Nahrwan)", 118},
        {"Qatar National", 98}, {"Quatar National", 98}, {"qatar-national", 98},
    };
    // clang-format on
    const std::string point = "N 47 36.5 W 122 20.5";
    // The program gets the name and the calculation gets the index, so equal results show that the
    // name was resolved as intended. The target "WGS 84" is itself written differently from the
    // catalogue's WGS-84.
    for (const Case& c : cases) {
        const RunResult r = RunCli({"datum", "--tsv", "--from", c.name, "--to", "WGS 84", point});
        EXPECT_EQ(r.out, CalculateDatumConversion(point, c.index, 0).result + "\n") << c.name;
        EXPECT_EQ(r.exitCode, 0) << c.name << "\n" << r.err;
    }
    // Names have to match as a whole: nad72 is close to NAD27 but is refused, with up to three
    // near names offered. A wrong guess would move the coordinates without a word.
    const RunResult unknown = RunCli({"datum", "--from", "nad72", "--to", "0", point});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err,
              "norvane-cli: --from: no datum is named 'nad72'; nearest: 'NAD27', 'Cuba (NAD27)' "
              "or 'Alaska (NAD-27)' (norvane-cli datums lists all 124)\n");
    // Part of a name is not enough either, even where one datum is the obvious candidate. The
    // message names --to, the option that was wrong.
    EXPECT_THAT(RunCli({"datum", "--from", "0", "--to", "Hawaii", point}).err,
                HasSubstr("--to: no datum is named 'Hawaii'; nearest: 'Old Hawaiian mean'"));
}

// --bare: the same digits without unit text and degree sign, for arithmetic; a command without
// such fields answers as --tsv does.
TEST(CliFilter, BareNumberFields)
{
    const std::string input = "# route\nN 47 36.5 W 122 20.5\tN 45 31.0 W 122 40.8\nhello\tN 1 E 1\n";
    const RunResult bare = RunCli({"distance", "--bare", "--units", "km"}, input);
    // The answer is three plain numbers. The comment and the error line are the same as with
    // --tsv.
    EXPECT_EQ(bare.out, "# route\n233.956447\t186.489359\t6.243645\nERROR\tError Parsing Coordinates\n");
    EXPECT_EQ(bare.exitCode, 1);
    for (const char* units : {"mi", "nm", "m"}) {
        const RunResult tsv = RunCli({"distance", "--tsv", "--units", units, "S 33 E 151", "N 51 W 0.5"});
        // Both options together: --bare decides the form of the fields.
        const RunResult stripped =
            RunCli({"distance", "--bare", "--tsv", "--units", units, "S 33 E 151", "N 51 W 0.5"});
        // The expected text is made from the --tsv answer, so the digits must agree to the last
        // place and only the unit and the degree signs may go.
        std::string expected = tsv.out;
        // The first blank of the line stands between the number and its unit. Blank and unit go
        // together: for mi that is three characters, for m two.
        expected.erase(expected.find(' '), std::string(" ").size() + std::string(units).size());
        // Runs until no degree sign is left, once for each of the two angles. The sign takes more
        // than one byte in UTF-8, so its length is taken from the string.
        for (std::size_t at; (at = expected.find("°")) != std::string::npos;)
            expected.erase(at, std::string("°").size());
        EXPECT_EQ(stripped.out, expected) << units;
    }
    // One request for each command whose answer has no unit or degree sign to remove.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"convert", "45, 8.25"},
                                               {"project", "45, 8.25", "1", "90"},
                                               {"checksum", "N 47 36.5 W 122 20.5"},
                                               {"datum", "--from", "1", "--to", "0", "45, 8.25"},
                                               {"waypoint", "GC1A"}}) {
        std::vector<std::string> tsv = args;
        // The option goes directly after the command name, ahead of any other options and the
        // operands.
        tsv.insert(tsv.begin() + 1, "--tsv");
        std::vector<std::string> bareArgs = args;
        bareArgs.insert(bareArgs.begin() + 1, "--bare");
        EXPECT_EQ(RunCli(bareArgs).out, RunCli(tsv).out) << args[0];
    }
}

// ---------------------------------------------------------------------------------------------
// Locale and terminals

TEST(CliLocale, DecimalCommaLocaleGivesIdenticalOutput)
{
    // Opened just to learn whether the locale is installed. Without it the child could not switch
    // to a decimal comma, and the test would pass without having tried anything.
    locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    if (german == nullptr) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    ::freelocale(german);
    // Holds decimal commas as well as points, and a line that cannot be read. Commands that take a
    // single text get each line whole, TAB included, so most of their answers may be errors; what
    // counts is that both runs give the same ones.
    const std::string input = "N 47 36.5 W 122 20.5\t47,5 8,25\n45.5, 8.25\t-10.25, 100.125\nhello\t1\n";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"distance", "--tsv", "--units", "km"},
                                               {"distance"},
                                               {"convert", "--tsv"},
                                               {"convert"},
                                               {"checksum", "--tsv"},
                                               {"datum", "--tsv", "--from", "1", "--to", "0"}}) {
        // LC_ALL overrides the other locale variables, so the two runs differ in nothing but the
        // locale, whatever the test itself was started with.
        const RunResult c = RunCli(args, input, {"LC_ALL=C"});
        const RunResult de = RunCli(args, input, {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"});
        EXPECT_EQ(de.out, c.out) << args[0];
        EXPECT_EQ(de.exitCode, c.exitCode) << args[0];
    }
    // The whole output has to match, and the escaped dots accept a decimal point but no comma.
    // This fixes the form itself, where the loop above only compares two runs.
    EXPECT_THAT(RunCli({"distance", "--tsv", "N 1 E 1", "N 2 E 2"}, "", {"LC_ALL=de_DE.UTF-8"}).out,
                ::testing::MatchesRegex("[0-9]+\\.[0-9]{6} mi\t[0-9]+\\.[0-9]{6}°\t[0-9]+\\.[0-9]{6}°\n"));
}

// A program that writes one request and waits for its answer must get it before sending more,
// whether our output goes to a pipe or to a terminal.
TEST(CliInteractive, EachLineIsAnsweredBeforeTheNextArrives)
{
    // The pipe comes first: C streams usually hold back output to a pipe until a buffer is full,
    // while on a terminal they write after each line. An answer that is not flushed would get
    // stuck there.
    for (const bool terminal : {false, true}) {
        if (terminal && !testing::PseudoTerminalsAvailable()) {
            // Leaves out just the terminal round, so the result of the pipe round still counts.
            std::printf("no pseudo-terminal here: only the pipe is tried\n");
            continue;
        }
        testing::InteractiveCli cli({"convert", "--tsv"}, terminal);
        cli.Write("45, 8.25\n");
        // Waits up to ten seconds without output. An answer held back until more input arrives
        // would come out as "<timeout>", because the next request has not been sent yet.
        EXPECT_EQ(cli.ReadLine(10000), ConvertTsvOf("45, 8.25")) << terminal;
        cli.Write("hello\n");
        EXPECT_EQ(cli.ReadLine(10000), "ERROR\tCannot parse coords HELLO") << terminal;
        // The second request failed, so the status at the end of input is 1, the same as for a
        // batch.
        EXPECT_EQ(cli.Finish(), 1);
    }
}

}  // namespace
}  // namespace norvane
