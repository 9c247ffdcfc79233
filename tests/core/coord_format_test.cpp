#include "core/coord_format.h"
#include "core/c_number.h"
#include "core/coord_parser.h"
#include "tests/core/geo_point_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace norvane {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

using testing::At;

GeoPoint AtLat(double lat)
{
    return At(lat, 0);
}

TEST(Format, ExampleRowsInAllNineNotations)
{
    // clang-format off
    const struct {
        double lat, lon;
        const char* deg;
        const char* degMin;
        const char* degMinSec;
    } rows[] = {
        {45, 8.25, "45.00000000,8.25000000", "N 45 00.000, E 8 15.000", "N 45 00 00.00, E 8 15 00.00"},
        {-45, 180, "-45.00000000,180.00000000", "S 45 00.000, E 180 00.000", "S 45 00 00.00, E 180 00 00.00"},
        {30, -90, "30.00000000,-90.00000000", "N 30 00.000, W 90 00.000", "N 30 00 00.00, W 90 00 00.00"},
        {0.25, 0.75, "0.25000000,0.75000000", "N 0 15.000, E 0 45.000", "N 0 15 00.00, E 0 45 00.00"},
        {0, 0, "0.00000000,0.00000000", "N 0 00.000, E 0 00.000", "N 0 00 00.00, E 0 00 00.00"},
        {-0.5, -0.5, "-0.50000000,-0.50000000", "S 0 30.000, W 0 30.000", "S 0 30 00.00, W 0 30 00.00"},
        // Degrees are never zero-filled; minutes and seconds always are.
        {1.2345, -12.0505, "1.23450000,-12.05050000", "N 1 14.070, W 12 03.030", "N 1 14 04.20, W 12 03 01.80"},
        // -0.0 counts as zero (v >= 0) for the letter, but printf keeps its sign in %.8f.
        {-0.0, -0.0, "-0.00000000,-0.00000000", "N 0 00.000, E 0 00.000", "N 0 00 00.00, E 0 00 00.00"},
    };
    // clang-format on
    for (const auto& r : rows) {
        const GeoPoint p = At(r.lat, r.lon);
        SCOPED_TRACE(std::string("point ") + FormatDeg(p));
        EXPECT_EQ(FormatDeg(p), r.deg);
        EXPECT_EQ(FormatDegMin(p), r.degMin);
        EXPECT_EQ(FormatDegMinSec(p), r.degMinSec);
        // The single-angle texts are the two halves of the joined ones.
        EXPECT_EQ(FormatLatDeg(p) + "," + FormatLonDeg(p), r.deg);
        EXPECT_EQ(FormatLatDegMin(p) + ", " + FormatLonDegMin(p), r.degMin);
        EXPECT_EQ(FormatLatDegMinSec(p) + ", " + FormatLonDegMinSec(p), r.degMinSec);
    }
}

TEST(Format, RoundingCarries)
{
    // Minutes of 59.9995 and more would print 60.000: they carry into the degrees.
    EXPECT_EQ(FormatLatDegMin(AtLat(48 - 1e-8)), "N 48 00.000");
    EXPECT_EQ(FormatLatDegMinSec(AtLat(48 - 1e-8)), "N 48 00 00.00");
    EXPECT_EQ(FormatLonDegMin(At(0, -(48 - 1e-8))), "W 48 00.000");
    // Just below 59.9995 stays in the degree.
    EXPECT_EQ(FormatLatDegMin(AtLat(47 + 59.99949 / 60)), "N 47 59.999");
    EXPECT_EQ(FormatLatDegMin(AtLat(47 + 59.9994 / 60)), "N 47 59.999");
    // Seconds of 59.995 and more carry into the minutes, and 60 minutes into the degrees.
    EXPECT_EQ(FormatLatDegMinSec(AtLat(13 - 1e-6)), "N 13 00 00.00");
    EXPECT_EQ(FormatLatDegMinSec(AtLat(13 + 29 / 60.0 - 1e-6)), "N 13 29 00.00");
    EXPECT_EQ(FormatLatDegMinSec(AtLat(10.999998333333332)), "N 10 59 59.99");
    EXPECT_EQ(FormatLonDegMinSec(At(0, 359.99999999)), "E 360 00 00.00");
    // Beyond 90 and 180 the values are written as they are.
    EXPECT_EQ(FormatLatDegMin(AtLat(95)), "N 95 00.000");
    EXPECT_EQ(FormatLatDegMinSec(AtLat(95)), "N 95 00 00.00");
    EXPECT_EQ(FormatLonDegMin(At(0, -200.5)), "W 200 30.000");
}

// Minutes that fall within the 1e-10 allowance below a whole minute are rounded up to it; the
// seconds, taken from the other product, read 59.99999... there and must not carry the same
// minute a second time. The texts on the right read back to the point.
TEST(Format, SecondsDoNotCarryAMinuteTheAllowanceAlreadyCounted)
{
    const struct {
        double v;
        const char* lat;
        const char* lon;
    } cases[] = {
        {47.49999999999999, "N 47 30 00.00", "E 47 30 00.00"},      // was N 47 31 00.00
        {-8.249999999999998, "S 8 15 00.00", "W 8 15 00.00"},       // was S 8 16 00.00
        {1.4833333333333332, "N 1 29 00.00", "E 1 29 00.00"},       // was N 1 30 00.00
        {0.016666666666666656, "N 0 01 00.00", "E 0 01 00.00"},     // was N 0 02 00.00
        {47.499999999999901, "N 47 30 00.00", "E 47 30 00.00"},     // was N 47 31 00.00
        {47.99999999999999, "N 48 00 00.00", "E 48 00 00.00"},      // the allowance gives 60
        {-179.99999999999997, "S 180 00 00.00", "W 180 00 00.00"},  // the allowance gives 60
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLatDegMinSec(AtLat(c.v)), c.lat) << c.v;
        EXPECT_EQ(FormatLonDegMinSec(At(0, c.v)), c.lon) << c.v;
    }
}

// Texts of the plain algorithm near every carry and rounding edge, which the mend above must
// not touch: minutes rounded up by the allowance without a seconds carry, seconds that carry
// without the allowance, large and negative values.
TEST(Format, DegMinSecTextsOutsideTheDoubleCarryAreUnchanged)
{
    // clang-format off
    const struct { double v; const char* text; } cases[] = {
        {45.05, "N 45 03 00.00"},               // allowance rounds up, seconds 00.00
        {1.2166666666666666, "N 1 13 00.00"},   // likewise
        {1.9666666666666666, "N 1 58 00.00"},
        {0.016666666666666666, "N 0 01 00.00"},
        {47.499999999995, "N 47 30 00.00"},     // seconds carry; the allowance did not act
        {47.49999999999, "N 47 30 00.00"},
        {12.999999000000001, "N 13 00 00.00"},
        {10.99999861111111, "N 10 59 59.99"},   // just below 59.995 seconds
        {12.3456789, "N 12 20 44.44"},
        {0.1, "N 0 06 00.00"},
        {0.3, "N 0 18 00.00"},
        {33.333333333333336, "N 33 20 00.00"},
        {-179.999999999, "S 180 00 00.00"},
        {17000.123456789, "N 17000 07 24.44"},
        {10000000000.5, "N 10000000000 30 00.00"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(FormatLatDegMinSec(AtLat(c.v)), c.text) << c.v;
}

// The algorithm exactly as first written, whole numbers as 64-bit integers: the oracle for
// every angle where it has no double carry. Only for |v| well inside the int64 range.
std::string LiteralDegMinSec(double v)
{
    const double a = std::fabs(v);
    long long d = static_cast<long long>(std::floor(a));
    long long mi = static_cast<long long>(std::floor((a - std::floor(a)) * 60 + 1e-10));
    const double t = std::fabs(v * 60);
    double s = (t - std::floor(t)) * 60;
    if (s >= 59.995) {
        s = 0;
        mi += 1;
        if (mi >= 60) {
            mi = 0;
            d += 1;
        }
    }
    return std::string(v >= 0 ? "N " : "S ") + std::to_string(d) + " " + (mi < 10 ? "0" : "") +
           std::to_string(mi) + " " + FormatFixedZeroFilled(s, 5, 2);
}

// Reads a "N d mm ss.ss" text back to degrees, with the parser's angle reader.
double ReadBack(const std::string& text)
{
    double degrees = NaN;
    EXPECT_TRUE(ParseAngle(text.substr(2), degrees)) << text;
    return text[0] == 'S' ? -degrees : degrees;
}

// Angles within a few ulps of whole minutes and seconds, where the two products disagree.
double NearEdge(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> degrees(0, 359), minutes(0, 60), seconds(0, 59), ulps(-64, 64);
    double v = degrees(random) + minutes(random) / 60.0;
    if (random() % 2) v += seconds(random) / 3600.0;
    for (int n = ulps(random); n != 0; n += n > 0 ? -1 : 1) v = std::nextafter(v, n > 0 ? 1e9 : -1e9);
    if (random() % 4 == 0)
        v += std::ldexp(static_cast<double>(random() % 1000), -50 + static_cast<int>(random() % 20));
    return random() % 2 ? v : -v;
}

TEST(Format, DegMinSecDiffersFromTheLiteralAlgorithmOnlyWhereThatOneCarriesTwice)
{
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> anywhere(-360, 360);
    int differences = 0;
    for (int i = 0; i < 400000; ++i) {
        const double v = i % 2 ? NearEdge(random) : anywhere(random);
        const std::string ours = FormatLatDegMinSec(AtLat(v));
        const std::string literal = LiteralDegMinSec(v);
        const double error = std::fabs(ReadBack(ours) - v);
        // Half a printed hundredth of a second, and the double's own rounding.
        ASSERT_LE(error, 0.005 / 3600 + 1e-12) << FormatFixed(v, 17) << " -> " << ours;
        if (ours != literal) {
            ++differences;
            // The literal text is a whole minute too far.
            ASSERT_NEAR(std::fabs(ReadBack(literal) - v), 1 / 60.0, 1e-9) << FormatFixed(v, 17);
        }
    }
    EXPECT_GT(differences, 0);  // the near-edge angles do reach the double carry
}

TEST(Format, RoundTripsThroughTheParser)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180);
    const struct {
        std::string (*format)(const GeoPoint&);
        double tolerance;  // half the last printed unit, in degrees, plus the double's rounding
    } notations[] = {
        {FormatDeg, 0.5e-8 + 1e-12},
        {FormatDegMin, 0.0005 / 60 + 1e-12},
        {FormatDegMinSec, 0.005 / 3600 + 1e-12},
    };
    for (int i = 0; i < 30000; ++i) {
        GeoPoint p;
        if (i % 2) {
            p = At(lat(random), lon(random));
        } else {
            p = At(std::fmod(NearEdge(random), 90.0), std::fmod(NearEdge(random), 180.0));
        }
        for (const auto& n : notations) {
            const std::string text = n.format(p);
            GeoPoint back;
            back.lat = back.lon = NaN;
            ASSERT_TRUE(Parse(back, text)) << text;
            ASSERT_NEAR(back.lat, p.lat, n.tolerance) << text;
            ASSERT_NEAR(back.lon, p.lon, n.tolerance) << text;
        }
    }
}

// Whole degrees beyond any int are written as printf writes the floor of the double; NaN and
// infinity as printf writes them. Run under the sanitizers: no conversion to int may overflow.
TEST(Format, HostileValuesAreWrittenWithoutOverflow)
{
    const double Max = std::numeric_limits<double>::max();
    const struct {
        double v;
        const char* degMin;
        const char* degMinSec;
    } cases[] = {
        {1e10, "N 10000000000 00.000", "N 10000000000 00 00.00"},
        {-1e10, "S 10000000000 00.000", "S 10000000000 00 00.00"},
        {2147483648.5, "N 2147483648 30.000", "N 2147483648 30 00.00"},
        {-2147483648.75, "S 2147483648 45.000", "S 2147483648 45 00.00"},
        {9.2233720368547758e18, "N 9223372036854775808 00.000", "N 9223372036854775808 00 00.00"},
        {NaN, "S nan    nan", "S nan nan   nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLatDegMin(AtLat(c.v)), c.degMin) << c.v;
        EXPECT_EQ(FormatLatDegMinSec(AtLat(c.v)), c.degMinSec) << c.v;
    }
    EXPECT_EQ(FormatLatDeg(AtLat(NaN)), "nan");
    EXPECT_EQ(FormatDeg(At(Inf, -Inf)), "inf,-inf");
    EXPECT_EQ(FormatLatDegMin(AtLat(1e300)), "N " + FormatFixed(1e300, 0) + " 00.000");
    EXPECT_EQ(FormatLonDegMinSec(At(0, -1e300)), "W " + FormatFixed(1e300, 0) + " 00 00.00");

    // The fraction of infinity is NaN, whose sign printf shows as the hardware leaves it; the
    // widths of NaN are checked above, so compare without blanks and signs here.
    auto squeezed = [](const std::string& text) {
        std::string out;
        for (char c : text)
            if (c != ' ' && c != '-') out += c;
        return out;
    };
    EXPECT_EQ(squeezed(FormatLatDegMin(AtLat(Inf))), "Ninfnan");
    EXPECT_EQ(squeezed(FormatLonDegMin(At(0, -Inf))), "Winfnan");
    EXPECT_EQ(squeezed(FormatLatDegMinSec(AtLat(Inf))), "Ninfnannan");
    // v * 60 overflows to infinity: the seconds are NaN, the degrees still printed in full.
    EXPECT_EQ(squeezed(FormatLatDegMinSec(AtLat(Max))), "N" + FormatFixed(Max, 0) + "00nan");
    EXPECT_EQ(squeezed(FormatDegMinSec(At(NaN, -Max))), "Snannannan,W" + FormatFixed(Max, 0) + "00nan");
}

}  // namespace
}  // namespace norvane
