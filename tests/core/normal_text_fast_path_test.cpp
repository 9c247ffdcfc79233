// The shortcuts for texts already in normal form, seen through the public entry points: the
// quick test may only skip a normal form where the literal one agrees, and skipping it never
// changes what is read.

#include "core/coord_parser.h"
#include "core/coord_text.h"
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
    static const std::string pieces[] = {"0",
                                         "1",
                                         "5",
                                         "9",
                                         "47",
                                         "122",
                                         "360",
                                         "500000",
                                         ".",
                                         ".",
                                         "-",
                                         ",",
                                         " ",
                                         " ",
                                         " ",
                                         "N",
                                         "S",
                                         "E",
                                         "W",
                                         "C",
                                         "X",
                                         "NORTH",
                                         "LAT",
                                         "LON",
                                         "EA",
                                         "ST",
                                         "/",
                                         "+",
                                         ":",
                                         "n",
                                         "\xC2\xB0",
                                         "\t",
                                         "1234567.890123",
                                         "-60.464339, 0.905672"};
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<size_t> count(0, 12);
    std::string text;
    for (size_t k = count(rng); k > 0; --k) text += pieces[piece(rng)];
    return text;
}

// The quick "already normal" test lets NormalizeCoordText return at once; it must never say so
// of a text that the literal normal form changes.
TEST(NormalTextShortcuts, NearlyNormalTextsNormaliseAsTheLiteralNormalForm)
{
    std::mt19937 rng(17);
    int unchanged = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::string text = NearNormalText(rng);
        std::string expected = text;
        LiteralNormalize(expected);
        std::string actual = text;
        NormalizeCoordText(actual);
        ASSERT_EQ(actual, expected) << "'" << text << "'";
        unchanged += expected == text;
    }
    EXPECT_GT(unchanged, 10000);  // the generator must reach texts that are their own normal form
    // Every byte from 0 to 255 inside an eight-byte step, between digits.
    for (int b = 0; b < 256; ++b) {
        std::string probe = "1234567" + std::string(1, static_cast<char>(b)) + "90123456";
        std::string expected = probe;
        LiteralNormalize(expected);
        NormalizeCoordText(probe);
        EXPECT_EQ(probe, expected) << "byte " << b;
    }
    // Blanks and letters at every offset, inside the eight-byte steps and across their borders.
    for (size_t at = 0; at + 3 <= 24; ++at) {
        for (const char* piece : {" ", "  ", "A", "AB", "LAT", "LON", "/", "a"}) {
            std::string probe(24, '5');
            probe.replace(at, std::strlen(piece), piece);
            std::string expected = probe;
            LiteralNormalize(expected);
            NormalizeCoordText(probe);
            EXPECT_EQ(probe, expected) << "'" << probe << "'";
        }
    }
}

bool SameBitsOrNan(const GeoPoint& a, const GeoPoint& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a.lat) && std::isnan(b.lat));
}

// The reader skips the normalising of a copy that is plainly normal, and reads "lat, lon" in
// one pass: near the normal form, as typed and as the pages normalise it first, it must read
// what the literal reader reads.
TEST(NormalTextShortcuts, NearlyNormalTextsReadAsTheLiteralReaderReadsThem)
{
    std::mt19937 rng(23);
    int parsed = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string text = NearNormalText(rng);
        if (i % 3 == 0)
            text = "-" + std::to_string(i % 400) + ".5, " + std::to_string(i % 7) + (i % 2 ? " " : "");
        GeoPoint expected;
        expected.lat = 12.25;
        expected.lon = -7.5;
        GeoPoint actual = expected;
        const GeoPoint before = expected;
        const bool expectedOk = LiteralParse(expected, text);
        ASSERT_EQ(Parse(actual, text), expectedOk) << "'" << text << "'";
        ASSERT_TRUE(SameBitsOrNan(actual, expected)) << "'" << text << "'";
        parsed += expectedOk;

        std::string expectedText = text;
        LiteralNormalize(expectedText);
        expected = before;
        actual = before;
        const bool expectedPageOk = LiteralParse(expected, expectedText);
        std::string actualText = text;
        ASSERT_EQ(NormalizeAndParse(actual, actualText), expectedPageOk) << "'" << text << "'";
        ASSERT_EQ(actualText, expectedText) << "'" << text << "'";
        ASSERT_TRUE(SameBitsOrNan(actual, expected)) << "'" << text << "'";
    }
    EXPECT_GT(parsed, 5000);
}

// "lat, lon" in decimal degrees, the commonest typed form, read in one pass: the result is each
// number as strtod reads it (the tests run in the "C" locale), refused beyond 90 degrees of
// latitude and 360 of longitude.
TEST(NormalTextShortcuts, DecimalPairsReadAsTheirNumbers)
{
    std::mt19937 rng(29);
    std::uniform_int_distribution<int> digitCount(0, 12);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> coin(0, 3);
    const auto number = [&] {
        std::string text = coin(rng) == 0 ? "-" : "";
        for (int k = digitCount(rng) % 4 + (coin(rng) == 0 ? 0 : 1); k > 0; --k)
            text += char('0' + digit(rng));
        if (coin(rng) != 0) {
            text += '.';
            for (int k = digitCount(rng) + (coin(rng) == 0 ? 10 : 0); k > 0; --k)
                text += char('0' + digit(rng));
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
            const bool expectedOk = std::fabs(lat) <= 90 && std::fabs(lon) <= 360;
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
