// norvane-cli's geometry commands run as users run them: each command's --tsv line from
// operands and from standard input, the readable form, the defaults (metres, degrees), the
// centroid's point sets, errors in place, usage errors and a long batch.

#include "child_process.h"
#include "tsv_both_ways.h"

#include "calc/geometry_calc.h"
#include "calc/geometry_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <locale.h>

#include <string>
#include <vector>

namespace norvane {
namespace {

using ::testing::HasSubstr;
using testing::RunCli;
using testing::RunResult;
using ::testing::StartsWith;

// Runs norvane-cli's geometry commands and compares their lines with fixed text or with
// CalculateGeometry, called in the test process. The calculation takes a tool, a unit and a format
// by their position in a list, so Tool looks up the position of a kind and TsvOf builds the line
// the command must print. The parameterised cases give each request as operands and as an input
// line; the plain tests cover defaults, readable output, option errors and long batches. Points A,
// B and C are constants shared by them all.
int Tool(GeometryToolKind kind)
{
    for (std::size_t i = 0; i < GeometryTools.size(); ++i) {
        if (GeometryTools[i].kind == kind) return static_cast<int>(i);
    }
    return -1;
}

// The --tsv line the shared calculation gives (units and formats as list indexes).
std::string TsvOf(GeometryToolKind kind, const std::vector<std::string>& inputs, int units = 4,
                  int format = 1)
{
    // The default indexes mean metres and decimal degrees, as the test of the defaults shows.
    // Further down, 3 goes with km, 2 with ft, and format 2 with dms; reordering the lists would
    // change what these calls ask for.
    const GeometryResult r = CalculateGeometry(Tool(kind), inputs.data(), inputs.size(), units, format);
    // A failure leaves out the fields and gives the message alone, in the form the command prints
    // in place of a result.
    if (r.status != CalcStatus::Succeeded) return "ERROR\t" + EnglishText(r.message);
    std::string line;
    // Empty fields are kept with their TABs, so a missing crossing does not shift the columns
    // after it.
    for (std::size_t i = 0; i < r.fields.size(); ++i) line += (i ? "\t" : "") + r.fields[i].text;
    return line;
}

std::string Joined(const std::vector<std::string>& texts, const char* separator)
{
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? separator : "") + texts[i];
    return joined;
}

// For a centroid the request lists its points one by one, while the calculation takes the whole
// set as a single input joined by TABs, so its expected value is built differently from its
// request.
struct GeometryCase {
    std::vector<std::string> options;
    std::vector<std::string> request;
    std::string expected;
    int exitCode;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GeometryCase. It names the command line of a failing case instead of dumping the bytes of the
// struct.
void PrintTo(const GeometryCase& c, std::ostream* os)
{
    *os << Joined(c.options, " ") << " '" << Joined(c.request, "' '") << '\'';
}

class GeometryTsv : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTsv, OperandsAndStdinGiveTheSameLine)
{
    const GeometryCase& c = GetParam();
    testing::ExpectTsvBothWays(c.options, c.request, c.expected, c.exitCode);
}

// A and B are 1875.385623 m apart by the midpoint case, so circles of 1500 and 1400 m around such
// points meet. C lies 1.5 minutes of longitude east of A, far enough for a line due north from A
// to miss a 10 m circle around C.
const std::string A = "N 47 22.500 E 8 32.700", B = "N 47 23.100 E 8 33.900", C = "N 47 21.900 E 8 34.200";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, GeometryTsv, ::testing::Values(
    // The README's examples, digit for digit.
    GeometryCase{{"midpoint"}, {A, B}, "47.38000044,8.55499905\t1875.385623", 0},
    GeometryCase{{"reverse", "--units", "km", "--format", "dm"}, {A, "1.2", "245"}, "N 47 22.774, E 8 33.564", 0},
    GeometryCase{{"circles"}, {"47.375, 8.545", "90", "47.377, 8.558", "70"}, "0\t\t\t47.37602005,8.55162902", 0},
    // Every command, against the shared calculation.
    GeometryCase{{"centre"}, {A, B, C}, TsvOf(GeometryToolKind::Centre, {A, B, C}), 0},
    GeometryCase{{"centroid"}, {A, B, C}, TsvOf(GeometryToolKind::Centroid, {A + "\t" + B + "\t" + C}), 0},
    GeometryCase{{"intersect", "--units", "km"}, {A, "60", C, "300"},
                 TsvOf(GeometryToolKind::Lines, {A, "60", C, "300"}, 3), 0},
    GeometryCase{{"intersect", "--through", "--format", "dms"}, {A, B, C, "47.38, 8.56"},
                 TsvOf(GeometryToolKind::LinesThrough, {A, B, C, "47.38, 8.56"}, 4, 2), 0},
    GeometryCase{{"circle-line", "--units", "ft"}, {A, "90", C, "3000"},
                 TsvOf(GeometryToolKind::LineCircle, {A, "90", C, "3000"}, 2), 0},
    GeometryCase{{"circle-line"}, {A, "0", C, "10"}, "0\t\t\t\t", 0},
    GeometryCase{{"circles"}, {A, "1500", C, "1400"}, TsvOf(GeometryToolKind::Circles, {A, "1500", C, "1400"}), 0},
    GeometryCase{{"trilaterate", "--units", "1", "--format", "0"}, {A, "1500", B, "1400", C, "1600"},
                 TsvOf(GeometryToolKind::Trilateration, {A, "1500", B, "1400", C, "1600"}, 1, 0), 0},
    // Failures in place.
    GeometryCase{{"midpoint"}, {A, "hello"}, "ERROR\tPoint B: Error Parsing Coordinates", 1},
    GeometryCase{{"intersect"}, {A, "60", A, "240"}, "ERROR\tThe lines are the same or meet too flatly to fix their crossing", 1},
    GeometryCase{{"circles"}, {A, "12 km", C, "1"}, "ERROR\tRadius 1: Error Parsing Distance", 1},
    GeometryCase{{"reverse"}, {A, "1200", "west"}, "ERROR\tAzimuth: Error Parsing Angle", 1},
    GeometryCase{{"centre"}, {A, A, C}, "ERROR\tTwo of the points coincide", 1}));
// clang-format on

// Without --units and --format the geometry commands write metres and decimal degrees.
TEST(GeometryCli, DefaultsAreMetresAndDegrees)
{
    const std::vector<std::string> request = {"circle-line", "--tsv", A, "90", C, "400"};
    std::vector<std::string> explicitChoices = request;
    // Inserted right behind the command name, before --tsv and the operands.
    explicitChoices.insert(explicitChoices.begin() + 1, {"--units", "m", "--format", "deg"});
    const RunResult plain = RunCli(request);
    EXPECT_EQ(plain.out, RunCli(explicitChoices).out);
    // Equal output alone would not show which unit is the default; the comparison with the
    // calculation for metres and degrees does.
    EXPECT_EQ(plain.out, TsvOf(GeometryToolKind::LineCircle, {A, "90", C, "400"}) + "\n");
}

TEST(GeometryCli, ReadableFormLabelsResultsWithUnits)
{
    // Line A starts in the west and heads 240 degrees, away from B; line B starts east of it and
    // heads 300 degrees. They meet only when A is extended backwards, which is what the note
    // reports.
    const RunResult r =
        RunCli({"intersect", "--units", "km", "47.375, 8.545", "240", "47.375, 8.578", "300"});
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> lines = {"Crossing", "Along A", "Along B", "Note"};
    for (const std::string& label : lines) EXPECT_THAT(r.out, HasSubstr(label)) << r.out;
    EXPECT_THAT(r.out, HasSubstr(" km\n"));
    EXPECT_THAT(r.out, HasSubstr("Note             Behind the start of line A\n"));
    // Zero crossings: the count and the note, no empty lines for missing points.
    const RunResult none = RunCli({"circle-line", A, "0", C, "10"});
    EXPECT_EQ(none.out, "Crossings        0\nNote             No crossing: the line misses the circle\n");
    const RunResult failed = RunCli({"midpoint", A, "x"});
    // A failed request prints one error line and no labels for results it does not have.
    EXPECT_EQ(failed.out, "Error            Point B: Error Parsing Coordinates\n");
    EXPECT_EQ(failed.exitCode, 1);
}

// A centroid line holds one whole set; operands are one set.
TEST(GeometryCli, CentroidSets)
{
    const RunResult sets = RunCli({"centroid", "--tsv"}, "0, 10\t0, 20\n10, 0\t-10, 0\t0, 30\n0, 0\n\n");
    // Longitudes 10 and 20 on the equator average to 15. The sets may differ in length from line
    // to line, and a line with a single point fails without stopping the next.
    EXPECT_EQ(sets.out, "0.00000000,15.00000000\t0.00000000,15.00000000\n" +
                            TsvOf(GeometryToolKind::Centroid, {"10, 0\t-10, 0\t0, 30"}) +
                            "\n"
                            "ERROR\tA centroid needs 2 to 1000 points\n"
                            "\n");  // a blank line is copied, as by every command
    EXPECT_EQ(sets.exitCode, 1);
    std::vector<std::string> many = {"centroid", "--tsv"};
    // The remainder keeps latitudes from 0 to 89, so the points repeat; repeated points are
    // accepted in a set. 1000 is the largest set allowed, and the one added afterwards makes it
    // 1001.
    for (int i = 0; i < 1000; ++i) many.push_back(std::to_string(i % 90) + ", 8");
    EXPECT_EQ(RunCli(many).exitCode, 0);
    many.push_back("1, 1");
    EXPECT_EQ(RunCli(many).out, "ERROR\tA centroid needs 2 to 1000 points\n");
}

TEST(GeometryCli, UsageErrors)
{
    // The message is a part of the error text, not the whole. The operand lists depend on the
    // options: intersect expects points and azimuths, but four points with --through.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"midpoint", A}, "midpoint takes A B or none to read lines (see norvane-cli midpoint --help)"},
        {{"intersect", A, "1", B}, "intersect takes A AZ_A B AZ_B or none"},
        {{"intersect", "--through", A, B, C}, "intersect --through takes A1 A2 B1 B2 or none"},
        {{"midpoint", "-i", "-", A, B}, "either as operands or from --input"},
        {{"trilaterate", A, "1", B, "2", C, "3", "x"}, "trilaterate takes C1 R1 C2 R2 C3 R3"},
        {{"circles", "--units", "parsec", A, "1", B, "2"}, "--units: unknown unit 'parsec'"},
        {{"reverse", "--format", "utm", A, "1", "2"}, "--format: unknown format 'utm'"},
        {{"centroid", "--units", "km", A, B}, "--units"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        // Usage errors are found before any answer is written, even where the points themselves
        // are fine.
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
    for (const char* command : {"midpoint", "centre", "centroid", "intersect", "circle-line", "circles",
                                "trilaterate", "reverse"}) {
        const RunResult help = RunCli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_THAT(help.out, HasSubstr("Example:\n  norvane-cli ")) << command;
        EXPECT_THAT(help.out, HasSubstr("--tsv fields: ")) << command;
        // The line break and blanks around the name make sure that the command has an entry of its
        // own, and is not just mentioned in the text of another.
        EXPECT_THAT(RunCli({"--help"}).out, HasSubstr(std::string("\n  ") + command + " ")) << command;
    }
}

// The request options every command has: --bare (the same line: no unit text to drop),
// --input, comment lines copied, a line with the wrong number of fields answered in place.
TEST(GeometryCli, RequestOptions)
{
    const std::string lines = "# two circles\n" + A + "\t900\t" + C + "\t700\n" + A + "\t900\n";
    const RunResult tsv = RunCli({"circles", "--tsv"}, lines);
    // The second request has two fields where circles needs four. It gets its error on its own
    // line, and the answer before it stands.
    EXPECT_EQ(tsv.out, "# two circles\n" + TsvOf(GeometryToolKind::Circles, {A, "900", C, "700"}) +
                           "\nERROR\tExpected 4 fields separated by TAB, got 2\n");
    EXPECT_EQ(tsv.exitCode, 1);
    EXPECT_EQ(RunCli({"circles", "--bare"}, lines).out, tsv.out);
    EXPECT_EQ(RunCli({"circles", "--tsv", "-i", "-"}, lines).out, tsv.out);
}

// A long batch (answered on all processors) keeps every answer on its line, in order.
TEST(GeometryCli, LongBatchStaysInOrder)
{
    std::string input, expected;
    for (int i = 0; i < 3000; ++i) {
        // Latitudes run from 40.5 to 56.5 and longitudes from 0.25 to 169.25. The distance grows
        // by one with each line, so no two requests are equal and an answer in the wrong place
        // would show.
        const std::string q = std::to_string(40 + i % 17) + ".5, " + std::to_string(i % 170) + ".25";
        const std::string distance = std::to_string(100 + i);
        const std::string azimuth = i % 97 == 0 ? "bad" : std::to_string(i % 360);
        input += q + "\t" + distance + "\t" + azimuth + "\n";
        // The inputs go to the calculation in the same order as the fields of the line: point,
        // distance, azimuth.
        expected += TsvOf(GeometryToolKind::ReverseProjection, {q, distance, azimuth}) + "\n";
    }
    const RunResult r = RunCli({"reverse", "--tsv"}, input);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.exitCode, 1);
}

TEST(GeometryCli, DecimalCommaLocaleGivesIdenticalOutput)
{
    // Only asks whether the locale can be loaded; the test process keeps its own. Without the
    // locale the child would fall back to "C" and the comparison would pass without testing
    // anything, hence the skip.
    locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    if (german == nullptr) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    ::freelocale(german);
    // The fraction in 1500.5 makes reading depend on the decimal point as well: under a decimal
    // comma a locale-aware parser would stop at the point and use 1500.
    const std::vector<std::string> args = {"trilaterate", "--tsv", A, "1500.5", B, "1400", C, "1600"};
    const RunResult c = RunCli(args, "", {"LC_ALL=C"});
    // LC_ALL overrides the other locale variables, so the two runs differ in their locale alone.
    const RunResult de = RunCli(args, "", {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"});
    EXPECT_EQ(c.out, de.out);
    EXPECT_THAT(de.out, HasSubstr("."));
    EXPECT_EQ(de.exitCode, 0);
}

}  // namespace
}  // namespace norvane
