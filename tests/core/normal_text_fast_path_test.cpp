// The shortcuts for texts already in normal form: the quick test may only say "normal" where
// the literal normal form agrees, and parsing a normal text directly gives what Parse gives.

#include "core/coord_parser.h"
#include "core/coord_parser_internal.h"
#include "core/coord_text.h"
#include "core/coord_text_internal.h"
#include "tests/core/literal_coord_text.h"

#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace norvane
