// The Geometry page's calculation, shared with norvane-cli's geometry commands: reading the
// inputs, the units and formats, the fields of each tool and the messages. The numerics
// themselves are tested in tests/geometry; here the texts are compared with the solvers'.

#include "calc/geometry_calc.h"
#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/geometry_tools.h"
#include "calc/point_formats.h"
#include "core/c_number.h"
#include "core/coord_format.h"
#include "geometry/circle_crossing.h"
#include "geometry/line_crossing.h"
#include "geometry/midpoint.h"
#include "geometry/reverse_projection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace norvane {
namespace {

int ToolIndex(GeometryToolKind kind)
{
    for (std::size_t i = 0; i < GeometryTools.size(); ++i) {
        if (GeometryTools[i].kind == kind) return static_cast<int>(i);
    }
    return -1;
}

int Units(const char* name)
{
    int index = -1;
    ReadChoice(DistanceUnits, name, index);
    return index;
}

int Format(const char* name)
{
    int index = -1;
    ReadChoice(PointFormats, name, index);
    return index;
}

GeometryResult Calc(GeometryToolKind kind, std::vector<std::string> inputs, const char* units = "m",
                    const char* format = "deg")
{
    return CalculateGeometry(ToolIndex(kind), inputs.data(), inputs.size(), Units(units), Format(format));
}

GeoPoint Pt(double lat, double lon)
{
    GeoPoint p;
    p.lat = lat;
    p.lon = lon;
    return p;
}

std::vector<std::string> Texts(const GeometryResult& r)
{
    std::vector<std::string> texts;
    for (const GeometryField& f : r.fields) texts.push_back(f.text);
    return texts;
}

TEST(GeometryTools, Table)
{
    std::set<std::string> commands, keys;
    for (const GeometryTool& tool : GeometryTools) {
        commands.insert(std::string(tool.cliName) + (tool.cliFlag ? tool.cliFlag : ""));
        keys.insert(tool.settingsKey);
        ASSERT_GE(tool.inputCount, 2u);
        ASSERT_LE(tool.inputCount, GeometryInputMax);
        for (std::size_t i = 0; i < tool.inputCount; ++i) {
            EXPECT_NE(tool.inputs[i].caption, nullptr) << tool.listText << ' ' << i;
            EXPECT_NE(tool.inputs[i].operand, nullptr) << tool.listText << ' ' << i;
        }
        for (std::size_t i = tool.inputCount; i < GeometryInputMax; ++i) {
            EXPECT_EQ(tool.inputs[i].caption, nullptr) << tool.listText << ' ' << i;
        }
    }
    EXPECT_EQ(commands.size(), GeometryToolCount);  // one command (and flag) per tool
    EXPECT_EQ(keys.size(), GeometryToolCount);
    EXPECT_EQ(ToolIndex(GeometryToolKind::Midpoint), 0);
    // The defaults name rows of the shared tables.
    EXPECT_STREQ(DistanceUnits[static_cast<std::size_t>(Units(GeometryCliUnits))].abbreviation, "m");
    EXPECT_STREQ(PointFormats[static_cast<std::size_t>(Format(GeometryCliFormat))].listText, "DD.DDDDDDDD");
    EXPECT_GE(Units(GeometryPageUnits), 0);
    EXPECT_EQ(Format(GeometryPageFormat), 0);
}

// Distances must be whole numbers and azimuths wholly angles: a typo is reported, never read
// as part of itself.
TEST(CalculateGeometry, DistancesAndAzimuthsAreReadWhole)
{
    for (const char* radius : {"12km", "1,5", "abc", "1e400", "inf", "-"}) {
        EXPECT_EQ(Calc(GeometryToolKind::Circles, {"47, 8", radius, "47, 9", "10"}).message,
                  "Radius 1: Error Parsing Distance")
            << radius;
    }
    for (const char* azimuth : {"45,5", "north", "45 30 10 20", "1.2.5", "N 45"}) {
        EXPECT_EQ(Calc(GeometryToolKind::Lines, {"47, 8", "10", "47, 9", azimuth}).message,
                  "Azimuth B: Error Parsing Angle")
            << azimuth;
    }
    // Blanks around a number, an exponent, a sign; an angle in degrees and minutes.
    const GeometryResult plain = Calc(GeometryToolKind::ReverseProjection, {"47, 8", "1200", "245 30"});
    EXPECT_EQ(Calc(GeometryToolKind::ReverseProjection, {"47, 8", " 1.2e3 ", "245.5"}).fields[0].text,
              plain.fields[0].text);
    EXPECT_EQ(Calc(GeometryToolKind::ReverseProjection, {"47, 8", "+1200", "245° 30'"}).fields[0].text,
              plain.fields[0].text);
}

// Each tool's fields, in the order and number the --tsv line has them, against the solver.
TEST(CalculateGeometry, FieldsOfEachTool)
{
    const GeometryResult mid = Calc(GeometryToolKind::Midpoint, {"N 47 00.000 E 008 00.000", "47.1, 8.1"});
    ASSERT_EQ(mid.status, CalcStatus::Succeeded);
    const Midpoint m = MidpointOf(Pt(47, 8), Pt(47.1, 8.1));
    EXPECT_EQ(Texts(mid), (std::vector<std::string>{FormatDeg(m.point), FormatFixed(m.distance, 6)}));
    EXPECT_EQ(mid.rowCount, 1u);
    EXPECT_EQ(mid.rows[0].point, FormatDeg(m.point));

    const GeometryResult lines = Calc(GeometryToolKind::Lines, {"47, 8", "45", "47, 8.01", "315"});
    ASSERT_EQ(lines.status, CalcStatus::Succeeded);
    const LineCrossing c = CrossingOfLines(Pt(47, 8), 45, Pt(47, 8.01), 315);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{FormatDeg(c.point), FormatFixed(c.distanceA, 6),
                                                      FormatFixed(c.distanceB, 6)}));
    EXPECT_EQ(lines.message, "Ahead on both lines");
    EXPECT_EQ(Calc(GeometryToolKind::Lines, {"47, 8", "225", "47, 8.01", "315"}).message,
              "Behind the start of line A");

    // Two circles: count, both points, and an empty nearest approach; with none, the halfway point.
    const GeometryResult two = Calc(GeometryToolKind::Circles, {"47, 8", "800", "47, 8.01", "800"});
    ASSERT_EQ(two.status, CalcStatus::Succeeded);
    const CircleCrossings cc = CrossingsOfCircles(Pt(47, 8), 800, Pt(47, 8.01), 800);
    EXPECT_EQ(Texts(two),
              (std::vector<std::string>{"2", FormatDeg(cc.points[0]), FormatDeg(cc.points[1]), ""}));
    const GeometryResult none = Calc(GeometryToolKind::Circles, {"47, 8", "100", "47, 8.01", "100"});
    ASSERT_EQ(none.status, CalcStatus::Succeeded);
    const CircleCrossings apart = CrossingsOfCircles(Pt(47, 8), 100, Pt(47, 8.01), 100);
    EXPECT_EQ(Texts(none), (std::vector<std::string>{"0", "", "", FormatDeg(apart.nearest)}));
    EXPECT_EQ(none.rows[0].caption, "Halfway");
    EXPECT_EQ(none.message, "The circles do not meet; halfway across the gap:");

    // A line and a circle: count, then each point with its distance, missing ones empty.
    const GeometryResult miss = Calc(GeometryToolKind::LineCircle, {"47, 8", "0", "47, 8.1", "50"});
    ASSERT_EQ(miss.status, CalcStatus::Succeeded);
    EXPECT_EQ(Texts(miss), (std::vector<std::string>{"0", "", "", "", ""}));
    const GeometryResult cut = Calc(GeometryToolKind::LineCircle, {"47, 8", "90", "47, 8.01", "200"});
    ASSERT_EQ(cut.status, CalcStatus::Succeeded);
    ASSERT_EQ(cut.fields.size(), 5u);
    EXPECT_EQ(cut.fields[0].text, "2");
    EXPECT_LT(std::stod(cut.fields[2].text), std::stod(cut.fields[4].text));

    const GeometryResult centroid = Calc(GeometryToolKind::Centroid, {"0, 179\t0, -179"});
    ASSERT_EQ(centroid.status, CalcStatus::Succeeded);
    EXPECT_EQ(Texts(centroid),
              (std::vector<std::string>{"0.00000000,-180.00000000", "0.00000000,-180.00000000"}));

    const GeometryResult reverse =
        Calc(GeometryToolKind::ReverseProjection, {"47.36, 8.54", "1.2", "245"}, "km");
    ASSERT_EQ(reverse.status, CalcStatus::Succeeded);
    EXPECT_EQ(Texts(reverse),
              (std::vector<std::string>{FormatDeg(StartOfProjection(Pt(47.36, 8.54), 1200, 245).start)}));

    // Every answer has the table's number of --tsv fields.
    const struct {
        GeometryToolKind kind;
        std::vector<std::string> inputs;
    } all[] = {
        {GeometryToolKind::Midpoint, {"47, 8", "47, 8.01"}},
        {GeometryToolKind::Centre, {"47, 8", "47.01, 8", "47, 8.01"}},
        {GeometryToolKind::Centroid, {"47, 8; 47.01, 8"}},
        {GeometryToolKind::Lines, {"47, 8", "45", "47, 8.01", "315"}},
        {GeometryToolKind::LinesThrough, {"47, 8", "47.01, 8.01", "47, 8.01", "47.01, 8"}},
        {GeometryToolKind::LineCircle, {"47, 8", "0", "47, 8.1", "50"}},
        {GeometryToolKind::LineCircle, {"47, 8", "90", "47, 8.01", "200"}},
        {GeometryToolKind::Circles, {"47, 8", "800", "47, 8.01", "800"}},
        {GeometryToolKind::Circles, {"47, 8", "100", "47, 8.01", "100"}},
        {GeometryToolKind::Trilateration, {"47, 8", "800", "47, 8.01", "800", "47.01, 8", "900"}},
        {GeometryToolKind::ReverseProjection, {"47, 8", "800", "10"}},
    };
    for (const auto& c : all) {
        const GeometryResult r = Calc(c.kind, c.inputs);
        ASSERT_EQ(r.status, CalcStatus::Succeeded) << c.inputs[0];
        EXPECT_EQ(r.fields.size(), GeometryTools[static_cast<std::size_t>(ToolIndex(c.kind))].fieldCount);
    }
}

// Distances are read and written in the chosen unit; points in the chosen notation.
TEST(CalculateGeometry, UnitsAndFormats)
{
    const std::vector<std::string> in = {"N 47 00.000 E 008 00.000", "N 47 00.000 E 008 01.000"};
    const GeometryResult metres = Calc(GeometryToolKind::Midpoint, in, "m", "dm");
    const GeometryResult km = Calc(GeometryToolKind::Midpoint, in, "km", "dms");
    ASSERT_EQ(metres.status, CalcStatus::Succeeded);
    // GeodSolve: 1267.599969287 m apart, the midpoint at 46.99999969678, 8.00833333328.
    EXPECT_EQ(metres.fields[0].text, "N 47 00.000, E 8 00.500");
    EXPECT_EQ(km.fields[0].text, "N 47 00 00.00, E 8 00 30.00");
    EXPECT_EQ(metres.fields[1].text, "1267.599969");
    EXPECT_EQ(km.fields[1].text, "1.267600");
    EXPECT_TRUE(metres.fields[1].distance);
    // A radius of 0.5 mi is 804.672 m: the circle through a point that far away.
    const GeometryResult miles = Calc(GeometryToolKind::LineCircle, {"0, 0", "90", "0, 0", "0.5"}, "mi");
    ASSERT_EQ(miles.status, CalcStatus::Succeeded);
    EXPECT_EQ(miles.fields[2].text, "0.500000");
    EXPECT_EQ(miles.fields[4].text, "-0.500000");
    // A stale unit or format index computes with row 0, as everywhere.
    const std::string t[2] = {"47, 8", "47, 8.01"};
    EXPECT_EQ(CalculateGeometry(0, t, 2, 99, 99).fields[0].text,
              FormatDegMin(MidpointOf(Pt(47, 8), Pt(47, 8.01)).point));
    EXPECT_EQ(CalculateGeometry(-5, t, 2, 4, 1).fields.size(), 2u);  // a stale tool: row 0
}

TEST(CalculateGeometry, MessagesNameTheInput)
{
    // clang-format off
    const struct {
        GeometryToolKind kind;
        std::vector<std::string> inputs;
        const char* message;
    } cases[] = {
        {GeometryToolKind::Midpoint, {"47, 8", "hello"}, "Point B: Error Parsing Coordinates"},
        {GeometryToolKind::Midpoint, {"95, 8", "47, 8"}, "Point A: Error Parsing Coordinates"},  // beyond the pole
        {GeometryToolKind::Lines, {"47, 8", "north", "47, 9", "10"}, "Azimuth A: Error Parsing Angle"},
        {GeometryToolKind::Circles, {"47, 8", "12km", "47, 9", "10"}, "Radius 1: Error Parsing Distance"},
        {GeometryToolKind::Circles, {"47, 8", "-1", "47, 9", "10"}, "Radius out of range (0 to 10000 km)"},
        {GeometryToolKind::Circles, {"47, 8", "10", "47, 8", "10"}, "The circles are the same"},
        {GeometryToolKind::Lines, {"47, 8", "10", "47, 8", "190"}, "The lines are the same or meet too flatly to fix their crossing"},
        {GeometryToolKind::LinesThrough, {"47, 8", "47, 8", "47, 9", "46, 9"}, "Two of the points coincide"},
        {GeometryToolKind::Centre, {"47, 8", "47, 8", "47, 9"}, "Two of the points coincide"},
        {GeometryToolKind::Centroid, {"47, 8"}, "A centroid needs 2 to 1000 points"},
        {GeometryToolKind::Centroid, {"47, 8; 48, 9; x"}, "Point 3: Error Parsing Coordinates"},
        // Texts the reader refuses with a reason: the reason, not a bare "Error Parsing".
        {GeometryToolKind::Midpoint, {"47, 8", "580498 850012 847837"}, "Point B: Reverse Wherigo check digits do not match: 580498 850012 847837"},
        {GeometryToolKind::Centroid, {"47, 8; 9g8f+6x"}, "Point 2: Cannot parse coords 9G8F+6X: a short Plus code needs its full form (such as 8FVC9G8F+6X)"},
        {GeometryToolKind::Centroid, {"0, 0\t0, 180"}, "The points balance out at the earth's centre: no centroid"},
        {GeometryToolKind::ReverseProjection, {"47, 8", "30000", "10"}, "Distance out of range (at most 20000 km either way)"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const GeometryResult r =
            Calc(c.kind, c.inputs, c.kind == GeometryToolKind::ReverseProjection ? "km" : "m");
        EXPECT_EQ(r.status, CalcStatus::Failed) << c.message;
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(r.fields.empty());
        EXPECT_EQ(r.rowCount, 0u);
    }
}

TEST(CalculateGeometry, EmptyInputsSkip)
{
    EXPECT_EQ(Calc(GeometryToolKind::Midpoint, {"47, 8", ""}).status, CalcStatus::Skipped);
    EXPECT_EQ(Calc(GeometryToolKind::Midpoint, {"47, 8"}).status, CalcStatus::Skipped);  // missing
    EXPECT_EQ(Calc(GeometryToolKind::Trilateration, {"1, 1", "1", "2, 2", "2", "3, 3", ""}).status,
              CalcStatus::Skipped);
    EXPECT_EQ(Calc(GeometryToolKind::Centroid, {"", " ; ", "\t"}).status, CalcStatus::Skipped);
    // The centroid reads every box, each with several points.
    const GeometryResult r = Calc(GeometryToolKind::Centroid, {"10, 20; -10, 20", "", "10, 30 ;-10,30"});
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    EXPECT_EQ(r.message, "Centroid of 4 points");
    EXPECT_EQ(r.fields[1].text, "0.00000000,25.00000000");
    // 1000 points are taken, 1001 are not.
    std::string many;
    for (int i = 0; i < 1000; ++i) many += "1, 2;";
    EXPECT_EQ(Calc(GeometryToolKind::Centroid, {many}).status, CalcStatus::Succeeded);
    EXPECT_EQ(Calc(GeometryToolKind::Centroid, {many + "3, 4"}).message, "A centroid needs 2 to 1000 points");
}

}  // namespace
}  // namespace norvane
