// The Find page's calculation: list lines, status line, --tsv lines, details and the stored text.

#include "calc/find_calc.h"
#include "calc/point_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace norvane {
namespace {

const char* const Text =
    "Header\tN 52° 25,111 E 009° 39,111\n"
    "Final: N 53 08.(850-2*X)\n  E 9 5[Y+1].[Z*3]00, Owner GC12345";

// GC12345's number by the published scheme, worked by hand: five digits past GCFFFF are base 31
// in "0123456789ABCDEFGHJKMNPQRTVWXYZ", less 411120 (so that GCG000 follows GCFFFF = 65535):
// 1*31^4 + 2*31^3 + 3*31^2 + 4*31 + 5 - 411120 = 986115 - 411120.
constexpr const char* Gc12345Number = "574995";

TEST(FindCalc, ListLinesAndStatusLine)
{
    const FindCalcResult result = CalculateFind(Text);
    ASSERT_EQ(result.status, CalcStatus::Succeeded);
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_EQ(result.lines[0], "1  coordinate  N 52° 25,111 E 009° 39,111  →  N 52 25.111, E 9 39.111");
    // A line break inside the formula is a blank on its one line.
    EXPECT_EQ(result.lines[1], "2  formula  N 53 08.(850-2*X)   E 9 5[Y+1].[Z*3]00  →  X Y Z");
    EXPECT_EQ(result.lines[2], std::string("3  waypoint  GC12345  →  ") + Gc12345Number);
    EXPECT_EQ(result.statusLine, "1 coordinate, 1 formula, 1 waypoint");

    EXPECT_EQ(CalculateFind("N 1 E 2 and N 3 E 4 and prose").statusLine,
              "2 coordinates, 0 formulas, 0 waypoints");
    const FindCalcResult none = CalculateFind("nothing here, 3 km, 5 minutes");
    EXPECT_EQ(none.status, CalcStatus::Succeeded);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(none.statusLine, "0 coordinates, 0 formulas, 0 waypoints");
    EXPECT_EQ(CalculateFind(" \n\t ").status, CalcStatus::Skipped);
}

TEST(FindCalc, TsvFieldsInTheChosenFormat)
{
    const FindCalcResult result = CalculateFind(Text);
    ASSERT_EQ(result.findings.size(), 3u);
    const auto deg = PointFormats[1].write;
    EXPECT_EQ(FindingTsv(result.findings[0], deg),
              "1\t8\tcoordinate\tN 52° 25,111 E 009° 39,111\t52.41851667,9.65185000");
    EXPECT_EQ(FindingTsv(result.findings[1], deg),
              "2\t8\tformula\tN 53 08.(850-2*X)   E 9 5[Y+1].[Z*3]00\tX Y Z");
    EXPECT_EQ(FindingTsv(result.findings[2], deg), std::string("3\t29\twaypoint\tGC12345\t") + Gc12345Number);
}

TEST(FindCalc, DetailsAsCoordConversionWritesThem)
{
    const FindCalcResult result = CalculateFind("N 47° 22.500 E 8° 32.700 GC12345");
    ASSERT_EQ(result.findings.size(), 2u);
    const FindingDetails details = DetailsOf(result.findings[0]);
    EXPECT_EQ(details.deg, "47.37500000,8.54500000");
    EXPECT_EQ(details.degMin, "N 47 22.500, E 8 32.700");
    EXPECT_EQ(details.degMinSec, "N 47 22 30.00, E 8 32 42.00");
    EXPECT_EQ(details.utm, "32T E 465651 N 5246938");
    EXPECT_EQ(DetailsOf(result.findings[1]).deg, "");
}

TEST(FindCalc, StoredTextKeepsWholeCharacters)
{
    EXPECT_EQ(StoredFindText("short"), "short");
    std::string longText(FindStoredTextLimit - 1, 'a');
    longText += "\xC3\xBC tail";  // ü straddles the limit
    const std::string stored = StoredFindText(longText);
    EXPECT_EQ(stored.size(), FindStoredTextLimit - 1);
}

}  // namespace
}  // namespace norvane
