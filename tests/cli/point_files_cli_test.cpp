// --gpx and --csv on national --from, wherigo and find, and formula --ok's points, run as users
// run them; every GPX document validated against the GPX 1.1 schema with xmllint.

#include "child_process.h"
#include "gpx_schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::RunCli;
using testing::RunResult;
using testing::ValidGpx;

// The text of every element `tag` in order.
std::vector<std::string> Elements(const std::string& document, const std::string& tag)
{
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    std::vector<std::string> texts;
    for (std::size_t at = document.find(open); at != std::string::npos; at = document.find(open, at)) {
        at += open.size();
        texts.push_back(document.substr(at, document.find(close, at) - at));
    }
    return texts;
}

// One command each: its points only, named P1, P2, ... in output order, described by the request
// (find: by the text found); a failed request writes no waypoint, says why on standard error and
// makes the exit status 1, as in the command's other outputs.
TEST(CliPointFiles, GpxOfNationalWherigoAndFind)
{
    const RunResult national = RunCli(
        {"national", "--gpx", "--from", "lv95", "2600000 1200000", "3600000 1200000", "2'700'000/1'100'000"});
    EXPECT_EQ(national.exitCode, 1);
    EXPECT_TRUE(ValidGpx(national.out)) << national.out;
    EXPECT_EQ(Elements(national.out, "name"), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(Elements(national.out, "desc"),
              (std::vector<std::string>{"2600000 1200000", "2&apos;700&apos;000/1&apos;100&apos;000"}));
    EXPECT_NE(national.out.find("<wpt lat=\"46.951082763\" lon=\"7.438632413\">"),
              std::string::npos);  // Bern
    EXPECT_EQ(national.err,
              "norvane-cli: request 2: Swiss LV95 eastings lie between 2,480,000 and 2,840,000\n");

    const RunResult wherigo = RunCli(
        {"wherigo", "--gpx"}, "104181 924569 248105\n580498 850012 847837\n\nN 42 55.8828 W 88 01.9368\n");
    EXPECT_EQ(wherigo.exitCode, 1);
    EXPECT_TRUE(ValidGpx(wherigo.out)) << wherigo.out;
    EXPECT_EQ(Elements(wherigo.out, "desc"),
              (std::vector<std::string>{"104181 924569 248105", "N 42 55.8828 W 88 01.9368"}));
    // A point is written as the code's point: truncated to five decimals.
    EXPECT_NE(wherigo.out.find("<wpt lat=\"42.931380000\" lon=\"-88.032280000\">"), std::string::npos);
    EXPECT_EQ(wherigo.err,
              "norvane-cli: line 2: Reverse Wherigo check digits do not match: 580498 850012 847837\n");

    const RunResult find = RunCli({"find", "--gpx"},
                                  "Parken N 52° 25,111 E 009° 39,111 & Final GC1A2B3\n"
                                  "Formel N 52 2A.BC0 E 9 3D.EF0\nZiel N 52 30.000 E 13 15.000\n");
    EXPECT_EQ(find.exitCode, 0) << find.err;
    EXPECT_TRUE(ValidGpx(find.out)) << find.out;
    EXPECT_EQ(Elements(find.out, "name"), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(Elements(find.out, "desc"),
              (std::vector<std::string>{"N 52° 25,111 E 009° 39,111", "N 52 30.000 E 13 15.000"}));
    EXPECT_EQ(find.err, "");

    const RunResult nothing = RunCli({"find", "--gpx", "no coordinates here"});
    EXPECT_EQ(nothing.exitCode, 0);
    EXPECT_TRUE(ValidGpx(nothing.out)) << nothing.out;
    EXPECT_EQ(Elements(nothing.out, "name").size(), 0u);
}

TEST(CliPointFiles, CsvOfNationalWherigoAndFind)
{
    const RunResult national =
        RunCli({"national", "--csv", "--from", "rd"}, "155000 463000\nx=121000, y=487000\n");
    EXPECT_EQ(national.exitCode, 0) << national.err;
    EXPECT_EQ(national.out.substr(0, national.out.find('\n', 20)),
              "name,lat,lon,desc\r\nP1,52.155172887,5.387203650,155000 463000\r");
    EXPECT_NE(national.out.find("\nP2,52.369826305,4.887970044,\"x=121000, y=487000\"\r\n"),
              std::string::npos)
        << national.out;  // Amsterdam; the desc quoted for its comma

    const RunResult wherigo = RunCli({"wherigo", "--csv", "104181 924569 248105"});
    EXPECT_EQ(wherigo.out, "name,lat,lon,desc\r\nP1,46.211010000,25.598490000,104181 924569 248105\r\n");

    const RunResult find = RunCli({"find", "--csv", "Start N 52° 25,111 E 009° 39,111"});
    EXPECT_EQ(find.out,
              "name,lat,lon,desc\r\nP1,52.418516667,9.651850000,\"N 52° 25,111 E 009° 39,111\"\r\n");

    EXPECT_EQ(RunCli({"find", "--csv", "--tsv", "x"}).exitCode, 2);
    EXPECT_EQ(RunCli({"wherigo", "--csv", "--gpx", "x"}).exitCode, 2);
}

// formula --ok with --gpx: the candidates the check digits let through and nothing about the
// others; the request succeeds because some did (exit 0), as in --tsv --ok.
TEST(CliPointFiles, FormulaOkWritesOnlyThePassedCandidates)
{
    const std::vector<std::string> args = {
        "formula", "--ok", "C143E0 (B+C+D)70486 25(C-B)(E-D)52", "B=0-9", "C=0-9", "D=0-9", "E=0-9"};
    std::vector<std::string> gpxArgs = args;
    gpxArgs.push_back("--gpx");
    const RunResult gpx = RunCli(gpxArgs);
    EXPECT_EQ(gpx.exitCode, 0);
    EXPECT_EQ(gpx.err, "");
    EXPECT_TRUE(ValidGpx(gpx.out));
    const std::vector<std::string> names = Elements(gpx.out, "name");
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "B=0 C=5 D=1 E=2");

    std::vector<std::string> tsvArgs = args;
    tsvArgs.push_back("--tsv");
    const RunResult tsv = RunCli(tsvArgs);
    std::vector<std::string> tsvNames;
    for (std::size_t at = 0; at < tsv.out.size(); at = tsv.out.find('\n', at) + 1) {
        tsvNames.push_back(tsv.out.substr(at, tsv.out.find('\t', at) - at));
    }
    EXPECT_EQ(names, tsvNames);

    const RunResult none = RunCli(
        {"formula", "--ok", "--csv", "C143E0 (B+C+D)70486 25(C-B)(E-D)52", "B=0", "C=0", "D=0", "E=0"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "name,lat,lon,desc\r\n");
}

// wherigo reads GPX documents like the other one-point commands: a request per waypoint.
TEST(CliPointFiles, WherigoReadsGpx)
{
    const RunResult r = RunCli({"wherigo", "--tsv", "--names", "-i",
                                NORVANE_SOURCE_DIR "/tests/exchange/fixtures/gc_gpx10_groundspeak.gpx"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "GC1A2B3\t352327 409010 001832\t47.20833000,-122.50000000\tok");
    EXPECT_NE(r.out.find("PK1A2B3\tERROR\tNo coordinates\n"), std::string::npos) << r.out;
}

// A failed request says the same on standard error with --gpx and --csv as on its --tsv line
// (project --gpx once quoted a distance with the blanks around it, where --tsv trims them).
TEST(CliPointFiles, FailuresReadAsTheirTsvLines)
{
    const std::vector<std::vector<std::string>> requests = {
        {"project", "45, 8.25", " 12km ", "90"},
        {"project", "45, 8.25", "1", " north "},
        {"project", "abc", "1", "90"},
        {"convert", "abc"},
        {"datum", "--from", "NAD27", "--to", "WGS-84", "abc"},
        {"wherigo", "580498 850012 847837"},
        {"centre", "47.375, 8.545", "47.385, 8.565", "x"},
        {"national", "--from", "lv95", "3600000 1200000"},
    };
    for (const std::vector<std::string>& request : requests) {
        std::vector<std::string> tsvArgs = request;
        tsvArgs.insert(tsvArgs.begin() + 1, "--tsv");
        const RunResult tsv = RunCli(tsvArgs);
        ASSERT_EQ(tsv.out.rfind("ERROR\t", 0), 0u) << request[0] << ": " << tsv.out;
        const std::string message = tsv.out.substr(6, tsv.out.size() - 7);
        for (const char* points : {"--gpx", "--csv"}) {
            std::vector<std::string> args = request;
            args.insert(args.begin() + 1, points);
            const RunResult r = RunCli(args);
            EXPECT_EQ(r.exitCode, 1) << request[0] << " " << points;
            EXPECT_EQ(r.err, "norvane-cli: request 1: " + message + "\n") << request[0] << " " << points;
        }
    }
}

}  // namespace
}  // namespace norvane
