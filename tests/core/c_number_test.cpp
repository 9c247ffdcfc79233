// FormatFixed against the C library's printf, the definition it must match digit for digit.

#include "core/c_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace norvane {
namespace {

// The C library supplies the expected text, and decimals goes in through the * of the format.
std::string Printf(double value, int decimals)
{
    // The longest text comes from -1e308 with 12 decimals: a sign, 309 digits, a point and 12
    // decimals make 323 characters, so nothing is cut off.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

TEST(FormatFixed, MatchesPrintfOnRandomValuesOfEveryScale)
{
    // The fixed seed repeats the same engine sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    // Magnitudes reach nearly 1e17, past 2^53 (about 9e15), where doubles no longer have a
    // fractional part.
    std::uniform_int_distribution<int> scale(-12, 17);
    std::uniform_int_distribution<int> decimals(0, 12);
    for (int i = 0; i < 400000; ++i) {
        const double value = unit(random) * std::pow(10.0, scale(random));
        const int d = decimals(random);
        // ASSERT stops at the first mismatch instead of printing up to 400000 of them.
        ASSERT_EQ(FormatFixed(value, d), Printf(value, d)) << value << " %." << d << "f";
    }
}

TEST(FormatFixed, MatchesPrintfOnRandomBitPatterns)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Random bits spread evenly over the exponents, so about half the patterns pass, most of
        // them so small that eight decimals show just zeros and perhaps a sign.
        if (!std::isfinite(value) || std::fabs(value) > 1e20) continue;
        for (int d : {2, 3, 6, 8}) {
            ASSERT_EQ(FormatFixed(value, d), Printf(value, d)) << value << " %." << d << "f";
        }
    }
}

// Exact binary ties round half to even, as printf does; a neighbour one ulp away does not tie.
TEST(FormatFixed, TiesAndTheirNeighbours)
{
    std::mt19937_64 random(11);
    // An odd number over 2^(j+1) has exactly j+1 decimals, the last a 5, so it ties when d equals
    // j: 2.5 gives 2 with no decimals, 0.25 gives 0.2 with one.
    for (int d = 0; d <= 9; ++d) {
        for (int i = 0; i < 5000; ++i) {
            // k + 1/2 in units of 2^-j, j small enough that the value is exact.
            const double value = (static_cast<double>(random() % 2000001) - 1000000.0 + 0.5) /
                                 std::ldexp(1.0, static_cast<int>(random() % 12));
            for (double v : {value, std::nextafter(value, 0.0), std::nextafter(value, 1e300)}) {
                ASSERT_EQ(FormatFixed(v, d), Printf(v, d)) << v << " %." << d << "f";
            }
        }
    }
}

TEST(FormatFixed, EdgeValues)
{
    // Signed zeros and tiny negatives check that the sign survives rounding to zero: -1e-7 with 6
    // decimals is -0.000000. The huge values need every integer digit written out.
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             2.5,
                             0.125,
                             0.375,
                             -1e-7,
                             1e-300,
                             -1e-300,
                             4.9e-324,
                             9007199254740991.0,
                             9007199254740992.0,
                             9007199254740993.0,
                             1e16,
                             -1e16,
                             123456789.987654321,
                             1e300,
                             -1e308,
                             std::numeric_limits<double>::max(),
                             59.9995,
                             59.995,
                             0.0005,
                             0.00049999};
    for (double value : values) {
        for (int d = 0; d <= 12; ++d) {
            EXPECT_EQ(FormatFixed(value, d), Printf(value, d)) << value << " %." << d << "f";
        }
    }
    // Literals stand here because the C standard leaves printf some choice in how it spells NaN.
    EXPECT_EQ(FormatFixed(std::nan(""), 6), "nan");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 6), "-inf");
}

TEST(FormatFixedZeroFilled, MatchesPrintf)
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> minutes(-60.0, 60.0);
    for (int i = 0; i < 100000; ++i) {
        const double value = minutes(random);
        char buffer[64];
        // The width counts sign and point: 5.5 becomes 05.500, while -5.5 already fills six
        // characters as -5.500.
        std::snprintf(buffer, sizeof buffer, "%06.3f", value);
        ASSERT_EQ(FormatFixedZeroFilled(value, 6, 3), buffer) << value;
        std::snprintf(buffer, sizeof buffer, "%05.2f", value);
        ASSERT_EQ(FormatFixedZeroFilled(value, 5, 2), buffer) << value;
    }
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-6, 17);
    // Small widths must leave a longer text whole; large ones put the zeros after the sign, as in
    // -001.5 for width 6 and one decimal.
    std::uniform_int_distribution<int> width(0, 45);
    std::uniform_int_distribution<int> decimals(0, 11);
    for (int i = 0; i < 100000; ++i) {
        const double value = unit(random) * std::pow(10.0, scale(random));
        const int w = width(random), d = decimals(random);
        char buffer[128];
        // The two stars take width and decimals as int arguments, in that order, before the value.
        std::snprintf(buffer, sizeof buffer, "%0*.*f", w, d, value);
        ASSERT_EQ(FormatFixedZeroFilled(value, w, d), buffer) << value << " %0" << w << "." << d << "f";
    }
}

}  // namespace
}  // namespace norvane
