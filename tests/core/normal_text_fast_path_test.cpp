// The shortcuts for texts already in normal form: the quick test may only say "normal" where
// the literal normal form agrees, and parsing a normal text directly gives what Parse gives.

#include "core/coord_parser.h"
#include "core/coord_parser_internal.h"
#include "core/coord_text.h"
#include "core/coord_text_internal.h"
#include "tests/core/literal_coord_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace norvane {
namespace {

// Texts near the normal form: the kept characters, blanks, the bytes around ',' to '9' that are
// not kept ('/', '+', ':'), letters that form words, lower case, a high byte; long enough to
// cross the eight-byte steps of the quick test.
std::string NearNormalText(std::mt19937& rng)
{
    static const std::string pieces[] = {
        "0", "1", "5", "9", "47", "122", "360", "500000", ".", ".", "-", ",", " ", " ", " ",
        "N", "S", "E", "W", "C", "X", "NORTH", "LAT", "LON", "EA", "ST", "/", "+", ":", "n",
        "\xC2\xB0", "\t", "1234567.890123", "-60.464339, 0.905672"};
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<size_t> count(0, 12);
    std::string text;
    for (size_t k = count(rng); k > 0; --k) text += pieces[piece(rng)];
    return text;
}

TEST(NormalTextShortcuts, QuickTestOnlyAcceptsTextsTheLiteralNormalFormKeeps)
{
    std::mt19937 rng(17);
    int accepted = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::string text = NearNormalText(rng);
        std::string literal = text;
        LiteralNormalize(literal);
        if (IsPlainNormalText(text)) {
            ASSERT_EQ(literal, text) << "'" << text << "'";
            ++accepted;
        }
    }
    // Every byte from 0 to 255 inside an eight-byte step, between digits.
    for (int b = 0; b < 256; ++b) {
        const std::string probe = "1234567" + std::string(1, static_cast<char>(b)) + "90123456";
        std::string expected = probe;
        LiteralNormalize(expected);
        EXPECT_EQ(IsPlainNormalText(probe), expected == probe) << "byte " << b;
    }
    // Blanks and letters at every offset, inside the eight-byte steps and across their borders.
    for (size_t at = 1; at + 2 < 24; ++at) {
        for (const char* piece : {" ", "  ", "A", "AB", "ABC", "/", "a"}) {
            std::string probe(24, '5');
            probe.replace(at, std::strlen(piece), piece);
            std::string expected = probe;
            LiteralNormalize(expected);
            EXPECT_EQ(IsPlainNormalText(probe), expected == probe && std::string(piece) != "ABC")
                << "'" << probe << "'";
        }
    }
    EXPECT_GT(accepted, 10000);  // the generator must reach the accepting paths
    EXPECT_TRUE(IsPlainNormalText("-60.464339, 0.905672"));
    EXPECT_TRUE(IsPlainNormalText("N 47 12.500 W 122 30.000"));
}

TEST(NormalTextShortcuts, ParseOfANormalTextEqualsParse)
{
    std::mt19937 rng(23);
    int parsed = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string normal = NearNormalText(rng);
        LiteralNormalize(normal);
        GeoPoint expected;
        expected.lat = 12.25;
        expected.lon = -7.5;
        GeoPoint actual = expected;
        const bool expectedOk = Parse(expected, normal);
        ASSERT_EQ(ParseNormalText(actual, normal), expectedOk) << "'" << normal << "'";
        ASSERT_TRUE(std::memcmp(&actual, &expected, sizeof actual) == 0 ||
                    (std::isnan(actual.lat) && std::isnan(expected.lat)))
            << "'" << normal << "'";
        parsed += expectedOk;
    }
    EXPECT_GT(parsed, 5000);
}

// The page calculations' reading: the text ends in its normal form and reads as Parse reads it,
// whether or not it had the commonest form.
TEST(NormalTextShortcuts, NormalizeAndParseEqualsNormalizeThenParse)
{
    std::mt19937 rng(31);
    for (int i = 0; i < 50000; ++i) {
        std::string text = NearNormalText(rng);
        if (i % 3 == 0) text = "-" + std::to_string(i % 400) + ".5, " + std::to_string(i % 7) + (i % 2 ? " " : "");
        std::string expectedText = text;
        NormalizeCoordText(expectedText);
        GeoPoint expected;
        GeoPoint actual;
        const bool expectedOk = Parse(expected, text);
        std::string actualText = text;
        ASSERT_EQ(NormalizeAndParse(actual, actualText), expectedOk) << "'" << text << "'";
        ASSERT_EQ(actualText, expectedText) << "'" << text << "'";
        ASSERT_TRUE(std::memcmp(&actual, &expected, sizeof actual) == 0 ||
                    (std::isnan(actual.lat) && std::isnan(expected.lat)))
            << "'" << text << "'";
    }
}

// "lat, lon" in decimal degrees, the commonest typed form, read in one pass: the result is each
// number as strtod reads it (the tests run in the "C" locale), refused beyond 360 degrees.
TEST(NormalTextShortcuts, DecimalPairsReadAsTheirNumbers)
{
    std::mt19937 rng(29);
    std::uniform_int_distribution<int> digitCount(0, 12);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> coin(0, 3);
    const auto number = [&] {
        std::string text = coin(rng) == 0 ? "-" : "";
        for (int k = digitCount(rng) % 4 + (coin(rng) == 0 ? 0 : 1); k > 0; --k) text += char('0' + digit(rng));
        if (coin(rng) != 0) {
            text += '.';
            for (int k = digitCount(rng) + (coin(rng) == 0 ? 10 : 0); k > 0; --k) text += char('0' + digit(rng));
        }
        return text;
    };
    int parsed = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::string first = number();
        const std::string second = number();
        const std::string text = first + (coin(rng) == 0 ? "," : ", ") + second;
        GeoPoint point;
        point.lat = 12.25;
        point.lon = -7.5;
        const GeoPoint before = point;
        const bool ok = Parse(point, text);
        // Each number with a digit first (after its sign) and last: the form the angle reading
        // takes as a number (".5" is no angle there).
        const auto wellFormed = [](const std::string& n) {
            const size_t start = !n.empty() && n[0] == '-' ? 1 : 0;
            return start < n.size() && n[start] >= '0' && n[start] <= '9' && n.back() != '.';
        };
        if (wellFormed(first) && wellFormed(second)) {
            const double lat = std::strtod(first.c_str(), nullptr);
            const double lon = std::strtod(second.c_str(), nullptr);
            const bool expectedOk = std::fabs(lat) <= 360 && std::fabs(lon) <= 360;
            ASSERT_EQ(ok, expectedOk) << text;
            if (expectedOk) {
                ASSERT_TRUE(point.lat == lat && std::signbit(point.lat) == std::signbit(lat)) << text;
                ASSERT_TRUE(point.lon == lon && std::signbit(point.lon) == std::signbit(lon)) << text;
                ++parsed;
            } else {
                ASSERT_EQ(std::memcmp(&point, &before, sizeof point), 0) << text;
            }
        }
    }
    EXPECT_GT(parsed, 20000);
}

}  // namespace
}  // namespace norvane
