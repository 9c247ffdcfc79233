// The tables of choices that the pages, norvane-cli and the page calculations share.

#include "calc/choice_table.h"
#include "calc/datum_choices.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/point_formats.h"
#include "core/coord_format.h"
#include "core/geo_point.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace norvane {
namespace {

TEST(DistanceUnits, TableInListOrder)
{
    const char* abbreviations[] = {"mi", "yd", "ft", "km", "m", "nm", "nv"};
    ASSERT_EQ(DistanceUnits.size(), 7u);
    for (std::size_t i = 0; i < DistanceUnits.size(); ++i) {
        EXPECT_STREQ(DistanceUnits[i].abbreviation, abbreviations[i]) << i;
        EXPECT_STREQ(DistanceUnits[i].cliName, abbreviations[i]) << i;  // --units takes the abbreviation
        EXPECT_EQ(ChoiceAt(DistanceUnits, static_cast<int>(i)), &DistanceUnits[i]);
    }
    EXPECT_EQ(ChoiceAt(DistanceUnits, -1), nullptr);
    EXPECT_EQ(ChoiceAt(DistanceUnits, 7), nullptr);
}

// The factors are the historical values, not exact reciprocals; these catch a "corrected"
// factor, which would change every printed distance in the last digits.
TEST(DistanceUnits, FactorsConvertBothWays)
{
    EXPECT_EQ(1 / DistanceUnits[3].perMetre, 1000.0);  // 1 km typed is exactly 1000 m
    EXPECT_EQ(1 / DistanceUnits[4].perMetre, 1.0);
    EXPECT_EQ(1234.5 * DistanceUnits[4].perMetre, 1234.5);
    // A typed nautical mile is a little more than 1852 m (1852.033).
    EXPECT_GT(1 / DistanceUnits[5].perMetre, 1852.0);
    EXPECT_NEAR(1 / DistanceUnits[5].perMetre, 1852.033, 1e-3);
    EXPECT_NE(DistanceUnits[5].perMetre, 1 / 1852.0);
    EXPECT_NE(DistanceUnits[1].perMetre, 1 / 0.9144);
    EXPECT_NE(DistanceUnits[2].perMetre, 1 / 0.3048);
    EXPECT_NEAR(DistanceUnits[0].perMetre * 1609.344, 1.0, 1e-14);
    EXPECT_NEAR(DistanceUnits[1].perMetre * 0.9144, 1.0, 1e-14);
    EXPECT_NEAR(DistanceUnits[2].perMetre * 0.3048, 1.0, 1e-14);
    EXPECT_NEAR(DistanceUnits[6].perMetre * 1000 * 3.141592653589793, 1.0, 1e-15);
}

// The stored method index selects 0 Vincenty, 1 great circle, 2 rhumb line; anything else,
// the -1 of a row without a checked button included, computes by Vincenty.
TEST(GeodesicMethods, EveryIndexSelectsAMethod)
{
    EXPECT_EQ(ChoiceOrFirst(GeodesicMethods, 0).method, Vincenty);
    EXPECT_EQ(ChoiceOrFirst(GeodesicMethods, 1).method, GreatCircle);
    EXPECT_EQ(ChoiceOrFirst(GeodesicMethods, 2).method, RhumbLine);
    for (const int other : {-1, 3, 7, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(ChoiceOrFirst(GeodesicMethods, other).method, Vincenty) << other;
    }
}

TEST(PointFormats, EveryIndexSelectsAFormatter)
{
    GeoPoint point;
    point.lat = -47.123456789;
    point.lon = 8.5;
    EXPECT_EQ(ChoiceOrFirst(PointFormats, 0).write(point), FormatDegMin(point));
    EXPECT_EQ(ChoiceOrFirst(PointFormats, 1).write(point), FormatDeg(point));
    EXPECT_EQ(ChoiceOrFirst(PointFormats, 2).write(point), FormatDegMinSec(point));
    for (const int other : {-1, 3, 2147483647}) {
        EXPECT_EQ(ChoiceOrFirst(PointFormats, other).write(point), FormatDegMin(point)) << other;
    }
}

// norvane-cli reads a choice by its name or its index, nothing else.
TEST(ChoiceTable, ReadChoiceTakesANameOrAnIndex)
{
    struct Case { const char* text; bool read; int index; };
    const Case cases[] = {
        {"mi", true, 0}, {"nv", true, 6}, {"m", true, 4}, {"0", true, 0}, {"6", true, 6},
        {"006", true, 6},  // leading zeros are still digits
        {"7", false, -5}, {"-1", false, -5}, {"+1", false, -5}, {" 1", false, -5}, {"1 ", false, -5},
        {"", false, -5}, {"KM", false, -5}, {"Miles", false, -5}, {"99999999999999999999", false, -5},
    };
    for (const Case& c : cases) {
        int index = -5;
        EXPECT_EQ(ReadChoice(DistanceUnits, c.text, index), c.read) << '"' << c.text << '"';
        EXPECT_EQ(index, c.read ? c.index : -5) << '"' << c.text << '"';
    }
}

// Each table's names are distinct, and no name reads as another row's index.
TEST(ChoiceTable, NamesAreUniqueAndNeverDigits)
{
    auto check = [](const auto& table) {
        std::set<std::string> names;
        std::set<std::string> items;
        for (const auto& row : table) {
            EXPECT_TRUE(names.insert(row.cliName).second) << row.cliName;
            EXPECT_TRUE(items.insert(row.listText).second) << row.listText;
            EXPECT_FALSE(row.cliName[0] >= '0' && row.cliName[0] <= '9') << row.cliName;
        }
    };
    check(DistanceUnits);
    check(GeodesicMethods);
    check(PointFormats);
}

TEST(ChoiceTable, JoinedCliNamesForTheHelpTexts)
{
    EXPECT_EQ(JoinedCliNames(DistanceUnits, " "), "mi yd ft km m nm nv");
    EXPECT_EQ(JoinedCliNames(GeodesicMethods, ", "), "vincenty, great-circle, rhumb");
    EXPECT_EQ(JoinedCliNames(PointFormats, ", "), "dm, deg, dms");
}

TEST(DatumChoices, NamesIndexesAndStaleIndexes)
{
    ASSERT_EQ(DatumChoiceCount(), 124u);
    EXPECT_STREQ(DatumChoiceName(0), "WGS-84");
    EXPECT_STREQ(DatumChoiceName(1), "NAD27");
    EXPECT_EQ(DatumChoiceName(-1), nullptr);
    EXPECT_EQ(DatumChoiceName(124), nullptr);
    EXPECT_EQ(DatumIndexOrFirst(123), 123);
    EXPECT_EQ(DatumIndexOrFirst(124), 0);
    EXPECT_EQ(DatumIndexOrFirst(-1), 0);

    int index = -5;
    EXPECT_TRUE(ReadDatumChoice("NAD27", index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(ReadDatumChoice("123", index));
    EXPECT_EQ(index, 123);
    for (const char* bad : {"nad27", "124", "-1", "", " NAD27"}) {
        index = -5;
        EXPECT_FALSE(ReadDatumChoice(bad, index)) << bad;
        EXPECT_EQ(index, -5) << bad;
    }
}

}  // namespace
}  // namespace norvane
