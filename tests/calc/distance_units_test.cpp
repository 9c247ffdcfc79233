#include "calc/distance_units.h"

#include <cstring>

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(DistanceUnits, TableInListOrder)
{
    const char* abbreviations[] = {"mi", "yd", "ft", "km", "m", "nm", "nv"};
    ASSERT_EQ(DistanceUnits.size(), 7u);
    for (std::size_t i = 0; i < DistanceUnits.size(); ++i) {
        EXPECT_STREQ(DistanceUnits[i].abbreviation, abbreviations[i]) << i;
        EXPECT_EQ(DistanceUnitAt(static_cast<int>(i)), &DistanceUnits[i]);
    }
    EXPECT_EQ(DistanceUnitAt(-1), nullptr);
    EXPECT_EQ(DistanceUnitAt(7), nullptr);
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

}  // namespace
}  // namespace norvane
