// Texts the reader once turned into a point nobody meant, without an error: each now refused or
// read as meant. The comment on each row says what it gave before.

#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "core/utm.h"
#include "tests/core/geo_point_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace norvane {
namespace {

using testing::SameBits;
using testing::Sentinel;

TEST(Misreadings, RefusedTextsLeaveThePointUnchanged)
{
    // clang-format off
    const std::string texts[] = {
        // No separator: the whole text was read as both angles.
        "47.375 8.545",                   // was 47.5174, 47.5174
        "47 30 8 30",                     // was 47.5022, 47.5022
        "-33.5 151",                      // was refused already ("-" after 33.5); still is
        // Latitudes beyond a pole.
        "N 95 00.000 E 8",                // was 95, 8
        "S 90 0.1 E 8",                   // was -90.0017, 8
        "91, 8",                          // was 91, 8
        "-360, 0",                        // was -360, 0
        // A number left unread.
        "N 1 30 36 20 E 8",               // was 1.51, 8: the 20 ignored
        "N 053 33.1 2 3, E 8",            // was 53.5517, 8: the 3 ignored
        "52 12 30 .15 S, 20 12 30 E",     // was -52.2083, 20.2083: the .15 ignored
        "N52 12 30,15, E20 12 30,15",     // was 52.2083, 15.3367
        "N 49\xC2\xB0 56, 031 E 8\xC2\xB0 38.564",  // was 49.9333, 31.1440
        "N 47 30, 8 E 30",                // was 47.5, 8.5
        // UTM metres that give no point or one beyond a pole.
        "31N 500000 99999999",            // was latitude 896.8
        "31N 1" + std::string(400, '0') + " 0",  // was NaN, NaN
    };
    // clang-format on
    for (const std::string& text : texts) {
        GeoPoint p = Sentinel();
        EXPECT_FALSE(Parse(p, text)) << text;
        EXPECT_TRUE(SameBits(p, Sentinel())) << text;
        std::string normal = text;
        EXPECT_FALSE(NormalizeAndParse(p, normal)) << text;
    }
}

TEST(Misreadings, ReadAsMeant)
{
    const GeoPoint utm = [] {
        GeoPoint p = Sentinel();  // read on the point's own ellipsoid, as below
        EXPECT_TRUE(FromUtm(p, 54, 'S', 293848.4, 3915114.5));
        return p;
    }();
    struct Case {
        const char* text;
        double lat;
        double lon;
    };
    // clang-format off
    const Case cases[] = {
        // A digit directly before the E or W stays in the latitude.
        {"N47E8", 47, 8},                           // was 4, 8
        {"N47 22.5E8 32.7", 47.375, 8.545},         // was 47.3667, 8.545
        {"S1W2", -1, -2},                           // was refused (the 1 was lost)
        // Decimals of UTM metres belong to their number.
        {"54S E 293848.4 N 3915114.5", utm.lat, utm.lon},  // was 293848 m E, 4 m N: on the equator
        // Unchanged neighbours of the refused texts.
        {"N 90 E 8", 90, 8},
        {"-90, 360", -90, 360},
        {"N 1 30 36 X E 8", 1.51, 8},
        {"47 30 N 8 30 E", 47.5, 8.5},
        {"N 47 30, E 8 30", 47.5, 8.5},
        {"N47 E8", 47, 8},
    };
    // clang-format on
    for (const Case& c : cases) {
        GeoPoint p = Sentinel();
        ASSERT_TRUE(Parse(p, c.text)) << c.text;
        EXPECT_NEAR(p.lat, c.lat, 1e-12) << c.text;
        EXPECT_NEAR(p.lon, c.lon, 1e-12) << c.text;
    }
    // The documented example keeps its reading: zone 47, band N, 8 m east, 30 m north.
    GeoPoint p;
    GeoPoint expected;
    ASSERT_TRUE(Parse(p, "47N 8 30E"));
    ASSERT_TRUE(FromUtm(expected, 47, 'N', 8, 30));
    EXPECT_TRUE(SameBits(p, expected));
}

// The checksums' split now counts the digit before the E.
TEST(Misreadings, SplitKeepsTheDigitBeforeTheLongitudeLetter)
{
    std::string text = "N47E8";
    std::string lat;
    std::string lon;
    SplitLatLon(text, lat, lon);
    EXPECT_EQ(lat, "N47");  // was N4
    EXPECT_EQ(lon, "E8");
}

}  // namespace
}  // namespace norvane
