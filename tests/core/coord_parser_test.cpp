#include "core/coord_parser.h"
#include "core/utm.h"
#include "tests/core/geo_point_test_support.h"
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

// A point whose every field differs from the default, to see that a failure writes nothing and
// a success writes only lat and lon.
using testing::SameBits;
using testing::Sentinel;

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
    // clang-format off
    const Case cases[] = {
        {"N 47\xB0 30' E 008\xB0 15'", 47.5, 8.25},
        {"N 47\xC2\xB0 30' E 008\xC2\xB0 15'", 47.5, 8.25},  // UTF-8 degree sign
        {"47 30 N 8 15 E", 47.5, 8.25},
        {"N47 W122", 47, -122},
        {"S 1 30 36 W 70 30", -1.51, -70.5},
        {"47.5, 8.25", 47.5, 8.25},
        {"-33.5, 151", -33.5, 151},
        {"S -33 E 151", 33, 151},                        // the two signs multiply
        {"N 1 30 36 X E 8", 1.51, 8},                     // a letter after the seconds is ignored
        {"N 90 E 360", 90, 360},                          // longitudes have no ±180 check
        {"S 90 0 E 200 0", -90, 200},
        {"- 30, - 30", -0.5, -0.5},                       // "-" with an empty degrees run
        {"47.5 30, 8", 48, 8},                            // decimal degrees followed by minutes
        {"Latitude: N 47 30.000, Longitude: E 8 15.000", 47.5, 8.25},
        {"north 47 30 west 8 15", 47.5, -8.25},
        {"NS 1, EW 2", -1, -2},                          // any "S" or "W" makes the sign negative
        {"1 2.3.4 5.6.7, 0", 1 + 2.3 / 60 + 5.6 / 3600, 0},  // each run reads its leading number
        {"N4N7 1, W 5", 47.0 + 1 / 60.0, -5},             // N/S removed wherever they stand
    };
    // clang-format on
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
        "47.5 -8.25",  // no separator; after 47.5 comes "-"
        "47 30 8 30",  // no separator: nothing tells where the latitude ends
        "47.375 8.545",
        "N 95 0 E 200 0",    // beyond the pole
        "N 1 30 36 20 E 8",  // a number after the seconds
        "31 N 500000 0",     // blank between zone and band; 500000 is above 360
        "N 47 60 E 8 0",     // minutes 60
        "N 47 30 70 E 8 0",  // seconds 70
        "N 361 E 8",
        "N 360.0000001 E 8",
        "47 30 N",       // empty longitude half
        "N 47.5 E 8,5",  // the comma splits after the 8
        "N 47 12.5 W 122 30.0 extra",
        "hello",
        "",
        "   ",
        "LALATT",
        "N 47 E",
        "N 47 30 59.9999999 E 8 0 60",  // seconds 60 on the longitude
        "N 47 59.99 60, E 1",
        "N 47 -30 E 8",  // a "-" after the degrees
        "N 1e5 E 8",
        "N 47 .5 E 8",                           // a minutes field must start with a digit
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
    // clang-format off
    const Case cases[] = {
        {"31N 500000 0", 31, 'N', 500000, 0},
        {"31n E 500000 N 0", 31, 'N', 500000, 0},              // the system's own output, lower case
        {"32U 1 2", 32, 'U', 1, 2},
        {"32U1 2", 32, 'U', 1, 2},
        {"007C 0012 09000034", 7, 'C', 12, 9000034},           // leading zeros everywhere
        {"31N 500000.75 0", 31, 'N', 500000.75, 0},            // decimals belong to the easting
        {"31N 500000. 7", 31, 'N', 500000, 7},                 // a point without decimals ends it
        {"31N 500000 4200000.5.7 9", 31, 'N', 500000, 4200000.5},
        {"31N 500000 4200000 and more 7", 31, 'N', 500000, 4200000},
        {"47N 8 30E", 47, 'N', 8, 30},
        {"0M 500000 10000000", 0, 'M', 500000, 10000000},
        {"2147483647X 1 1", INT_MAX, 'X', 1, 1},
        {"2147483648X 1 1", INT_MAX, 'X', 1, 1},               // saturates like strtol
        {"99999999999C 1 9000000", INT_MAX, 'C', 1, 9000000},
        {std::string(300, '9') + "C 1 9000000", INT_MAX, 'C', 1, 9000000},
        {"31N " + std::string(400, '0') + "5 7", 31, 'N', 5, 7},
        {"31S 500000 4000000", 31, 'S', 500000, 4000000},      // S is a band here, not south
    };
    // clang-format on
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
        "N31 500000 0",   // must begin with a digit
        "31 N 500000 0",  // the band directly after the zone digits
        "31",
        "31N",  // no digit after the band
        "31N E N",
        "31N 500000",     // nothing after the easting
        "31N 500000   ",  // trailing blanks are trimmed first
        "31N 500000 E",   // no digit after the easting
        "31I 500000 0",   // I, O, A, B, Y, Z are not band letters
        "31O 500000 0",
        "31A 500000 0",
        "31Z 500000 0",
        "-31N 500000 0",
        "31.5N 500000 0",
        "31N 1" + std::string(399, '0') + " 1" + std::string(399, '0'),  // infinite metres: no point
        "31N 500000 99999999",                                           // beyond the pole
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
    // clang-format off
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
    // clang-format on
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
    // clang-format off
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
    // clang-format on
    for (const Case& c : cases) {
        double degrees = 77;
        EXPECT_FALSE(ParseAngle(c.text, degrees)) << c.text;
        EXPECT_EQ(degrees, c.setsZero ? 0.0 : 77.0) << c.text;
    }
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
        const bool expectedOk = LiteralParseAngle(text, expected);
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
    return SameBits(a, b) ||
           (std::isnan(a.lat) && std::isnan(b.lat) && std::isnan(a.lon) == std::isnan(b.lon));
}

bool SameAngle(double a, double b)
{
    return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
}

std::string Shown(const GeoPoint& p)
{
    return std::to_string(p.lat) + ", " + std::to_string(p.lon);
}

struct Tally {
    int accepted = 0;      // texts Parse accepts
    int renormalised = 0;  // texts whose normal form changes when normalised again
};

// Every entry point against the literal reader on one text, and the pages' reading: the text
// normalised, then parsed.
void CompareWithLiteralReader(const std::string& text, size_t cut, Tally& tally)
{
    SCOPED_TRACE("'" + text + "'");
    GeoPoint expected = Sentinel();
    const bool expectedOk = LiteralParse(expected, text);
    GeoPoint actual = Sentinel();
    ASSERT_EQ(Parse(actual, text), expectedOk);
    ASSERT_TRUE(SameResult(actual, expected)) << Shown(actual) << " vs " << Shown(expected);
    tally.accepted += expectedOk;

    std::string expectedText = text;
    LiteralNormalize(expectedText);
    std::string twice = expectedText;
    LiteralNormalize(twice);
    tally.renormalised += twice != expectedText;
    expected = Sentinel();
    const bool expectedPageOk = LiteralParse(expected, expectedText);
    actual = Sentinel();
    std::string actualText = text;
    ASSERT_EQ(NormalizeAndParse(actual, actualText), expectedPageOk) << "as the pages read it";
    ASSERT_EQ(actualText, expectedText);
    ASSERT_TRUE(SameResult(actual, expected))
        << "as the pages read it: " << Shown(actual) << " vs " << Shown(expected);

    expected = Sentinel();
    actual = Sentinel();
    ASSERT_EQ(ParseUtm(actual, text), LiteralParseUtm(expected, text));
    ASSERT_TRUE(SameResult(actual, expected));

    cut = std::min(cut, text.size());
    const std::string latText = text.substr(0, cut);
    const std::string lonText = text.substr(cut);
    expected = Sentinel();
    actual = Sentinel();
    ASSERT_EQ(ParseLatLon(actual, latText, lonText), LiteralParseLatLon(expected, latText, lonText))
        << "cut at " << cut;
    ASSERT_TRUE(SameResult(actual, expected)) << "cut at " << cut;

    double expectedDegrees = 55;
    double actualDegrees = 55;
    ASSERT_EQ(ParseAngle(text, actualDegrees), LiteralParseAngle(text, expectedDegrees));
    ASSERT_TRUE(SameAngle(actualDegrees, expectedDegrees)) << actualDegrees << " vs " << expectedDegrees;
}

// Coordinate-like texts: numbers, hemisphere letters and words, band letters, separators.
TEST(Parse, MatchesTheLiteralReaderOnRandomTexts)
{
    static const std::string pieces[] = {
        "0",   "1",   "2",    "3",        "4",      "5", "7",     "9",          "00",   "30",
        "59",  "60",  "360",  "361",      "500000", " ", " ",     " ",          " ",    ".",
        ".",   "-",   ",",    "N",        "S",      "E", "W",     "C",          "U",    "X",
        "Z",   "I",   "n",    "e",        "s",      "w", "NORTH", "SOUTH",      "EAST", "WEST",
        "LAT", "LON", "ORTH", "\xC2\xB0", "'",      "+", "\t",    "99999999999"};
    std::mt19937 rng(31);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<size_t> count(0, 14);
    std::uniform_int_distribution<size_t> cut(0, 40);
    Tally tally;
    for (int i = 0; i < 60000; ++i) {
        std::string text;
        for (size_t k = count(rng); k > 0; --k) text += pieces[piece(rng)];
        CompareWithLiteralReader(text, cut(rng), tally);
        if (HasFatalFailure()) return;
    }
    // The generator must reach the success paths (about 3,200 of its texts read; texts without
    // a separator, with latitudes beyond 90 or with numbers after the seconds are refused).
    EXPECT_GT(tally.accepted, 2500);
}

// Texts whose normal form is not yet normal: letters that form a word only once a word, a comma
// or a hemisphere letter is gone (LALONT, LAL,ONT, LNAT), placed inside UTM references, around
// the comma and inside the halves, so that every step's own normalising matters.
std::string ChainText(std::mt19937& rng)
{
    static const std::string chains[] = {"LALONT",    "LAL,ONT",     "LA,T",
                                         "L,AT",      "LNAT",        "LSAT",
                                         "LOENT",     "LOWN",        "LALALONTONTT",
                                         "LOLALONTN", "LALONTITUDE", "LALONGITUDET",
                                         "LA",        "L",           "T",
                                         "ONT",       "LO",          "lalont",
                                         "LAT",       "NORTLONH",    "EALONST",
                                         "WELATST",   "SOULATTH",    ",",
                                         ",",         " ",           " ",
                                         "  ",        "\xC2\xB0",    "'",
                                         "N",         "S",           "E",
                                         "W"};
    static const std::string numbers[] = {"0",  "1",    "5",    "12",  "30", "47",
                                          "59", "12.5", "0.25", "360", "-",  "-5"};
    static const std::string zones[] = {"31", "1", "32", "60", "0", "7"};
    static const std::string bands[] = {"N", "M", "C", "X", "U", "S", "n", "m"};
    static const std::string grid[] = {"500000", "0", "10000000", "4649776", "123"};
    std::uniform_int_distribution<size_t> junkCount(0, 2);
    const auto pick = [&rng](const auto& list) {
        return list[std::uniform_int_distribution<size_t>(0, std::size(list) - 1)(rng)];
    };
    const auto junk = [&] {
        std::string text;
        for (size_t k = junkCount(rng); k > 0; --k) text += pick(chains);
        return text;
    };
    const auto angle = [&] {  // degrees, and maybe minutes and seconds, with junk between
        std::string text = pick(numbers);
        for (int field = std::uniform_int_distribution<int>(0, 2)(rng); field > 0; --field) {
            text += junk() + " " + pick(numbers);
        }
        return text;
    };
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:  // a UTM reference
            return junk() + pick(zones) + junk() + pick(bands) + junk() + " " + pick(grid) + junk() + " " +
                   pick(grid) + junk();
        case 1:  // two halves cut at a comma
            return junk() + angle() + junk() + "," + junk() + " " + angle() + junk();
        case 2:  // two halves cut by their hemisphere letters
            return pick(bands) + junk() + " " + angle() + junk() + " " + (rng() % 2 ? "E" : "W") + junk() +
                   " " + angle() + junk();
        default: {
            std::string text;
            for (int k = std::uniform_int_distribution<int>(0, 10)(rng); k > 0; --k) {
                text += rng() % 2 ? pick(chains) : pick(numbers);
            }
            return text;
        }
    }
}

TEST(Parse, MatchesTheLiteralReaderOnTextsThatNormaliseAgain)
{
    std::mt19937 rng(15);
    std::uniform_int_distribution<size_t> cut(0, 30);
    Tally tally;
    for (int i = 0; i < 60000; ++i) {
        CompareWithLiteralReader(ChainText(rng), cut(rng), tally);
        if (HasFatalFailure()) return;
    }
    // The generator must reach the success paths and the texts this test is about.
    EXPECT_GT(tally.accepted, 4000);  // about 5,200 read since refusals of misreadings
    EXPECT_GT(tally.renormalised, 10000);
}

// The reading of each step's own normal form, shown on the texts that once went wrong: each as
// Parse reads it and as the pages read it (normalised first, which removes one more word).
TEST(Parse, EveryStepNormalisesItsOwnCopy)
{
    struct Case {
        std::string text;
        bool parsed;  // by Parse
        double lat, lon;
        bool pageParsed;  // by NormalizeAndParse
        double pageLat, pageLon;
    };
    const auto utmLat = [](char band) {  // band L is southern: 9000 km south of the equator
        GeoPoint p = Sentinel();
        EXPECT_TRUE(FromUtm(p, 31, band, 500000, 1000000));
        return p.lat;
    };
    const double pageUtmLat = [] {
        GeoPoint p = Sentinel();
        EXPECT_TRUE(FromUtm(p, 31, 'N', 500000, 1000000));
        return p.lat;
    }();
    const Case cases[] = {
        // Parse's split normalises LAT 5, 6 again and loses LAT.
        {"LALONT 5, 6", true, 5, 6, true, 5, 6},
        // ParseUtm reads 31LATN: band L. The pages read 31LATN 500000 1000000, whose normal form
        // is 31N.
        {"31LALONTN 500000 1000000", true, utmLat('L'), 3, true, pageUtmLat, 3},
        // The longitude half without its commas is LALONT 2; ParseLatLon leaves LAT 2, ParseAngle 2.
        {"1,LAL,ONT 2", true, 1, 2, true, 1, 2},
        {"1,2 3 4LAL,ONT.5", true, 1, 2 + 3 / 60.0 + 4.5 / 3600, true, 1, 2 + 3 / 60.0 + 4.5 / 3600},
        // Removing the letter N forms LAT, which ParseAngle's own normal form removes.
        {"LNAT 12, 5", true, 12, 5, true, 12, 5},
        // (The E stands after the numbers: with numbers on both sides the half is refused.)
        {"1, 2 3 4 LEAT", true, 1, 2 + 3 / 60.0 + 4 / 3600.0, true, 1, 2 + 3 / 60.0 + 4 / 3600.0},
    };
    for (const Case& c : cases) {
        GeoPoint p = Sentinel();
        ASSERT_EQ(Parse(p, c.text), c.parsed) << c.text;
        if (c.parsed) {
            EXPECT_NEAR(p.lat, c.lat, 1e-9) << c.text;
            EXPECT_NEAR(p.lon, c.lon, 1e-9) << c.text;
        }
        std::string text = c.text;
        p = Sentinel();
        ASSERT_EQ(NormalizeAndParse(p, text), c.pageParsed) << c.text;
        if (c.pageParsed) {
            EXPECT_NEAR(p.lat, c.pageLat, 1e-9) << c.text;
            EXPECT_NEAR(p.lon, c.pageLon, 1e-9) << c.text;
        }
    }
}

}  // namespace
}  // namespace norvane
