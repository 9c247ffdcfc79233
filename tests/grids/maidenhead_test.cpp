#include "grids/maidenhead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace norvane {
namespace {

// Published locators of published places.
TEST(Maidenhead, PublishedExamples)
{
    struct Case {
        double lat, lon;
        const char* locator;
    };
    const Case cases[] = {
        {41.714775, -72.727260, "FN31pr"},        // ARRL's W1AW, Newington CT
        {48.14666, 11.60833, "JN58td"},           // Munich, the usual worked example
        {24.18170556, 120.86603889, "PL04ke33"},  // Jacobson's lonlat2maiden example
        {-90.0, -180.0, "AA00aa00"},              // the first cell
        {90.0, 179.9999999, "RR99xx99"},          // the last: the north pole and the antimeridian
    };
    for (const Case& c : cases) {
        const std::string locator = c.locator;
        EXPECT_EQ(FormatMaidenhead(c.lat, c.lon, static_cast<int>(locator.size() / 2)), locator)
            << c.lat << ", " << c.lon;
    }
    EXPECT_EQ(FormatMaidenhead(48.14666, 11.60833, 4), "JN58td25");
    EXPECT_EQ(FormatMaidenhead(0.0, 180.0, 4), "AJ00aa00");  // 180 east is 180 west
    EXPECT_EQ(FormatMaidenhead(0.0, 180.0 + 360 * 1e6, 1), "AJ");
}

TEST(Maidenhead, NoLocatorBeyondThePolesOrForBadPairCounts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatMaidenhead(90.5, 0.0, 4), "");
    EXPECT_EQ(FormatMaidenhead(nan, 0.0, 4), "");
    EXPECT_EQ(FormatMaidenhead(0.0, std::numeric_limits<double>::infinity(), 4), "");
    EXPECT_EQ(FormatMaidenhead(0.0, 0.0, 0), "");
    EXPECT_EQ(FormatMaidenhead(0.0, 0.0, 5), "");
}

// Typed degrees and minutes exactly on an edge fall into the cell north and east of it, though
// 47 12 30 has no exact binary value: every 15-second edge of latitude and 30-second edge of
// longitude.
TEST(Maidenhead, TypedEdgesFallIntoTheCellAbove)
{
    for (int k = 0; k < 43200; ++k) {
        const double lat = -90.0 + k / 240.0;
        const double lon = -180.0 + k / 120.0;
        const std::string locator = FormatMaidenhead(lat, lon, 4);
        double readLat = 0;
        double readLon = 0;
        ASSERT_TRUE(ReadMaidenhead(locator, readLat, readLon)) << locator;
        EXPECT_NEAR(readLat, lat + 1 / 480.0, 1e-12) << locator;
        EXPECT_NEAR(readLon, lon + 1 / 240.0, 1e-12) << locator;
    }
}

// A literal version of the system: take off whole fields, squares, subsquares and extended
// squares one after another in floating point. It agrees away from the edges.
std::string SlowLocator(double lat, double lon)
{
    double x = lon + 180.0;
    double y = lat + 90.0;
    std::string text;
    const double lonSizes[] = {20.0, 2.0, 5.0 / 60, 0.5 / 60};
    const double latSizes[] = {10.0, 1.0, 2.5 / 60, 0.25 / 60};
    const char firsts[] = {'A', '0', 'a', '0'};
    for (int p = 0; p < 4; ++p) {
        const int i = static_cast<int>(std::floor(x / lonSizes[p]));
        const int j = static_cast<int>(std::floor(y / latSizes[p]));
        text += static_cast<char>(firsts[p] + i);
        text += static_cast<char>(firsts[p] + j);
        x -= i * lonSizes[p];
        y -= j * latSizes[p];
    }
    return text;
}

TEST(Maidenhead, AgreesWithTheLiteralSystemAndRoundTrips)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> latitude(-89.999, 89.999);
    std::uniform_real_distribution<double> longitude(-179.999, 179.999);
    for (int i = 0; i < 50000; ++i) {
        const double lat = latitude(random);
        const double lon = longitude(random);
        const std::string locator = FormatMaidenhead(lat, lon, 4);
        // Skip the rare point within a micrometre of an edge, where the two may round apart.
        const double fx = (lon + 180.0) * 120.0;
        const double fy = (lat + 90.0) * 240.0;
        if (std::abs(fx - std::round(fx)) > 1e-6 && std::abs(fy - std::round(fy)) > 1e-6) {
            EXPECT_EQ(locator, SlowLocator(lat, lon)) << lat << ", " << lon;
        }
        for (int pairs = 1; pairs <= 4; ++pairs) {
            const std::string shorter = FormatMaidenhead(lat, lon, pairs);
            EXPECT_EQ(shorter, locator.substr(0, 2 * pairs));
            double readLat = 0;
            double readLon = 0;
            ASSERT_TRUE(ReadMaidenhead(shorter, readLat, readLon)) << shorter;
            EXPECT_EQ(FormatMaidenhead(readLat, readLon, pairs), shorter);
        }
        double readLat = 0;
        double readLon = 0;
        ASSERT_TRUE(ReadMaidenhead(locator, readLat, readLon));
        EXPECT_LE(std::abs(readLat - lat), 1 / 480.0 + 1e-12);  // half a 15-second cell
        EXPECT_LE(std::abs(readLon - lon), 1 / 240.0 + 1e-12);
    }
}

TEST(Maidenhead, ReadsLocatorsOfOneToFourPairsInAnyCase)
{
    double lat = 0;
    double lon = 0;
    ASSERT_TRUE(ReadMaidenhead("jn58TD", lat, lon));
    EXPECT_NEAR(lat, 48.0 + 3.5 * 2.5 / 60, 1e-12);  // the centre of subsquare d
    EXPECT_NEAR(lon, 10.0 + 19.5 * 5.0 / 60, 1e-12);
    ASSERT_TRUE(ReadMaidenhead("JN", lat, lon));
    EXPECT_EQ(lat, 45.0);
    EXPECT_EQ(lon, 10.0);
    for (const char* bad : {"", "J", "JN5", "SN58", "JS58", "JN5A", "JN58ty", "JN58td3x", "JN58td3",
                            "JN58td3838", " JN58", "JN58 "}) {
        double untouched = -1;
        EXPECT_FALSE(ReadMaidenhead(bad, untouched, untouched)) << bad;
        EXPECT_EQ(untouched, -1);
    }
}

}  // namespace
}  // namespace norvane
