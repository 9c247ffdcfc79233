// The six page calculations as the window and the command line both see them: which texts come
// back, which are emptied, which message a failure carries.

#include "calc/checksum_calc.h"
#include "calc/coord_convert_calc.h"
#include "calc/datum_calc.h"
#include "calc/distance_calc.h"
#include "calc/projection_calc.h"
#include "calc/waypoint_calc.h"
#include "core/coord_parser.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace norvane {
namespace {

// Reads the leading number of a result text such as "1.500000 km" or "45.000000°".
double LeadingValue(const std::string& text)
{
    double value = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string DegreesText(double lat, double lon)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7f, %.7f", lat, lon);
    return buffer;
}

// ---------------------------------------------------------------------------------------------
// Coord Conversion

TEST(CoordConversionCalc, WritesAllTenNotationsAndNormalisesTheInput)
{
    const CoordConversionResult r = CalculateCoordConversion("n 45 e 8 15");
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.coordText, "N 45 E 8 15");
    EXPECT_EQ(r.latDeg, "45.00000000");
    EXPECT_EQ(r.lonDeg, "8.25000000");
    EXPECT_EQ(r.deg, "45.00000000,8.25000000");
    EXPECT_EQ(r.latDegMin, "N 45 00.000");
    EXPECT_EQ(r.lonDegMin, "E 8 15.000");
    EXPECT_EQ(r.degMin, "N 45 00.000, E 8 15.000");
    EXPECT_EQ(r.latDegMinSec, "N 45 00 00.00");
    EXPECT_EQ(r.lonDegMinSec, "E 8 15 00.00");
    EXPECT_EQ(r.degMinSec, "N 45 00 00.00, E 8 15 00.00");
    EXPECT_EQ(r.utm.substr(0, 3), "32T");
}

TEST(CoordConversionCalc, UtmInputReadsBack)
{
    const CoordConversionResult r = CalculateCoordConversion("31n e 500000 n 0");
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    EXPECT_EQ(r.coordText, "31N E 500000 N 0");
    EXPECT_EQ(r.utm, "31N E 500000 N 0");
    EXPECT_EQ(r.degMin, "N 0 00.000, E 3 00.000");
}

TEST(CoordConversionCalc, RejectedTextIsQuotedBackNormalisedWithEmptyResults)
{
    const CoordConversionResult r = CalculateCoordConversion("  hello ");
    EXPECT_EQ(r.status, CalcStatus::Failed);
    EXPECT_EQ(r.message, "Cannot parse coords HELLO");
    EXPECT_EQ(r.coordText, "HELLO");
    for (const std::string* text : {&r.latDeg, &r.lonDeg, &r.deg, &r.latDegMin, &r.lonDegMin, &r.degMin,
                                    &r.latDegMinSec, &r.lonDegMinSec, &r.degMinSec, &r.utm}) {
        EXPECT_EQ(*text, "");
    }
}

TEST(CoordConversionCalc, EmptyTextIsSkipped)
{
    const CoordConversionResult r = CalculateCoordConversion("");
    EXPECT_EQ(r.status, CalcStatus::Skipped);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.coordText, "");
}

// What the page writes reads back through the page to the same texts (within the decimals).
TEST(CoordConversionCalc, EveryNotationReadsBackToItself)
{
    std::mt19937_64 random(6);
    std::uniform_real_distribution<double> lat(-89.9, 89.9);
    std::uniform_real_distribution<double> lon(-179.9, 179.9);
    for (int i = 0; i < 300; ++i) {
        const CoordConversionResult first = CalculateCoordConversion(DegreesText(lat(random), lon(random)));
        ASSERT_EQ(first.status, CalcStatus::Succeeded);
        EXPECT_EQ(CalculateCoordConversion(first.deg).deg, first.deg);
        EXPECT_EQ(CalculateCoordConversion(first.degMin).degMin, first.degMin);
        EXPECT_EQ(CalculateCoordConversion(first.degMinSec).degMinSec, first.degMinSec);
    }
}

// ---------------------------------------------------------------------------------------------
// Distance

// Every page reads the normal form it shows as the parser reads any text, normalising it again:
// LALONT 5, 6 is shown as LAT 5, 6 and read as 5, 6.
TEST(PageCalcs, ReadTheNormalFormTheyShowAsTheParserReadsIt)
{
    const CoordConversionResult convert = CalculateCoordConversion("LALONT 5, 6");
    EXPECT_EQ(convert.coordText, "LAT 5, 6");
    EXPECT_EQ(convert.deg, "5.00000000,6.00000000");
    const DistanceResult distance = CalculateDistance("LALONT 5, 6", "5, 6", 4, 0);
    EXPECT_EQ(distance.distance, "0.000000 m");
    EXPECT_EQ(distance.point1Text, "LAT 5, 6");
    EXPECT_EQ(CalculateProjection("LALONT 5, 6", "0", "0", 4, 1, 0).result, "5.00000000,6.00000000");
    EXPECT_EQ(CalculateDatumConversion("LALONT 5, 6", 0, 0).result, "N 5 00.000, E 6 00.000");
    // The pages' normal form 31LATN 500000 0 is read as 31N 500000 0, on the equator.
    EXPECT_EQ(CalculateCoordConversion("31LALONTN 500000 0").utm, "31N E 500000 N 0");
}

TEST(DistanceCalc, IdenticalPointsGiveZeros)
{
    const DistanceResult r = CalculateDistance("N 47 36.5 W 122 20.5", "n 47 36.5 w 122 20.5", 3, 0);
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    EXPECT_EQ(r.distance, "0.000000 km");
    EXPECT_EQ(r.forwardAzimuth, "0.000000°");
    EXPECT_EQ(r.reverseAzimuth, "0.000000°");
    EXPECT_EQ(r.point2Text, "N 47 36.5 W 122 20.5");
}

TEST(DistanceCalc, EveryUnitShowsItsAbbreviationAndFactor)
{
    struct Case {
        int index;
        const char* abbreviation;
        double perMetre;
    };
    // clang-format off
    const Case cases[] = {
        {0, " mi", 0.000621371192237334}, {1, " yd", 1.09361329833771}, {2, " ft", 3.28083989501312},
        {3, " km", 0.001}, {4, " m", 1.0}, {5, " nm", 0.000539947160442591},
        {6, " nv", 0.0003183098861837907},
        {7, " mi", 0.000621371192237334},   // a stale index computes with the first unit
        {-1, " mi", 0.000621371192237334},
    };
    // clang-format on
    const DistanceResult metres = CalculateDistance("0, 0", "0, 1", 4, 1);
    ASSERT_EQ(metres.status, CalcStatus::Succeeded);
    for (const Case& c : cases) {
        const DistanceResult r = CalculateDistance("0, 0", "0, 1", c.index, 1);
        ASSERT_EQ(r.status, CalcStatus::Succeeded);
        const std::string suffix = c.abbreviation;
        ASSERT_GE(r.distance.size(), suffix.size());
        EXPECT_EQ(r.distance.substr(r.distance.size() - suffix.size()), suffix) << c.index;
        EXPECT_NEAR(LeadingValue(r.distance), LeadingValue(metres.distance) * c.perMetre, 1e-6);
        // The unit changes the distance only.
        EXPECT_EQ(r.forwardAzimuth, metres.forwardAzimuth);
        EXPECT_EQ(r.reverseAzimuth, metres.reverseAzimuth);
    }
}

TEST(DistanceCalc, MethodIndexSelectsTheMethodAndAnyOtherValueIsVincenty)
{
    const std::string p1 = "N 10 E 10", p2 = "N 20 E 30";
    const DistanceResult vincenty = CalculateDistance(p1, p2, 4, 0);
    const DistanceResult great = CalculateDistance(p1, p2, 4, 1);
    const DistanceResult rhumb = CalculateDistance(p1, p2, 4, 2);
    EXPECT_NE(vincenty.distance, great.distance);
    EXPECT_NE(great.distance, rhumb.distance);
    EXPECT_NE(vincenty.distance, rhumb.distance);
    for (int other : {-1, 3, 5, 1000}) {
        const DistanceResult r = CalculateDistance(p1, p2, 4, other);
        EXPECT_EQ(r.distance, vincenty.distance) << other;
        EXPECT_EQ(r.forwardAzimuth, vincenty.forwardAzimuth) << other;
    }
    // Rhumb line along one parallel, eastwards: 90 forward, 270 back.
    const DistanceResult east = CalculateDistance("N 10 E 10", "N 10 E 11", 4, 2);
    EXPECT_EQ(east.forwardAzimuth, "90.000000°");
    EXPECT_EQ(east.reverseAzimuth, "270.000000°");
}

TEST(DistanceCalc, RejectedPointEmptiesResultsSilentlyAndKeepsTheTypedTexts)
{
    for (const auto& pair : {std::make_pair("hello", "n 1 e 1"), std::make_pair("n 1 e 1", "hello")}) {
        const DistanceResult r = CalculateDistance(pair.first, pair.second, 0, 0);
        EXPECT_EQ(r.status, CalcStatus::Failed);
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(r.point1Text, pair.first);
        EXPECT_EQ(r.point2Text, pair.second);
        EXPECT_EQ(r.distance, "");
        EXPECT_EQ(r.forwardAzimuth, "");
        EXPECT_EQ(r.reverseAzimuth, "");
    }
}

TEST(DistanceCalc, EitherEmptyTextSkips)
{
    EXPECT_EQ(CalculateDistance("", "N 1 E 1", 0, 0).status, CalcStatus::Skipped);
    EXPECT_EQ(CalculateDistance("N 1 E 1", "", 0, 0).status, CalcStatus::Skipped);
    EXPECT_EQ(CalculateDistance("hello", "", 0, 0).status, CalcStatus::Skipped);
}

// A batch reuses one result: whatever the request before left in it, every member ends as a
// fresh call's result would have it.
TEST(DistanceCalc, ReusedResultEqualsAFreshOne)
{
    const std::pair<const char*, const char*> requests[] = {
        {"N 47 36.5 W 122 20.5", "N 45 31.0 W 122 40.8"},
        {"hello", "n 1 e 1"},
        {"S 33 51.5 E 151 12.7", ""},
        {"LALONT 5, 6", "31N E 500000 N 0"},
        {"n 1 e 1", "hello"},
        {"10, 20", "-10.2, -159.7"},
    };
    DistanceResult reused;
    for (int units = 0; units < 2; ++units) {
        for (const auto& first : requests) {
            for (const auto& second : requests) {
                for (const auto& request : {first, second}) {
                    CalculateDistance(request.first, request.second, units * 4, 0, reused);
                    const DistanceResult fresh =
                        CalculateDistance(request.first, request.second, units * 4, 0);
                    EXPECT_EQ(reused.status, fresh.status) << request.first << " | " << request.second;
                    EXPECT_EQ(reused.message, fresh.message);
                    EXPECT_EQ(reused.point1Text, fresh.point1Text);
                    EXPECT_EQ(reused.point2Text, fresh.point2Text);
                    EXPECT_EQ(reused.distance, fresh.distance);
                    EXPECT_EQ(reused.forwardAzimuth, fresh.forwardAzimuth);
                    EXPECT_EQ(reused.reverseAzimuth, fresh.reverseAzimuth);
                }
            }
        }
    }
}

// Vincenty and its fallback are tested against Karney's geodesic in the geodesy tests; these rows
// prove the wiring from texts to metres and azimuths. Each agrees with GeographicLib's Inverse to
// 0.1 mm and to the digits shown of the azimuths (reverse = its azi2 + 180).
TEST(DistanceCalc, VincentyRowsFromTextToText)
{
    struct Case {
        const char* point1;
        const char* point2;
        const char *distance, *forward, *reverse;
    };
    const Case cases[] = {
        {"N 47 36.5 W 122 20.5", "N 45 31.0 W 122 40.8", "233956.447023 m", "186.489359°", "6.243645°"},
        {"S 33 51.5 E 151 12.7", "N 51 28.6 W 0 0.5", "16983026.517887 m", "319.168460°", "60.560171°"},
        // A third of a degree from the antipode, where the fallback answers.
        {"10, 20", "-10.2, -159.7", "19975668.089065 m", "201.702697°", "158.283211°"},
    };
    for (const Case& c : cases) {
        const DistanceResult r = CalculateDistance(c.point1, c.point2, 4, 0);
        ASSERT_EQ(r.status, CalcStatus::Succeeded) << c.point1;
        EXPECT_EQ(r.distance, c.distance) << c.point1;
        EXPECT_EQ(r.forwardAzimuth, c.forward) << c.point1;
        EXPECT_EQ(r.reverseAzimuth, c.reverse) << c.point1;
    }
}

// ---------------------------------------------------------------------------------------------
// Projection

TEST(ProjectionCalc, ReadLeadingNumberReadsLikeStrtodInTheCLocale)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
    };
    // clang-format off
    const Case cases[] = {
        {"12.5", 12.5}, {"  \t\n12.5e1x", 125.0}, {"1,5", 1.0}, {"12km", 12.0},
        {"-3", -3.0}, {"+.5", 0.5}, {"5.", 5.0}, {"1e", 1.0}, {"1e+", 1.0}, {"2E-1", 0.2},
        {"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0.0}, {"0.0000000001e-999999999999", 0.0},
        {"", 0.0}, {".", 0.0}, {"e5", 0.0}, {"-", 0.0}, {"- 5", 0.0}, {"abc", 0.0},
        {"0x10", 0.0},  // decimal only: the hexadecimal prefix stops at the x
        {"inf", 0.0}, {"nan", 0.0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLeadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_TRUE(std::signbit(ReadLeadingNumber("-0")));
}

// The command line's distance: a number and nothing else. Oracle: strtod in the "C" locale,
// which reads exactly these texts when no hexadecimal, inf or nan can occur.
TEST(ProjectionCalc, ReadWholeNumberTakesANumberAndBlanksOnly)
{
    struct Case {
        const char* text;
        bool read;
        double value;
    };
    // clang-format off
    const Case cases[] = {
        {"12", true, 12}, {" \t12.5\n", true, 12.5}, {"-3", true, -3}, {"+.5", true, 0.5}, {"5.", true, 5},
        {"1e3", true, 1000}, {"2E-1", true, 0.2}, {"1e400", true, std::numeric_limits<double>::infinity()},
        {"12km", false, 0}, {"12 km", false, 0}, {"1,5", false, 0}, {"abc", false, 0}, {"", false, 0},
        {"  ", false, 0}, {".", false, 0}, {"-", false, 0}, {"1e", false, 0}, {"1e+", false, 0},
        {"inf", false, 0}, {"nan", false, 0}, {"0x10", false, 0}, {"1 2", false, 0}, {"1..2", false, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        double value = -7.0;
        EXPECT_EQ(ReadWholeNumber(c.text, value), c.read) << '"' << c.text << '"';
        EXPECT_EQ(value, c.read ? c.value : -7.0) << '"' << c.text << '"';
    }

    std::mt19937 random(14);
    const std::string alphabet = "0123456789.eE+- \t,";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (std::size_t n = random() % 8; n > 0; --n) text += alphabet[random() % alphabet.size()];
        char* end = nullptr;
        const double expected = std::strtod(text.c_str(), &end);
        const char* rest = end;
        while (*rest == ' ' || *rest == '\t') ++rest;
        const bool whole = end != text.c_str() && *rest == '\0';
        double value = -7.0;
        ASSERT_EQ(ReadWholeNumber(text, value), whole) << '"' << text << '"';
        if (whole) {
            ASSERT_EQ(value, expected) << '"' << text << '"';
        }
    }
}

// The command line's bearing: what ParseAngle reads to the end, ranges aside.
TEST(ProjectionCalc, IsWholeAngleTakesDegreesMinutesSecondsOnly)
{
    for (const char* whole :
         {"45", " -7.5 ", "45 30", "45 30 10.5", "45° 30' 10\"", "+45", "0", "361", "45 75", "047.50"}) {
        EXPECT_TRUE(IsWholeAngle(whole)) << whole;
    }
    for (const char* partial : {"", " ", "abc", "north", "N 45", "45N", "45,5", "1.2.5", "45 30 10 20",
                                "- 30", "--45", "45-", "45 x", ".", "-"}) {
        EXPECT_FALSE(IsWholeAngle(partial)) << partial;
    }
    // Whatever it calls whole, ParseAngle reads to a value or refuses by range only.
    for (const char* text : {"45", "45 30", "45 30 10.5", "-7.5"}) {
        double degrees = 0.0;
        EXPECT_TRUE(ParseAngle(text, degrees)) << text;
    }
}

TEST(ProjectionCalc, DistanceTextAndUnitGiveTheSameMetres)
{
    auto project = [](const char* distance, int units) {
        const ProjectionResult r = CalculateProjection("N 47 36.5 W 122 20.5", distance, "45", units, 1, 0);
        EXPECT_EQ(r.status, CalcStatus::Succeeded) << distance;
        return r.result;
    };
    EXPECT_EQ(project("1", 3), project("1000", 4));  // 1 km is 1000 m
    EXPECT_EQ(project("1,5", 3), project("1", 3));   // the comma ends the number
    EXPECT_EQ(project("12 km", 3), project("12", 3));
    EXPECT_EQ(project("1", 9), project("1", 0));  // a stale units index counts as miles
    char nauticalMile[40];  // 1 / 0.000539947160442591 m, written so that it reads back exactly
    std::snprintf(nauticalMile, sizeof nauticalMile, "%.17g", 1.0 / 0.000539947160442591);
    EXPECT_EQ(project("1", 5), project(nauticalMile, 4));
    EXPECT_NE(project("1", 5), project("1852", 4));  // not the international nautical mile
    EXPECT_EQ(project("0", 4), "47.60833333,-122.34166667");
    EXPECT_NE(project("-1", 3), project("1", 3));  // negative distances travel backwards
}

TEST(ProjectionCalc, FormatIndexChoosesTheNotationOfTheSamePoint)
{
    auto project = [](int format) { return CalculateProjection("45, 8.25", "0", "0", 4, format, 0).result; };
    EXPECT_EQ(project(0), "N 45 00.000, E 8 15.000");
    EXPECT_EQ(project(1), "45.00000000,8.25000000");
    EXPECT_EQ(project(2), "N 45 00 00.00, E 8 15 00.00");
    EXPECT_EQ(project(3), project(0));
    EXPECT_EQ(project(-1), project(0));
}

TEST(ProjectionCalc, FailuresCarryThePageMessagesAndTheRightStartText)
{
    const ProjectionResult badStart = CalculateProjection("hello", "1", "45", 0, 0, 0);
    EXPECT_EQ(badStart.status, CalcStatus::Failed);
    EXPECT_EQ(badStart.message, "Error Parsing Coordinates");
    EXPECT_EQ(badStart.startPointText, "hello");  // as typed
    EXPECT_EQ(badStart.result, "");

    const ProjectionResult badBearing = CalculateProjection("n 45 e 8", "1", "north", 0, 0, 0);
    EXPECT_EQ(badBearing.status, CalcStatus::Failed);
    EXPECT_EQ(badBearing.message, "Error Parsing Angle");
    EXPECT_EQ(badBearing.startPointText, "N 45 E 8");  // normalised
    EXPECT_EQ(badBearing.result, "");

    // A distance without a leading number (it once projected 0 m).
    for (const char* distance : {"abc", " km", "-", ".", "+.e5", "\t,5"}) {
        const ProjectionResult badDistance = CalculateProjection("n 45 e 8", distance, "north", 0, 0, 0);
        EXPECT_EQ(badDistance.status, CalcStatus::Failed) << distance;
        EXPECT_EQ(badDistance.message, "Error Parsing Distance") << distance;
        EXPECT_EQ(badDistance.startPointText, "N 45 E 8");  // normalised
        EXPECT_EQ(badDistance.result, "");
    }
    for (const char* distance : {"12km", " -.5", "+3", "0"}) {
        EXPECT_EQ(CalculateProjection("n 45 e 8", distance, "90", 0, 0, 0).status, CalcStatus::Succeeded)
            << distance;
    }

    const ProjectionResult good = CalculateProjection("n 45 e 8", "1", "90", 0, 0, 2);
    EXPECT_EQ(good.status, CalcStatus::Succeeded);
    EXPECT_EQ(good.message, "");
    EXPECT_EQ(good.startPointText, "N 45 E 8");

    for (const auto& texts :
         {std::array<const char*, 3>{"", "1", "1"}, std::array<const char*, 3>{"N 1 E 1", "", "1"},
          std::array<const char*, 3>{"N 1 E 1", "1", ""}}) {
        const ProjectionResult r = CalculateProjection(texts[0], texts[1], texts[2], 0, 0, 0);
        EXPECT_EQ(r.status, CalcStatus::Skipped);
        EXPECT_EQ(r.startPointText, texts[0]);
    }
}

// Vincenty's direct formula is tested against Karney's in the geodesy tests; these rows prove the
// wiring. Each agrees with GeographicLib's Direct to the eight decimals shown.
TEST(ProjectionCalc, VincentyRowsFromTextToText)
{
    struct Case {
        const char* start;
        const char* kilometres;
        const char* bearing;
        const char* result;
    };
    const Case cases[] = {
        {"N 47 36.5 W 122 20.5", "10", "45", "47.67189301,-122.24750792"},
        {"S 33 51.5 E 151 12.7", "15000", "-100.5", "16.73549032,17.98067356"},
    };
    for (const Case& c : cases) {
        const ProjectionResult r = CalculateProjection(c.start, c.kilometres, c.bearing, 3, 1, 0);
        ASSERT_EQ(r.status, CalcStatus::Succeeded) << c.start;
        EXPECT_EQ(r.result, c.result) << c.start;
    }
}

// ---------------------------------------------------------------------------------------------
// Datum Conversion

TEST(DatumCalc, SameDatumGivesThePointBack)
{
    const DatumConversionResult r = CalculateDatumConversion("45, 8.25", 0, 0);
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    EXPECT_EQ(r.result, "N 45 00.000, E 8 15.000");
}

TEST(DatumCalc, StaleIndexesComputeWithWgs84)
{
    const std::string text = "N 47 36.5 W 122 20.5";
    EXPECT_EQ(CalculateDatumConversion(text, 124, -1).result, CalculateDatumConversion(text, 0, 0).result);
    EXPECT_EQ(CalculateDatumConversion(text, 1, 500).result, CalculateDatumConversion(text, 1, 0).result);
    EXPECT_NE(CalculateDatumConversion(text, 1, 0).result, CalculateDatumConversion(text, 0, 0).result);
}

// The second parse puts UTM input on the source ellipsoid: on WGS 84 a grid reference and its
// own degrees agree; on NAD27 (Clarke 1866) they do not.
TEST(DatumCalc, UtmIsReadOnTheSourceEllipsoid)
{
    const CoordConversionResult grid = CalculateCoordConversion("N 47 36.5 W 122 20.5");
    ASSERT_EQ(grid.status, CalcStatus::Succeeded);
    EXPECT_EQ(CalculateDatumConversion(grid.utm, 0, 0).result,
              CalculateDatumConversion(grid.deg, 0, 0).result);
    EXPECT_NE(CalculateDatumConversion(grid.utm, 1, 0).result,
              CalculateDatumConversion(grid.deg, 1, 0).result);
}

TEST(DatumCalc, RejectedAndEmptyTexts)
{
    const DatumConversionResult bad = CalculateDatumConversion("hello", 1, 2);
    EXPECT_EQ(bad.status, CalcStatus::Failed);
    EXPECT_EQ(bad.message, "Error Parsing Coordinates");
    EXPECT_EQ(bad.result, "");
    const DatumConversionResult empty = CalculateDatumConversion("", 1, 2);
    EXPECT_EQ(empty.status, CalcStatus::Skipped);
    EXPECT_EQ(empty.message, "");
}

// ---------------------------------------------------------------------------------------------
// GC Waypoint Number

// The code rules are tested where they live (codetools); these rows prove the wiring: the input
// comes back upper-cased, a number of 0 leaves both results empty, and every other number,
// the largest included, is written in full.
TEST(WaypointCalc, ShowsTheCodeAndTheNumberOrNothing)
{
    struct Case {
        const char* typed;
        const char* input;
        const char* waypoint;
        const char* number;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"gc", "GC", "", ""},
        {"gc1a", "GC1A", "GC1A", "26"},
        {"65536", "65536", "GCG000", "65536"},
        {"99999999999999999999", "99999999999999999999", "", ""},  // beyond the last code (was GCDRRX)
        {"4294556176", "4294556176", "", ""},                      // (was GC, 4294556176)
        {"gc1az", "GC1AZ", "", ""},                                // no code (was GC1A, 26)
    };
    for (const Case& c : cases) {
        const WaypointResult r = CalculateWaypoint(c.typed);
        EXPECT_EQ(r.inputText, c.input) << c.typed;
        EXPECT_EQ(r.waypoint, c.waypoint) << c.typed;
        EXPECT_EQ(r.number, c.number) << c.typed;
    }
}

// ---------------------------------------------------------------------------------------------
// Checksums

TEST(ChecksumCalc, PageTable)
{
    struct Case {
        const char* typed;
        CalcStatus status;
        int sums[3];
        int roots[3];
    };
    // clang-format off
    const Case cases[] = {
        {"N 47 36.5 W 122 20.5", CalcStatus::Succeeded, {37, 25, 12}, {1, 7, 3}},
        {"N 47° 36.5' W 122° 20.5'", CalcStatus::Succeeded, {37, 25, 12}, {1, 7, 3}},
        {"47.5, 8.25", CalcStatus::Succeeded, {31, 16, 15}, {4, 7, 6}},
        {"S 90 W 180", CalcStatus::Succeeded, {18, 9, 9}, {9, 9, 9}},
        {"N 0 0 E 0 0", CalcStatus::Succeeded, {0, 0, 0}, {0, 0, 0}},
        {"N47E8", CalcStatus::Succeeded, {19, 11, 8}, {1, 2, 8}},  // the 7 before the E counts (was 12, 4, 8)
        {"31T 500000 0", CalcStatus::Succeeded, {18, 9, 9}, {9, 9, 9}},  // no split: both halves whole
        {"hello", CalcStatus::Failed, {0, 0, 0}, {0, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ChecksumResult r = CalculateChecksums(c.typed);
        EXPECT_EQ(r.status, c.status) << c.typed;
        EXPECT_EQ(r.entire, c.sums[0]) << c.typed;
        EXPECT_EQ(r.latitude, c.sums[1]) << c.typed;
        EXPECT_EQ(r.longitude, c.sums[2]) << c.typed;
        EXPECT_EQ(r.entireRoot, c.roots[0]) << c.typed;
        EXPECT_EQ(r.latitudeRoot, c.roots[1]) << c.typed;
        EXPECT_EQ(r.longitudeRoot, c.roots[2]) << c.typed;
    }
    EXPECT_EQ(CalculateChecksums("").status, CalcStatus::Skipped);
}

}  // namespace
}  // namespace norvane
