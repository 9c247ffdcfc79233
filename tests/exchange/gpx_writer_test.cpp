// The GPX writer: its exact document, schema validity (xmllint), and the points read back by
// GPSBabel and by our own reader.

#include "exchange/gpx_writer.h"
#include "exchange/gpx_reader.h"
#include "norvane_release.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::ReadFile;
using testing::RunTool;
using testing::TempFolder;
using testing::WriteFile;

// The timestamp is fixed because the expected text below contains it as a literal; the current
// time would make a byte-for-byte comparison impossible.
constexpr std::time_t Created = 1797366721;  // 2026-12-15T20:32:01Z

// Fields of one line of CSV as GPSBabel's unicsv writes it (RFC 4180 quoting).
std::vector<std::string> CsvFields(const std::string& line)
{
    // Starting with one empty field means an empty line gives one field, and a comma at the end
    // adds an empty last one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quote has to be tested before the single one, which would toggle the state
        // twice and lose the character. `"a""b",c` gives a"b and c.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Returns an empty string for a valid document, otherwise the exit status and xmllint's messages,
// so that comparing the result with "" prints the reason for a failure. Each call in the same
// folder overwrites the log.
std::string SchemaCheck(const std::string& gpxPath, const TempFolder& folder)
{
    const std::string log = folder.File("xmllint.txt");
    const int status =
        RunTool("xmllint --noout --nonet --schema '" NORVANE_GPX_XSD "' '" + gpxPath + "'", log);
    return status == 0 ? std::string() : "xmllint exit " + std::to_string(status) + ": " + ReadFile(log);
}

TEST(GpxWriter, WritesTheDocumentInSchemaOrderWithEscapedTexts)
{
    // The literals are split after \x01 and \xFF because a hex escape takes in all hex digits that
    // follow: the b and e of "bell" or the e of "end" would become part of it. The fifth and sixth
    // points must be left out, while the fourth checks that an empty name and description give no
    // element, that -0.0000000001 loses its sign when rounded, and that 190 becomes -170.
    std::vector<ExchangePoint> points = {
        {"P1", 47.208333333333336, -122.5, "N 47 12.5 W 122 30"},
        {"A=1 B=3", -33.85680000049, 151.2153, "S 33 51.408 E 151 12.918 (N 4[A] ...); Leading zero"},
        {"Tor <Ost> & \"Süd\" 'Nord' — 東", 0.0, 179.9999999999,
         "line\r\nbreak\ttab\x01"
         "bell\xFF"
         "end"},
        {"", -0.0000000001, 190.0, ""},
        {"refused", 90.5, 0.0, "latitude beyond the pole"},
        {"refused", NAN, 0.0, "no number"},
    };
    const std::string expected =
        std::string(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx version=\"1.1\" creator=\"Norvane ") +
        NorvaneVersion +
        "\""
        " xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
        "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
        "  <metadata>\n    <time>2026-12-15T20:32:01Z</time>\n  </metadata>\n"
        "  <wpt lat=\"47.208333333\" lon=\"-122.500000000\">\n"
        "    <name>P1</name>\n    <desc>N 47 12.5 W 122 30</desc>\n    <sym>Waypoint</sym>\n  </wpt>\n"
        "  <wpt lat=\"-33.856800000\" lon=\"151.215300000\">\n"
        "    <name>A=1 B=3</name>\n"
        "    <desc>S 33 51.408 E 151 12.918 (N 4[A] ...); Leading zero</desc>\n"
        "    <sym>Waypoint</sym>\n  </wpt>\n"
        // Rounded to 180, the excluded end of the range: the same meridian as -180.
        "  <wpt lat=\"0.000000000\" lon=\"-180.000000000\">\n"
        "    <name>Tor &lt;Ost&gt; &amp; &quot;Süd&quot; &apos;Nord&apos; — 東</name>\n"
        "    <desc>line&#13;\nbreak\ttab\xEF\xBF\xBD"
        "bell\xEF\xBF\xBD"
        "end</desc>\n"
        "    <sym>Waypoint</sym>\n  </wpt>\n"
        "  <wpt lat=\"0.000000000\" lon=\"-170.000000000\">\n    <sym>Waypoint</sym>\n  </wpt>\n"
        "</gpx>\n";
    EXPECT_EQ(GpxDocument(points, Created), expected);

    // Streaming gives the same bytes, and says which points it left out.
    std::string streamed;
    AppendGpxStart(streamed, Created);
    std::vector<bool> written;
    // The result tells whether the point was written. A refused point must also add no bytes, or
    // the comparison with the expected text would fail.
    for (const ExchangePoint& p : points) written.push_back(AppendGpxWaypoint(streamed, p));
    AppendGpxEnd(streamed);
    EXPECT_EQ(streamed, expected);
    EXPECT_EQ(written, (std::vector<bool>{true, true, true, true, false, false}));

    // A decimal-comma locale changes nothing.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(GpxDocument(points, Created), expected);
        std::setlocale(LC_ALL, "C");
    }

    TempFolder folder;
    WriteFile(folder.File("fixed.gpx"), expected);
    EXPECT_EQ(SchemaCheck(folder.File("fixed.gpx"), folder), "");
}

// Names and descriptions from pieces that need escaping, non-ASCII and plain text; positions
// anywhere on the globe, some on the edges of the ranges.
std::vector<ExchangePoint> RandomPoints(unsigned seed, int count)
{
    const char* pieces[] = {"&", "<",  ">",       "\"", "'", "]]>", "Ä", "東京",
                            "—", "GC", "A=1 B=3", " ",  ",", ";",   "x"};
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> lat(-90.0, 90.0), lon(-540.0, 540.0);
    // Both bounds are inclusive, hence the - 1: 15 pieces give the indexes 0 to 14.
    std::uniform_int_distribution<int> piece(0, sizeof pieces / sizeof pieces[0] - 1), length(1, 8);
    std::vector<ExchangePoint> points;
    for (int i = 0; i < count; ++i) {
        ExchangePoint p;
        p.name = "N" + std::to_string(i);  // starts and ends with no blank: the reader trims
        for (int k = length(random); k > 0; --k) p.name += pieces[piece(random)];
        p.name += ".";
        for (int k = length(random); k > 0; --k) p.desc += pieces[piece(random)];
        // Multiples of 17 lie on a pole, odd ones on the north and even ones on the south: 0 gives
        // -90, 17 gives 90.
        p.lat = i % 17 == 0 ? (i % 2 ? 90.0 : -90.0) : lat(random);
        p.lon = i % 13 == 0 ? 180.0 : lon(random);
        points.push_back(p);
    }
    return points;
}

// The longitude the document should hold: brought into [-180, 180).
double Wrapped(double lon)
{
    // fmod keeps the sign of its first argument, so longitudes below -180 need one more turn: -190
    // gives -10, then 350, then 170. Both 180 and 540 give -180.
    double l = std::fmod(lon + 180.0, 360.0);
    if (l < 0) l += 360.0;
    return l - 180.0;
}

// The shorter way round between two longitudes that lie at most one turn apart. Rounding can carry
// a value just below 180 over to -180; 179.9999999999 and -180 then differ by 1e-10, not by almost
// 360.
double LonDifference(double a, double b)
{
    const double d = std::fabs(a - b);
    return d > 180.0 ? 360.0 - d : d;
}

TEST(GpxWriter, RandomDocumentsAreValidAndReadBackTo1e9DegreesByGpsbabelAndOurReader)
{
    const std::vector<ExchangePoint> points = RandomPoints(20261215, 300);
    const std::string document = GpxDocument(points, Created);
    TempFolder folder;
    const std::string gpx = folder.File("random.gpx");
    WriteFile(gpx, document);
    ASSERT_EQ(SchemaCheck(gpx, folder), "");

    // GPSBabel: its default of 6 decimals asked up to 9.
    const std::string csv = folder.File("gpsbabel.csv");
    // RunTool sends standard output and error to the same file, so the CSV written to "-" lands
    // there, and so do the messages shown when the command fails.
    ASSERT_EQ(RunTool("gpsbabel -i gpx -f '" + gpx + "' -o unicsv,prec=9 -F -", csv), 0) << ReadFile(csv);
    std::istringstream lines(ReadFile(csv));
    std::string line;
    std::getline(lines, line);
    // These 35 characters confirm the column order that the indexes 1, 2 and 3 below depend on.
    EXPECT_EQ(line.substr(0, 35), "No,Latitude,Longitude,Name,Descript");
    std::size_t i = 0;
    for (; std::getline(lines, line) && i < points.size(); ++i) {
        const std::vector<std::string> f = CsvFields(line);
        ASSERT_GE(f.size(), 4u) << line;
        // Two roundings to nine decimals, in the document and in the CSV, can each move the value
        // by up to 5e-10, together 1e-9.
        EXPECT_NEAR(std::stod(f[1]), points[i].lat, 1e-9) << line;
        EXPECT_LE(LonDifference(std::stod(f[2]), Wrapped(points[i].lon)), 1e-9) << line;
        EXPECT_EQ(f[3], points[i].name);
    }
    // A missing row ends the loop early and leaves i below the number of points.
    EXPECT_EQ(i, points.size());

    // Our reader, fed in pieces of every size from 1 to 97 bytes.
    GpxReader reader;
    std::size_t at = 0, size = 1;
    std::vector<GpxPoint> read;
    while (at < document.size()) {
        const std::size_t piece = std::min(size, document.size() - at);
        // The last argument is true just for the piece that reaches the end of the document. The
        // changing sizes let cuts fall inside tags, entities and multi-byte characters, which the
        // reader must carry over to the next call.
        ASSERT_TRUE(reader.Feed(document.data() + at, piece, at + piece == document.size()))
            << reader.Error();
        // Points are collected after each piece and the reader's list is then emptied, so that
        // none is collected twice.
        for (GpxPoint& p : reader.Points()) read.push_back(std::move(p));
        reader.Points().clear();
        at += piece;
        // Sizes run 1, 2, ... 97 and then start again at 1, since 97 % 97 + 1 is 1.
        size = size % 97 + 1;
    }
    // Stops here on a different count, since the loop below indexes both lists with the same k.
    ASSERT_EQ(read.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(read[k].name, points[k].name);
        EXPECT_EQ(read[k].error, "");
        // Half a unit of the ninth decimal is 5e-10. The limit is tighter than for GPSBabel
        // because the value is rounded to nine decimals once, when the document is written.
        EXPECT_NEAR(read[k].lat, points[k].lat, 5.0000001e-10);
        EXPECT_LE(LonDifference(read[k].lon, Wrapped(points[k].lon)), 5.0000001e-10);
    }
}

}  // namespace
}  // namespace norvane
