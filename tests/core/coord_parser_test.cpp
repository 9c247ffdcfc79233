#include "core/coord_parser.h"
#include "core/utm.h"
#include "tests/core/literal_coord_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace norvane {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// A point whose every field differs from the default, to see that a failure writes nothing and
// a success writes only lat and lon.
GeoPoint Sentinel()
{
    GeoPoint p;
    p.lat = 12.25;
    p.lon = -7.5;
    p.datum = {6378388.0, 297.0, -87.0, -98.0, -121.0};
    p.radius = 1234.5;
    return p;
}

bool SameBits(const GeoPoint& a, const GeoPoint& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What FromUtm gives for the four numbers on a default point: ParseUtm must hand exactly these on.
GeoPoint FromUtmPoint(int zone, char band, double easting, double northing)
{
    GeoPoint p;
    EXPECT_TRUE(FromUtm(p, zone, band, easting, northing));
    return p;
}

TEST(Parse, AcceptedLatLonTexts)
{
    struct Case {
        std::string text;
        double lat;
        double lon;
    };
    const Case cases[] = {
        {"N 47\xB0 30' E 008\xB0 15'", 47.5, 8.25},
        {"N 47\xC2\xB0 30' E 008\xC2\xB0 15'", 47.5, 8.25},  // UTF-8 degree sign
        {"47 30 N 8 15 E", 47.5, 8.25},
        {"N47 W122", 47, -122},
        {"S 1 30 36 W 70 30", -1.51, -70.5},
        {"47.5, 8.25", 47.5, 8.25},
        {"-33.5, 151", -33.5, 151},
        {"S -33 E 151", 33, 151},                        // the two signs multiply
        {"N 1 30 36 20 E 8", 1.51, 8},                    // what follows the seconds is ignored
        {"N 360 E 8", 360, 8},                            // no ±90 / ±180 check
        {"N 95 0 E 200 0", 95, 200},
        {"- 30, - 30", -0.5, -0.5},                       // "-" with an empty degrees run
        {"47 30 8 30", 47.5 + 8 / 3600.0, 47.5 + 8 / 3600.0},  // both halves are the whole text
        {"47.5 30, 8", 48, 8},                            // decimal degrees followed by minutes
        {"Latitude: N 47 30.000, Longitude: E 8 15.000", 47.5, 8.25},
        {"north 47 30 west 8 15", 47.5, -8.25},
        {"NS 1, EW 2", -1, -2},                          // any "S" or "W" makes the sign negative
        {"1 2.3.4 5.6.7, 0", 1 + 2.3 / 60 + 5.6 / 3600, 0},  // each run reads its leading number
        {"N4N7 1, W 5", 47.0 + 1 / 60.0, -5},             // N/S removed wherever they stand
    };
    for (const Case& c : cases) {
        GeoPoint p = Sentinel();
        ASSERT_TRUE(Parse(p, c.text)) << c.text;
        EXPECT_NEAR(p.lat, c.lat, 1e-12) << c.text;
        EXPECT_NEAR(p.lon, c.lon, 1e-12) << c.text;
        GeoPoint rest = Sentinel();
        rest.lat = p.lat;
        rest.lon = p.lon;
        EXPECT_TRUE(SameBits(p, rest)) << "only lat and lon may change: " << c.text;
    }
}

TEST(Parse, RejectedTextsLeaveThePointUnchanged)
{
    const std::string texts[] = {
        "47.5 -8.25",                   // no separator; after 47.5 comes "-"
        "31 N 500000 0",                // blank between zone and band; 500000 is above 360
        "N 47 60 E 8 0",                // minutes 60
        "N 47 30 70 E 8 0",             // seconds 70
        "N 361 E 8",
        "N 360.0000001 E 8",
        "47 30 N",                      // empty longitude half
        "N 47.5 E 8,5",                 // the comma splits after the 8
        "N 47 12.5 W 122 30.0 extra",
        "hello",
        "",
        "   ",
        "LALATT",
        "N 47 E",
        "N 47 30 59.9999999 E 8 0 60",  // seconds 60 on the longitude
        "N 47 59.99 60, E 1",
        "N 47 -30 E 8",                 // a "-" after the degrees
        "N 1e5 E 8",
        "N 47 .5 E 8",                  // a minutes field must start with a digit
        "N 1" + std::string(400, '0') + " E 8",  // infinite degrees
    };
    for (const std::string& text : texts) {
        GeoPoint p = Sentinel();
        EXPECT_FALSE(Parse(p, text)) << text;
        EXPECT_TRUE(SameBits(p, Sentinel())) << text;
    }
}

TEST(ParseLatLon, HalvesAreNormalisedAndSignedByTheirLetters)
{
    GeoPoint p = Sentinel();
    ASSERT_TRUE(ParseLatLon(p, "  s 12 30 ", "west 3"));
    EXPECT_EQ(p.lat, -12.5);
    EXPECT_EQ(p.lon, -3);
    // The latitude letters are not removed from the longitude half and vice versa.
    p = Sentinel();
    EXPECT_FALSE(ParseLatLon(p, "E 12", "3"));
    EXPECT_FALSE(ParseLatLon(p, "12", "N 3"));
    EXPECT_FALSE(ParseLatLon(p, "12", ""));
    EXPECT_TRUE(SameBits(p, Sentinel()));
}

TEST(ParseUtm, DigitRunsAndBandAreHandedToFromUtm)
{
    struct Case {
        std::string text;
        int zone;
        char band;
        double easting;
        double northing;
    };
    const std::string digits400 = "9" + std::string(399, '0');
    const Case cases[] = {
        {"31N 500000 0", 31, 'N', 500000, 0},
        {"31n E 500000 N 0", 31, 'N', 500000, 0},              // the system's own output, lower case
        {"32U 1 2", 32, 'U', 1, 2},
        {"32U1 2", 32, 'U', 1, 2},
        {"007C 0012 0034", 7, 'C', 12, 34},                    // leading zeros everywhere
        {"31N 500000.75 0", 31, 'N', 500000, 75},              // a point ends the easting
        {"31N 500000 4200000 and more 7", 31, 'N', 500000, 4200000},
        {"47N 8 30E", 47, 'N', 8, 30},
        {"0M 500000 10000000", 0, 'M', 500000, 10000000},
        {"2147483647X 1 1", INT_MAX, 'X', 1, 1},
        {"2147483648X 1 1", INT_MAX, 'X', 1, 1},               // saturates like strtol
        {"99999999999C 1 1", INT_MAX, 'C', 1, 1},
        {std::string(300, '9') + "C 1 1", INT_MAX, 'C', 1, 1},
        {"31N " + digits400 + " " + digits400, 31, 'N', Inf, Inf},
        {"31N " + std::string(400, '0') + "5 7", 31, 'N', 5, 7},
        {"31S 500000 4000000", 31, 'S', 500000, 4000000},      // S is a band here, not south
    };
    for (const Case& c : cases) {
        GeoPoint p;
        ASSERT_TRUE(ParseUtm(p, c.text)) << c.text;
        GeoPoint expected = FromUtmPoint(c.zone, c.band, c.easting, c.northing);
        EXPECT_TRUE(SameBits(p, expected) || (std::isnan(p.lat) && std::isnan(expected.lat)))
            << c.text << " gave " << p.lat << ", " << p.lon;
        // Parse takes the same road, UTM first.
        GeoPoint viaParse;
        ASSERT_TRUE(Parse(viaParse, c.text)) << c.text;
        EXPECT_TRUE(SameBits(viaParse, p) || (std::isnan(p.lat) && std::isnan(viaParse.lat))) << c.text;
    }
}

TEST(ParseUtm, ReadsOnThePointsOwnEllipsoid)
{
    GeoPoint p = Sentinel();
    ASSERT_TRUE(Parse(p, "31N 600000 5000000"));
    GeoPoint expected = Sentinel();
    ASSERT_TRUE(FromUtm(expected, 31, 'N', 600000, 5000000));
    EXPECT_TRUE(SameBits(p, expected));
    GeoPoint wgs84;
    ASSERT_TRUE(Parse(wgs84, "31N 600000 5000000"));
    EXPECT_NE(wgs84.lat, p.lat);
}

TEST(ParseUtm, AcceptedExamplesLandWhereExpected)
{
    GeoPoint p;
    ASSERT_TRUE(Parse(p, "31N 500000 0"));
    EXPECT_NEAR(p.lat, 0, 1e-9);
    EXPECT_NEAR(p.lon, 3, 1e-9);
    ASSERT_TRUE(Parse(p, "31n E 500000 N 0"));
    EXPECT_NEAR(p.lat, 0, 1e-9);
    EXPECT_NEAR(p.lon, 3, 1e-9);
    // Zone 47 band N, easting 8 m: just north of the equator, far west of 99 E.
    ASSERT_TRUE(Parse(p, "47N 8 30E"));
    EXPECT_GT(p.lat, 0);
    EXPECT_LT(p.lat, 0.01);
    EXPECT_NEAR(p.lon, 99 - 4.5, 0.1);
}

TEST(ParseUtm, RejectedTexts)
{
    const std::string texts[] = {
        "",
        "N31 500000 0",        // must begin with a digit
        "31 N 500000 0",       // the band directly after the zone digits
        "31",
        "31N",                 // no digit after the band
        "31N E N",
        "31N 500000",          // nothing after the easting
        "31N 500000   ",       // trailing blanks are trimmed first
        "31N 500000 E",        // no digit after the easting
        "31I 500000 0",        // I, O, A, B, Y, Z are not band letters
        "31O 500000 0",
        "31A 500000 0",
        "31Z 500000 0",
        "-31N 500000 0",
        "31.5N 500000 0",
    };
    for (const std::string& text : texts) {
        GeoPoint p = Sentinel();
        EXPECT_FALSE(ParseUtm(p, text)) << text;
        EXPECT_TRUE(SameBits(p, Sentinel())) << text;
    }
}

TEST(ParseAngle, Values)
{
    struct Case {
        std::string text;
        double degrees;
    };
    const Case cases[] = {
        {"45 30", 45.5},
        {"-1 30 36", -1.51},         // the sign covers minutes and seconds
        {"  7.5  ", 7.5},
        {"7.5\xC2\xB0", 7.5},
        {"1.2.5", 1.2},              // the longest leading decimal number
        {"5.", 5},
        {"+5", 5},                   // "+" is a blank like any other sign
        {"0.5.", 0.5},
        {"-", 0},                    // empty run
        {"-.", 0},                   // lone point
        {"-..5", 0},                 // a second point ends the number at once
        {"- 30", -0.5},
        {"-. 30", -0.5},
        {"360", 360},
        {"0 59.9999 59.9999", 59.9999 / 60 + 59.9999 / 3600},
        {"1 2 3 4", 1 + 2 / 60.0 + 3 / 3600.0},
        {"1 2 3X", 1 + 2 / 60.0 + 3 / 3600.0},  // whatever follows the seconds is ignored
        {"1 2 3,4", 1 + 2 / 60.0 + 3 / 3600.0},
        {"000047 000030", 47.5},
        {"0." + std::string(400, '0') + "1", 0},  // too small for a double reads as 0
        {"2 " + std::string(300, '0') + "30", 2.5},
        {"Latitude 12", 12},          // normalised first
    };
    for (const Case& c : cases) {
        double degrees = -999;
        ASSERT_TRUE(ParseAngle(c.text, degrees)) << c.text;
        EXPECT_NEAR(degrees, c.degrees, 1e-12) << c.text;
    }
    double degrees = 1;
    ASSERT_TRUE(ParseAngle("-", degrees));
    EXPECT_TRUE(std::signbit(degrees));  // minus zero, as -1 times 0
}

TEST(ParseAngle, FailuresSetZeroOnlyWhenTheTextDoesNotStartWithANumber)
{
    struct Case {
        std::string text;
        bool setsZero;
    };
    const Case cases[] = {
        {"", true},
        {"  ", true},
        {"N 45", true},
        {".5", true},                 // a point is neither a digit nor "-"
        {"1 .5", false},              // minutes must start with a digit
        {"\xB0", true},
        {"45,5", false},              // a comma after the degrees
        {"361", false},
        {"360.0001", false},
        {"1" + std::string(400, '0'), false},
        {"45 60", false},
        {"45 59 60", false},
        {"45 59.99999 60", false},
        {"45 A", false},
        {"45 30 -1", false},
        {"45 30 .1", false},
        {"45-30", false},
        {"--5", false},               // empty degrees run, then "-" is not a digit
        {"1 " + std::string(400, '9'), false},  // infinite minutes
    };
    for (const Case& c : cases) {
        double degrees = 77;
        EXPECT_FALSE(ParseAngle(c.text, degrees)) << c.text;
        EXPECT_EQ(degrees, c.setsZero ? 0.0 : 77.0) << c.text;
    }
}

// The parser written from its description on top of the literal normal form, reading numbers
// with strtol and strtod, as an independent check of the run reading and the step order. The
// tests run in the "C" locale.
bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

bool OracleAngle(std::string text, double& degrees)
{
    LiteralNormalize(text);
    if (text.empty() || !(IsDigitChar(text[0]) || text[0] == '-')) {
        degrees = 0;
        return false;
    }
    size_t pos = 0;
    double sign = 1;
    if (text[0] == '-') {
        sign = -1;
        pos = 1;
    }
    auto readRun = [&](double& value) {
        size_t end = pos;
        while (end < text.size() && (IsDigitChar(text[end]) || text[end] == '.')) ++end;
        value = std::strtod(text.substr(pos, end - pos).c_str(), nullptr);
        pos = end;
    };
    double value = 0;
    readRun(value);
    if (value > 360) return false;
    for (int field = 0; field < 2; ++field) {  // minutes, then seconds
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos == text.size()) break;
        if (!IsDigitChar(text[pos])) return false;
        double part = 0;
        readRun(part);
        if (!(part >= 0 && part < 60)) return false;
        value = part / (field == 0 ? 60.0 : 3600.0) + value;
    }
    degrees = sign * value;
    return true;
}

bool OracleHalf(std::string half, const char* positive, const char* negative, double& degrees)
{
    LiteralNormalize(half);
    double sign = 1;
    if (half.find(positive) != std::string::npos) LiteralReplaceAll(half, positive, "");
    if (half.find(negative) != std::string::npos) {
        sign = -1;
        LiteralReplaceAll(half, negative, "");
    }
    while (!half.empty() && half[0] == ' ') half.erase(0, 1);
    double value = 0;
    if (!OracleAngle(half, value)) return false;
    degrees = sign * value;
    return true;
}

bool OracleParse(GeoPoint& point, const std::string& text)
{
    std::string normal = text;
    LiteralNormalize(normal);
    if (!normal.empty() && IsDigitChar(normal[0])) {
        char* end = nullptr;
        long zone = std::strtol(normal.c_str(), &end, 10);
        if (zone > INT_MAX) zone = INT_MAX;
        size_t pos = static_cast<size_t>(end - normal.c_str());
        const char band = pos < normal.size() ? normal[pos] : '\0';
        if (band != '\0' && std::strchr(UtmBandLetters, band) != nullptr) {
            auto digitRun = [&](double& value) {
                while (pos < normal.size() && !IsDigitChar(normal[pos])) ++pos;
                if (pos == normal.size()) return false;
                size_t runEnd = pos;
                while (runEnd < normal.size() && IsDigitChar(normal[runEnd])) ++runEnd;
                value = std::strtod(normal.substr(pos, runEnd - pos).c_str(), nullptr);
                pos = runEnd;
                return true;
            };
            ++pos;
            double easting = 0;
            double northing = 0;
            if (digitRun(easting) && pos < normal.size() && digitRun(northing) &&
                FromUtm(point, static_cast<int>(zone), band, easting, northing)) {
                return true;
            }
        }
    }
    std::string lat;
    std::string lon;
    LiteralSplit(normal, lat, lon);
    double latDegrees = 0;
    double lonDegrees = 0;
    if (!OracleHalf(lat, "N", "S", latDegrees) || !OracleHalf(lon, "E", "W", lonDegrees)) return false;
    point.lat = latDegrees;
    point.lon = lonDegrees;
    return true;
}

TEST(ParseAngle, MatchesAStrtodReadingOnRandomTexts)
{
    std::mt19937 rng(99);
    const char alphabet[] = "0123456789012345678901234567890123456789....    --X,\t+'n";
    std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 2);
    std::uniform_int_distribution<size_t> length(0, 16);
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        const size_t n = length(rng);
        for (size_t k = 0; k < n; ++k) text += alphabet[pick(rng)];
        double expected = 55;
        double actual = 55;
        const bool expectedOk = OracleAngle(text, expected);
        ASSERT_EQ(ParseAngle(text, actual), expectedOk) << "'" << text << "'";
        ASSERT_TRUE(actual == expected && std::signbit(actual) == std::signbit(expected))
            << "'" << text << "': " << actual << " vs " << expected;
    }
}

}  // namespace
}  // namespace norvane

namespace norvane {
namespace {

bool SameResult(const GeoPoint& a, const GeoPoint& b)
{
    return SameBits(a, b) || (std::isnan(a.lat) && std::isnan(b.lat) && std::isnan(a.lon) == std::isnan(b.lon));
}

// Coordinate-like texts: numbers, hemisphere letters and words, band letters, separators.
TEST(Parse, MatchesTheDescriptionOnRandomTexts)
{
    static const std::string pieces[] = {
        "0", "1", "2", "3", "4", "5", "7", "9", "00", "30", "59", "60", "360", "361", "500000",
        " ", " ", " ", " ", ".", ".", "-", ",", "N", "S", "E", "W", "C", "U", "X", "Z", "I", "n", "e", "s", "w",
        "NORTH", "SOUTH", "EAST", "WEST", "LAT", "LON", "ORTH", "\xC2\xB0", "'", "+", "\t", "99999999999"};
    std::mt19937 rng(31);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<size_t> count(0, 14);
    int accepted = 0;
    for (int i = 0; i < 60000; ++i) {
        std::string text;
        for (size_t k = count(rng); k > 0; --k) text += pieces[piece(rng)];
        GeoPoint expected = Sentinel();
        const bool expectedOk = OracleParse(expected, text);
        GeoPoint actual = Sentinel();
        ASSERT_EQ(Parse(actual, text), expectedOk) << "'" << text << "'";
        ASSERT_TRUE(SameResult(actual, expected))
            << "'" << text << "': " << actual.lat << ", " << actual.lon << " vs " << expected.lat << ", "
            << expected.lon;
        accepted += expectedOk;
    }
    EXPECT_GT(accepted, 5000);  // the generator must reach the success paths
}

}  // namespace
}  // namespace norvane
