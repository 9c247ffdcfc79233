#include "grids/geohash.h"

#include <GeographicLib/Geohash.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace norvane {
namespace {

// The published example of the system (Niemeyer's, used by GeographicLib's documentation) and
// the short one of the usual description, both ways.
TEST(Geohash, PublishedExamplesBothWays)
{
    EXPECT_EQ(FormatGeohash(57.64911, 10.40744, 11), "u4pruydqqvj");
    EXPECT_EQ(FormatGeohash(57.64911, 10.40744, 10), "u4pruydqqv");
    double lat = 0;
    double lon = 0;
    ASSERT_TRUE(ReadGeohash("u4pruydqqvj", lat, lon));
    EXPECT_NEAR(lat, 57.64911, 1e-5);
    EXPECT_NEAR(lon, 10.40744, 1e-5);
    ASSERT_TRUE(ReadGeohash("EZS42", lat, lon));  // any case
    EXPECT_NEAR(lat, 42.6, 0.03);
    EXPECT_NEAR(lon, -5.6, 0.03);
    EXPECT_EQ(FormatGeohash(lat, lon, 5), "ezs42");
}

TEST(Geohash, EdgesPolesAndRefusals)
{
    EXPECT_EQ(FormatGeohash(90.0, 180.0, 10), FormatGeohash(90.0, -180.0, 10));
    EXPECT_EQ(FormatGeohash(-90.0, -180.0, 4), "0000");
    EXPECT_EQ(FormatGeohash(90.0, 179.999999999, 4), "zzzz");
    EXPECT_EQ(FormatGeohash(47.0, 8.0 + 360.0 * 1e6, 10), FormatGeohash(47.0, 8.0, 10));
    EXPECT_EQ(FormatGeohash(90.5, 0.0, 10), "");
    EXPECT_EQ(FormatGeohash(std::numeric_limits<double>::quiet_NaN(), 0.0, 10), "");
    EXPECT_EQ(FormatGeohash(0.0, 0.0, 0), "");
    EXPECT_EQ(FormatGeohash(0.0, 0.0, 19), "");
    for (const char* bad :
         {"", "u4pa", "u4pi", "u4pl", "u4po", "u4p ", "inv", "nan", "u4pruydqqvju4pruydq"}) {
        double untouched = -1;
        EXPECT_FALSE(ReadGeohash(bad, untouched, untouched)) << bad;
        EXPECT_EQ(untouched, -1);
    }
}

// Forward and back: the centre read lies within half a cell of the point and writes the same
// geohash; the digits are GeographicLib's.
TEST(Geohash, RoundTrips)
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> latitude(-90.0, 90.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    for (int i = 0; i < 20000; ++i) {
        const double lat = latitude(random);
        const double lon = longitude(random);
        const std::string geohash = FormatGeohash(lat, lon, 10);
        ASSERT_EQ(geohash.size(), 10u);
        double readLat = 0;
        double readLon = 0;
        ASSERT_TRUE(ReadGeohash(geohash, readLat, readLon)) << geohash;
        EXPECT_LE(std::abs(readLat - lat), GeographicLib::Geohash::LatitudeResolution(10) / 2);
        EXPECT_LE(std::abs(readLon - lon), GeographicLib::Geohash::LongitudeResolution(10) / 2);
        EXPECT_EQ(FormatGeohash(readLat, readLon, 10), geohash);
    }
}

}  // namespace
}  // namespace norvane
