// norvane-cli national as users run it: usage errors, the systems' list, both directions and
// back, refusals in place with their exit status, and the batch path's threads.

#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::RunCli;
using testing::RunResult;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

TEST(CliNational, UsageErrors)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"national", "51.5, -0.1"}, "national needs --to SYSTEM or --from SYSTEM"},
        {{"national", "--to", "osgb", "51.5, -0.1"}, "--to: no system is named 'osgb'"},
        {{"national", "--from", "BNG", "TQ 1 1"}, "--from: no system is named 'BNG'"},
        {{"national", "--to", "bng", "--from", "rd", "x"}, "--to excludes --from"},
        {{"national", "--gpx", "--to", "bng", "51.5, -0.1"},
         "--gpx writes WGS 84 points: use it with --from"},
        {{"national", "--gpx", "--csv", "--from", "rd", "155000 463000"}, "--gpx and --csv: choose one"},
        {{"national", "--list", "--gpx"}, "--list writes no points: --gpx is for --from"},
        {{"national", "--list", "--csv", "--from", "rd"}, "--list writes no points: --csv is for --from"},
        {{"national", "--tsv", "--from", "rd", "--format", "nope", "x"}, "--format: unknown format 'nope'"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// Every system once, in the list's order, with its EPSG code and an area; the names are the
// ones --to and --from take.
TEST(CliNational, ListNamesEverySystem)
{
    const RunResult r = RunCli({"national", "--list"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Split(r.out, '\n');
    const std::vector<std::string> names = {
        "bng", "irish", "itm",    "lv95",   "lv03",   "rd",        "gk2",       "gk3",       "gk4",
        "gk5", "gk",    "at-m28", "at-m31", "at-m34", "lambert93", "lambert2e", "lambert72", "lambert2008"};
    ASSERT_EQ(lines.size(), names.size()) << r.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Split(lines[i], '\t');
        ASSERT_EQ(fields.size(), 4u) << lines[i];
        EXPECT_EQ(fields[0], names[i]);
        EXPECT_EQ(fields[2].rfind("EPSG:", 0), 0u) << lines[i];
        EXPECT_FALSE(fields[3].empty()) << lines[i];
        EXPECT_NE(RunCli({"national", "--tsv", "--from", names[i], "0 0"}).exitCode, 2) << names[i];
    }
    EXPECT_EQ(lines[0], "bng\tBritish National Grid\tEPSG:27700\t" + Split(lines[0], '\t')[3]);
}

// WGS 84 to each grid and back through the command's own --tsv fields (the millimetre easting
// and northing), in one batch per system: the point returns within a millimetre. A point outside
// the area and a text that is no point fail in place, the other lines still answered, exit 1.
TEST(CliNational, BothWaysAndRefusalsInPlace)
{
    struct Case {
        const char* system;
        double lat, lon;
    };
    const Case cases[] = {{"bng", 51.48936565, -0.11992557},
                          {"irish", 53.35, -6.26},
                          {"lv95", 46.95, 7.44},
                          {"lv03", 46.95, 7.44},
                          {"rd", 52.1552, 5.3872},
                          {"gk", 48.6657, 12.6605},
                          {"at-m34", 48.21, 16.37},
                          {"lambert2e", 48.8566, 2.3522},
                          {"lambert72", 50.8503, 4.3517}};
    for (const Case& c : cases) {
        char point[64];
        std::snprintf(point, sizeof point, "%.8f, %.8f", c.lat, c.lon);
        const RunResult to = RunCli({"national", "--tsv", "--to", c.system},
                                    std::string(point) + "\nN 10 00.000 W 60 00.000\nhello\n");
        EXPECT_EQ(to.exitCode, 1) << c.system;
        const std::vector<std::string> lines = Split(to.out, '\n');
        ASSERT_EQ(lines.size(), 3u) << to.out;
        EXPECT_NE(lines[1].find("ERROR\tN 10 00.000 W 60 00.000 lies outside the area of"), std::string::npos)
            << lines[1];
        EXPECT_EQ(lines[2], "ERROR\tError Parsing Coordinates");
        const std::vector<std::string> fields = Split(lines[0], '\t');
        ASSERT_EQ(fields.size(), 5u) << lines[0];

        const RunResult from =
            RunCli({"national", "--tsv", "--bare", "--from", c.system, fields[1] + " " + fields[2]});
        ASSERT_EQ(from.exitCode, 0) << c.system << ": " << from.out << from.err;
        const std::vector<std::string> back = Split(Split(from.out, '\t')[0], ',');
        ASSERT_EQ(back.size(), 2u) << from.out;
        EXPECT_NEAR(std::stod(back[0]), c.lat, 1e-8) << c.system;
        EXPECT_NEAR(std::stod(back[1]), c.lon, 1.5e-8) << c.system;
        EXPECT_EQ(Split(from.out, '\t')[1], fields[3]) << "the same operation both ways";
    }
}

// A batch into a pipe is answered on several threads, each with its own PROJ context: the same
// lines as one request after another (operands), across Germany's four zones and a refusal.
TEST(CliNational, BatchThreadsGiveTheSameLines)
{
    std::string input;
    std::vector<std::string> args = {"national", "--tsv", "--to", "gk"};
    for (int i = 0; i < 600; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%.6f, %.6f", 47.5 + (i % 37) * 0.18, 6.1 + (i % 53) * 0.16);
        input += std::string(line) + "\n";
        args.push_back(line);
    }
    input += "N 40 E 2\n";
    args.push_back("N 40 E 2");
    const RunResult batch = RunCli({"national", "--tsv", "--to", "gk"}, input);
    const RunResult oneByOne = RunCli(args);
    EXPECT_EQ(batch.exitCode, 1);
    EXPECT_EQ(oneByOne.exitCode, 1);
    EXPECT_EQ(batch.out, oneByOne.out);
    std::string zones;  // the Rechtswert's zone digit leads each line
    for (const std::string& line : Split(batch.out, '\n')) {
        if (zones.find(line[0]) == std::string::npos) zones += line[0];
    }
    std::sort(zones.begin(), zones.end());
    EXPECT_EQ(zones, "2345E") << "a zone missing, or a line of another kind";
}

// --to reads a GPX document like the other one-point commands (a request per waypoint, its name
// kept); --from reads grid texts, so a document there is lines of text that are no grid text.
TEST(CliNational, ToReadsGpxFromDoesNot)
{
    const std::string gpx =
        "<?xml version=\"1.0\"?>\n<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\">\n"
        "<wpt lat=\"51.48936564950\" lon=\"-0.11992557180\"><name>TP09 &amp; co</name></wpt>\n"
        "<wpt lat=\"40\" lon=\"2\"><name>Spain</name></wpt>\n</gpx>\n";
    const RunResult to = RunCli({"national", "--tsv", "--names", "--to", "bng"}, gpx);
    EXPECT_EQ(to.exitCode, 1);
    EXPECT_EQ(to.out,
              "TP09 & co\tTQ 30625 78388\t530624.973\t178388.465\tInverse of OSGB36 to ETRS89 (2) + British "
              "National Grid\t0.030\n"
              "Spain\tERROR\tN 40 00.000 E 2 00.000 lies outside the area of the British National Grid\n");

    const RunResult toGpx = RunCli({"national", "--tsv", "--to", "bng"}, gpx);
    EXPECT_EQ(toGpx.out.substr(0, 15), "TQ 30625 78388\t");

    const RunResult from = RunCli({"national", "--tsv", "--from", "bng"}, gpx);
    EXPECT_EQ(from.exitCode, 1);
    EXPECT_EQ(from.out.substr(0, 6), "ERROR\t") << from.out;
    EXPECT_EQ(std::count(from.out.begin(), from.out.end(), '\n'), 5) << "a line each";
}

}  // namespace
}  // namespace norvane
