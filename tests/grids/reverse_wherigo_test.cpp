// Reverse Wherigo codes: published vectors both ways, the shapes read, exact round trips of random
// points, and which single wrong digits the check digits catch.

#include "grids/reverse_wherigo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace norvane {
namespace {

struct Vector {
    const char* code;
    std::int32_t latE5;
    std::int32_t lonE5;
};

// GC Wizard's unit tests of the Waldmeister coding (both directions there), a public cache
// listing's 809382 480302 325138, and the example of the geoclub.de thread that wrote the coding
// down (569119 445102 689971, the second map). Every code is
// the only code of its point, so each row is checked both ways.
// clang-format off
constexpr Vector Vectors[] = {
    {"000100 009000 005000",          0,          0},
    {"580497 850012 847837",   -8708835,  -17980245},
    {"711326 807210 749148",    1101746,  -17828240},
    {"801385 675004 136829",    6511828,   -9800437},
    {"587307 303808 507954",    3775955,   -4088800},
    {"618266 053101 671326",    -686326,    6611175},
    {"500162 191310 948307",     193502,    9731640},
    {"254283 115114 470441",   -1344442,   11851471},
    {"658268 168413 695007",   -1886006,   17654396},
    {"716199 889310 792067",    8967067,   17913098},
    {"696100 551901 538641",    5065646,    1099135},
    {"096100 569808 648071",    5066070,    1098846},
    {"104181 924569 248105",    4621101,    2559849},
    {"809382 480302 325138",    4293138,   -8803228},
    {"569119 445102 689971",    4996975,    1161284},
};
// clang-format on

TEST(ReverseWherigo, PublishedVectorsBothWays)
{
    for (const Vector& v : Vectors) {
        SCOPED_TRACE(v.code);
        const WherigoReading r = ReadReverseWherigo(v.code);
        ASSERT_EQ(r.status, WherigoStatus::Read) << WherigoMessage(r);
        EXPECT_EQ(r.latE5, v.latE5);
        EXPECT_EQ(r.lonE5, v.lonE5);
        EXPECT_EQ(r.code, v.code);
        EXPECT_EQ(ReverseWherigoCodeE5(v.latE5, v.lonE5), v.code);
        // From degrees as a parser gives them (the double nearest the decimal).
        const double lat = WherigoDegrees(v.latE5);
        const double lon = WherigoDegrees(v.lonE5);
        EXPECT_EQ(lat, std::strtod(std::to_string(v.latE5 / 1e5).c_str(), nullptr));
        EXPECT_EQ(FormatReverseWherigo(lat, lon), v.code);
    }
}

TEST(ReverseWherigo, WrongCheckDigitsAreRefused)
{
    // GC Wizard's checksum vectors: 580497 850012 847837 with one or two digits changed.
    for (const char* code : {"580498 850012 847837", "580597 860012 847837", "580497 851012 847937",
                             "580497 850013 847837", "580497 850012 857837"}) {
        const WherigoReading r = ReadReverseWherigo(code);
        EXPECT_EQ(r.status, WherigoStatus::CheckDigits) << code;
        EXPECT_EQ(r.code, code);
    }
    EXPECT_EQ(WherigoMessage(ReadReverseWherigo("580498850012847837")),
              "Reverse Wherigo check digits do not match: 580498 850012 847837");
}

TEST(ReverseWherigo, Shapes)
{
    // clang-format off
    const char* const same[] = {
        "104181 924569 248105", "  104181 924569 248105\n", "104181924569248105",
        "104181,924569,248105", "104181, 924569, 248105", "104181 ,924569 , 248105",
        "104181;924569;248105", "104181\n924569\n248105", "104181\r\n924569\r\n248105",
        "104181\t\t924569   248105",
    };
    const char* const notCodes[] = {
        "", "104181 924569", "104181 924569 24810", "04181 924569 248105",
        "1041810 924569 248105", "104181 924569 2481050", "10418192456924810",
        "1041819245692481050", "104181,,924569,248105", "104181;,924569 248105",
        "104181-924569-248105", "104181.924569.248105", "N104181 924569 248105",
        "104181 924569 248105 1", "104181 924569248105", "10418 1924569 248105",
        "104181 924569 24810x", "104181\xc2\xa0" "924569 248105",
    };
    // clang-format on
    for (const char* text : same) {
        const WherigoReading r = ReadReverseWherigo(text);
        EXPECT_EQ(r.status, WherigoStatus::Read) << text;
        EXPECT_EQ(r.code, "104181 924569 248105") << text;
        EXPECT_EQ(r.latE5, 4621101);
        EXPECT_EQ(r.lonE5, 2559849);
    }
    for (const char* text : notCodes) {
        const WherigoReading r = ReadReverseWherigo(text);
        EXPECT_EQ(r.status, WherigoStatus::NotACode) << text;
        EXPECT_EQ(r.code, "") << text;
        EXPECT_EQ(WherigoMessage(r), "") << text;
    }
}

// Replaces the digit at `pos` (0-17) of a code text "aaaaaa bbbbbb cccccc".
std::string WithDigit(std::string code, int pos, int digit)
{
    code[static_cast<std::size_t>(pos + pos / 6)] = static_cast<char>('0' + digit);
    return code;
}

// Fills the check digits b3 and c3 of `code` so that it is valid with its a4, whatever that is:
// the only such pair, found by trying all.
std::string WithCheckDigits(const std::string& code)
{
    for (int b3 = 0; b3 < 10; ++b3) {
        for (int c3 = 0; c3 < 10; ++c3) {
            const std::string candidate = WithDigit(WithDigit(code, 8, b3), 14, c3);
            const WherigoStatus s = ReadReverseWherigo(candidate).status;
            if (s != WherigoStatus::CheckDigits) return candidate;
        }
    }
    return std::string();
}

TEST(ReverseWherigo, OtherRefusals)
{
    // A hemisphere digit other than 1-4 with matching check digits.
    const std::string zero = WithCheckDigits(WithDigit("104181 924569 248105", 3, 0));
    ASSERT_FALSE(zero.empty());
    EXPECT_EQ(ReadReverseWherigo(zero).status, WherigoStatus::Hemisphere);
    EXPECT_EQ(WherigoMessage(ReadReverseWherigo(zero)),
              "Reverse Wherigo hemisphere digit is not 1-4: " + zero);
    // Latitude 96.21101 (first map: n1 is a3) and longitude 925.59849 (e1 is a2).
    const std::string north = WithCheckDigits(WithDigit("104181 924569 248105", 2, 9));
    EXPECT_EQ(ReadReverseWherigo(north).status, WherigoStatus::Range);
    const std::string east = WithCheckDigits(WithDigit("104181 924569 248105", 1, 9));
    EXPECT_EQ(ReadReverseWherigo(east).status, WherigoStatus::Range);
    EXPECT_EQ(WherigoMessage(ReadReverseWherigo(east)),
              "Reverse Wherigo code beyond 90 or 180 degrees: " + east);
}

TEST(ReverseWherigo, WritingEdges)
{
    // clang-format off
    struct Case { double lat, lon; std::int32_t latE5, lonE5; };
    const Case cases[] = {
        {46.2110199, 25.5984999, 4621101, 2559849},    // truncated, not rounded
        {-87.088359, -179.802459, -8708835, -17980245}, // towards zero in the south and west
        {46.211009999999, 25.59849, 4621101, 2559849},   // 8 decimals first: 46.21101000
        {46.21100999, 25.59849, 4621100, 2559849},        // 46.21100999 stays below
        {-0.000001, -0.000009, 0, 0},                     // truncates to zero: north and east
        {90.0, 180.0, 9000000, -18000000},                // 180 is -180 once normalised
        {-90.0, 179.999999996, -9000000, 18000000},       // rounds up to 180.00000000
        {1.00002, 1.00009, 100002, 100009},               // x * 100000 would give 100001.999...
        {10.0, 370.5, 1000000, 1050000},                  // longitude normalised first
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lat) + " " + std::to_string(c.lon));
        std::int32_t lat = 1;
        std::int32_t lon = 1;
        ASSERT_TRUE(TruncatedWherigoE5(c.lat, c.lon, lat, lon));
        EXPECT_EQ(lat, c.latE5);
        EXPECT_EQ(lon, c.lonE5);
        const WherigoReading r = ReadReverseWherigo(FormatReverseWherigo(c.lat, c.lon));
        ASSERT_EQ(r.status, WherigoStatus::Read);
        EXPECT_EQ(r.latE5, c.latE5);
        EXPECT_EQ(r.lonE5, c.lonE5);
    }
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    for (const auto& p : {std::array<double, 2>{90.000001, 0.0},
                          {-90.00001, 0.0},
                          {nan, 0.0},
                          {0.0, nan},
                          {inf, 0.0},
                          {0.0, -inf},
                          {1e300, 1e300}}) {
        EXPECT_EQ(FormatReverseWherigo(p[0], p[1]), "") << p[0] << " " << p[1];
    }
    EXPECT_EQ(ReverseWherigoCodeE5(9000001, 0), "");
    EXPECT_EQ(ReverseWherigoCodeE5(0, -18000001), "");
}

// The oracle: glibc's correctly rounded "%.8f" text of x, its first five decimals kept.
std::int32_t OracleE5(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.8f", x);
    const char* point = std::strchr(text, '.');
    const std::int32_t whole = std::abs(std::atoi(text));
    const std::int32_t decimals = std::atoi(std::string(point + 1, 5).c_str());
    return (text[0] == '-' ? -1 : 1) * (whole * 100000 + decimals);
}

// Writing then reading gives the truncated point exactly: every whole number of
// hundred-thousandths as an integer and as the double a parser gives for its decimal; and for
// arbitrary doubles the truncation of glibc's correctly rounded "%.8f" text.
TEST(ReverseWherigo, RandomRoundTripsAreExact)
{
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<std::int32_t> lats(-9000000, 9000000);
    std::uniform_int_distribution<std::int32_t> lons(-18000000, 18000000);
    std::uniform_real_distribution<double> latDegrees(-90.0, 90.0);
    std::uniform_real_distribution<double> lonDegrees(-180.0, 180.0);
    constexpr int Samples = 400000;  // 1,200,000 codes written and read
    int failures = 0;
    for (int i = 0; i < Samples && failures < 10; ++i) {
        const std::int32_t lat = lats(random);
        const std::int32_t lon = lons(random);
        const WherigoReading fromInt = ReadReverseWherigo(ReverseWherigoCodeE5(lat, lon));
        const WherigoReading fromDouble =
            ReadReverseWherigo(FormatReverseWherigo(WherigoDegrees(lat), WherigoDegrees(lon)));
        const std::int32_t wantLon = lon == 18000000 ? -18000000 : lon;  // normalised to -180
        if (fromInt.status != WherigoStatus::Read || fromInt.latE5 != lat || fromInt.lonE5 != lon ||
            fromDouble.status != WherigoStatus::Read || fromDouble.latE5 != lat ||
            fromDouble.lonE5 != wantLon) {
            ADD_FAILURE() << lat << " " << lon;
            ++failures;
        }

        // An arbitrary double against the oracle.
        const double x = latDegrees(random);
        const double y = lonDegrees(random);
        const WherigoReading any = ReadReverseWherigo(FormatReverseWherigo(x, y));
        if (any.status != WherigoStatus::Read || any.latE5 != OracleE5(x) || any.lonE5 != OracleE5(y)) {
            ADD_FAILURE() << x << " " << y;
            ++failures;
        }
    }
}

// Every wrong single digit of a valid code, over random valid codes: is it caught (the code is
// refused) or does it read as another point? Measured on 20,000 codes (3,240,000 changed codes):
//   b3 and c3, the check digits themselves: always caught;
//   every other digit but a4, c2 and c5 is weighed in one of the two sums; a change is missed only
//     when that sum moves between the two residues written 5 (11 - 0 is 11, written 5, and
//     11 - 6 is 5): 1.3-1.8% of the changes of each digit;
//   a4: a change to 0 or 5-9 is always caught, one to another hemisphere like the others: 0.5%;
//   c2 (1.7%) and c5 (0.6%), whose parity chooses the map: read through the other map.
// Overall 1.38% of single wrong digits read as another point; none reads as the same point.
TEST(ReverseWherigo, SingleWrongDigits)
{
    std::mt19937_64 random(16894);
    std::uniform_int_distribution<std::int32_t> lats(-9000000, 9000000);
    std::uniform_int_distribution<std::int32_t> lons(-17999999, 18000000);
    std::array<long, 18> missed{};
    long changes = 0;
    constexpr int Codes = 5000;
    for (int i = 0; i < Codes; ++i) {
        const std::int32_t lat = lats(random);
        const std::int32_t lon = lons(random);
        const std::string code = ReverseWherigoCodeE5(lat, lon);
        for (int pos = 0; pos < 18; ++pos) {
            const int original = code[static_cast<std::size_t>(pos + pos / 6)] - '0';
            for (int digit = 0; digit < 10; ++digit) {
                if (digit == original) continue;
                ++changes;
                const WherigoReading r = ReadReverseWherigo(WithDigit(code, pos, digit));
                if (r.status != WherigoStatus::Read) continue;
                ++missed[static_cast<std::size_t>(pos)];
                ASSERT_FALSE(r.latE5 == lat && r.lonE5 == lon) << code << " " << pos << " " << digit;
            }
        }
    }
    const double perPosition = Codes * 9.0;
    long total = 0;
    for (int pos = 0; pos < 18; ++pos) {
        const double share = static_cast<double>(missed[static_cast<std::size_t>(pos)]) / perPosition;
        total += missed[static_cast<std::size_t>(pos)];
        if (pos == 8 || pos == 14) {
            EXPECT_EQ(missed[static_cast<std::size_t>(pos)], 0) << pos;  // a check digit itself
        } else if (pos == 13 || pos == 16) {
            EXPECT_LT(share, 0.03) << pos;  // c2, c5: the other map
        } else if (pos == 3) {
            EXPECT_LT(share, 0.02) << pos;  // a4: only 1-4 can pass
        } else {
            EXPECT_GT(share, 0.005) << pos;
            EXPECT_LT(share, 0.03) << pos;
        }
        std::printf("position %2d: %5.2f%% read as another point\n", pos + 1, 100.0 * share);
    }
    std::printf("all: %ld of %ld (%.2f%%)\n", total, changes, 100.0 * static_cast<double>(total) / changes);
}

}  // namespace
}  // namespace norvane
