// The GPX reader on fixtures of the forms met in the field, on refused documents, and on inputs
// built to exhaust memory.

#include "exchange/gpx_reader.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane {
namespace {

struct ReadResult {
    std::vector<GpxPoint> points;
    bool accepted = false;
    std::string error;
    unsigned long line = 0;
};

// Reads `document` fed in pieces of `piece` bytes.
ReadResult Read(const std::string& document, std::size_t piece = 4096)
{
    ReadResult result;
    GpxReader reader;
    std::size_t at = 0;
    result.accepted = true;
    do {
        const std::size_t size = std::min(piece, document.size() - at);
        const bool last = at + size == document.size();
        result.accepted = reader.Feed(document.data() + at, size, last);
        for (GpxPoint& p : reader.Points()) result.points.push_back(std::move(p));
        reader.Points().clear();
        at += size;
    } while (result.accepted && at < document.size());
    result.error = reader.Error();
    result.line = reader.ErrorLine();
    return result;
}

std::string Fixture(const char* name)
{
    return testing::ReadFile(std::string(NORVANE_EXCHANGE_FIXTURES "/") + name);
}

struct ExpectedPoint {
    const char* name;
    double lat, lon;
    const char* error;
    unsigned long line;
};

void ExpectPoints(const std::vector<GpxPoint>& got, const std::vector<ExpectedPoint>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(got[i].name, expected[i].name);
        EXPECT_EQ(got[i].error, expected[i].error);
        EXPECT_EQ(got[i].line, expected[i].line);
        if (got[i].error.empty()) {
            EXPECT_EQ(got[i].lat, expected[i].lat);
            EXPECT_EQ(got[i].lon, expected[i].lon);
        }
    }
}

TEST(GpxReader, ReadsWaypointsAndRoutePointsOfGpx10AndPrefixedGpx11)
{
    // Whole, and one byte at a time: where the pieces end changes nothing.
    for (std::size_t piece : {std::size_t{1} << 20, std::size_t{1}}) {
        const ReadResult gc = Read(Fixture("gc_gpx10_groundspeak.gpx"), piece);
        EXPECT_TRUE(gc.accepted) << gc.error;
        ExpectPoints(gc.points, {
                                    {"GC1A2B3", 47.208333, -122.5, "", 8},
                                    {"GC4XYZ", -33.8568, 151.2153, "", 27},
                                    {"PK1A2B3", 0, 0, "No coordinates", 31},
                                    {"R1", 48.0, 11.5, "", 37},
                                    {"", 48.1, 11.6, "", 38},
                                });

        const ReadResult gsak = Read(Fixture("gsak_gpx11_prefixed.gpx"), piece);
        EXPECT_TRUE(gsak.accepted) << gsak.error;
        ExpectPoints(gsak.points, {
                                      {"Tor <Ost> \"Süd\" & 'Nord' — 東", 52.516275, 13.377704, "", 6},
                                      {"South Poleé", -90, -180, "", 14},
                                      {"Too far north", 0, 0, "lat \"91\" beyond 90 degrees", 15},
                                      {"Exponent", 0, 0, "Cannot read lat \"1e2\"", 16},
                                      {"No latitude", 0, 0, "No lat attribute", 17},
                                      {"On the equator", 0, 7.5, "", 18},
                                  });
    }
}

TEST(GpxReader, RefusesWhatIsNotAWellFormedGpxDocumentNamingTheLine)
{
    struct Case {
        const char* what;
        std::string document;
        const char* error;
        unsigned long line;
        std::size_t pointsBefore;
    };
    std::string nested = "<gpx>\n";
    for (int i = 0; i < 300; ++i) nested += "<a>";
    const Case cases[] = {
        {"mismatched tag", Fixture("malformed.gpx"), "malformed XML: mismatched tag", 4, 1},
        {"entity bomb", Fixture("entity_expansion.gpx"), "entity declarations are not allowed", 3, 0},
        {"external entity", Fixture("external_entity.gpx"), "entity declarations are not allowed", 2, 0},
        {"undeclared entity", Fixture("undeclared_entity.gpx"), "malformed XML: undefined entity", 3, 0},
        {"another root", Fixture("not_gpx.kml"), "not a GPX document: its root element is kml", 2, 0},
        {"empty", "", "malformed XML: no element found", 1, 0},
        {"ends early", "<gpx>\n<wpt lat='1' lon='2'></wpt>\n", "malformed XML: no element found", 3, 1},
        {"text after the root", "<gpx/>\nN 47 12.5", "malformed XML: junk after document element", 2, 0},
        {"unbound prefix", "<g:gpx/>", "malformed XML: unbound prefix", 1, 0},
        {"nested too deep", nested, "elements nested more than 256 deep", 2, 0},
        {"markup too long", "<gpx>\n<!-- " + std::string(3 << 20, 'x') + " -->",
         "a piece of markup longer than 1 MiB", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult r = Read(c.document);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.points.size(), c.pointsBefore);
    }
}

TEST(GpxReader, KeepsOnlyABoundedPartOfAnOverlongName)
{
    const std::string document = "<gpx><wpt lat='1' lon='2'><name>" + std::string(100000, 'n') +
                                 "</name></wpt><wpt lat='3' lon='4'><name>next</name></wpt></gpx>";
    const ReadResult r = Read(document, 1000);
    ASSERT_TRUE(r.accepted) << r.error;
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[0].error, "Name longer than 4096 bytes");
    EXPECT_LE(r.points[0].name.size(), 4096u);
    EXPECT_EQ(r.points[1].name, "next");
    EXPECT_EQ(r.points[1].error, "");
}

TEST(GpxReader, TellsXmlFromLinesOfText)
{
    EXPECT_TRUE(LooksLikeXml("<?xml version='1.0'?><gpx/>"));
    EXPECT_TRUE(LooksLikeXml("\xEF\xBB\xBF \r\n\t<gpx>"));
    EXPECT_FALSE(LooksLikeXml("N 47 12.5 W 122 30\n<gpx>"));
    EXPECT_FALSE(LooksLikeXml(" \n"));
    EXPECT_FALSE(LooksLikeXml(""));
}

}  // namespace
}  // namespace norvane
