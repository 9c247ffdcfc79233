/*
 * Pins the exact defaults of a point, the limits of the latitude and longitude helpers, and the
 * text of fixed-point numbers. Longitudes are checked twice, against a hand-written table and
 * against a plain loop that serves as reference. Inputs the loop cannot finish get a range check
 * instead.
 */
#include "core/geo_point.h"
#include "core/c_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace norvane {
namespace {

TEST(GeoPoint, DefaultsAreWgs84AtTheOrigin)
{
    const GeoPoint p;
    EXPECT_EQ(p.lat, 0.0);
    EXPECT_EQ(p.lon, 0.0);
    EXPECT_EQ(p.datum.a, 6378137.0);
    EXPECT_EQ(p.datum.invFlattening, 298.257223563);
    EXPECT_EQ(p.datum.dx, 0.0);
    EXPECT_EQ(p.datum.dy, 0.0);
    EXPECT_EQ(p.datum.dz, 0.0);
    EXPECT_EQ(p.radius, 6366707.01896486);
    // Two angles, five datum values and the radius make eight; without padding, comparing points
    // bytewise sees only field values.
    static_assert(sizeof(GeoPoint) == 8 * sizeof(double), "a point is eight doubles and nothing else");
}

TEST(GeoPoint, ClampLatitude)
{
    EXPECT_EQ(ClampLatitude(95), 90);
    EXPECT_EQ(ClampLatitude(-90.5), -90);
    EXPECT_EQ(ClampLatitude(45), 45);
    EXPECT_EQ(ClampLatitude(90), 90);
    EXPECT_EQ(ClampLatitude(-90), -90);
    // NaN must come through, not turn into a pole.
    EXPECT_TRUE(std::isnan(ClampLatitude(std::nan(""))));
}

// The literal algorithm, as the oracle for values where its loop ends quickly.
double NormalizeLongitudeByLoop(double x)
{
    double t = x + 180;
    while (t < 0) t += 360;
    // fmod keeps the sign of its first argument, so t must be non-negative by now: -190 gives -10,
    // then 350, then 170.
    return std::fmod(t, 360) - 180;
}

TEST(GeoPoint, NormalizeLongitude)
{
    // clang-format off
    const struct { double in, out; } cases[] = {
        {180, -180}, {-180, -180}, {190, -170}, {-190, 170}, {540, -180},
        {-1000, 80}, {0, 0}, {179, 179}, {-180.0000001, 179.9999999},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_NEAR(NormalizeLongitude(c.in), c.out, 1e-9) << c.in;

    // Bit for bit the loop's result wherever the loop finishes.
    for (double x = -100000.3; x < 100000; x += 77.123456789)
        EXPECT_EQ(NormalizeLongitude(x), NormalizeLongitudeByLoop(x)) << x;

    // Would loop for ever one turn at a time.
    const double hostile[] = {-1e300, -1e17, -std::numeric_limits<double>::infinity()};
    // At -1e300 adding 360 is lost in rounding, so the loop's t would never change.
    for (double x : hostile) {
        const double r = NormalizeLongitude(x);
        EXPECT_TRUE(std::isnan(r) || (r >= -180 && r < 180)) << x;
    }
    EXPECT_TRUE(std::isnan(NormalizeLongitude(std::nan(""))));
}

TEST(CNumber, WritesAsPrintfInTheCLocale)
{
    EXPECT_EQ(FormatFixed(45, 8), "45.00000000");
    EXPECT_EQ(FormatFixed(-0.5, 8), "-0.50000000");
    EXPECT_EQ(FormatFixed(0.125, 2), "0.12");  // exact binary tie rounds to even, as printf
    EXPECT_EQ(FormatFixed(2.5, 0), "2");
    EXPECT_EQ(FormatFixed(1e22, 0), "10000000000000000000000");
    EXPECT_EQ(FormatFixed(std::nan(""), 3), "nan");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 3), "-inf");
    // The width counts sign and point, and zeros go after the sign.
    EXPECT_EQ(FormatFixedZeroFilled(5.25, 6, 3), "05.250");
    EXPECT_EQ(FormatFixedZeroFilled(-5.25, 7, 3), "-05.250");
    EXPECT_EQ(FormatFixedZeroFilled(0, 5, 2), "00.00");
    // The width is a minimum: six characters stay whole in a width of 5.
    EXPECT_EQ(FormatFixedZeroFilled(123.456, 5, 2), "123.46");
    // Infinity is padded with blanks, not zeros.
    EXPECT_EQ(FormatFixedZeroFilled(std::numeric_limits<double>::infinity(), 6, 3), "   inf");
}

}  // namespace
}  // namespace norvane
