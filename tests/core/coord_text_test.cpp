#include "core/coord_text.h"
#include "tests/core/literal_coord_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace norvane {
namespace {

// Texts over a small alphabet that keeps forming and breaking the eight words, so removals
// chain into each other (LALATT, NORTHORTH, WEASTST), mixed with blanks, punctuation, a few
// lower-case letters, digits and the UTF-8 degree sign.
std::string RandomText(std::mt19937& rng, size_t maxLength)
{
    static const std::string pieces[] = {
        "L",   "A",   "T",     "I",      "U",        "D",     "E",     "O",    "N",    "G",    "R",
        "H",   "S",   "W",     "LAT",    "LON",      "NORTH", "SOUTH", "EAST", "WEST", "ORTH", "OUTH",
        "AST", "EST", "ITUDE", "GITUDE", " ",        " ",     "  ",    "\t",   ",",    ".",    "-",
        "'",   "\"",  ":",     "+",      "\xC2\xB0", "\xB0",  "l",     "a",    "t",    "n",    "o",
        "e",   "s",   "w",     "0",      "4",        "7",     "9"};
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<size_t> length(0, maxLength);
    const size_t count = length(rng);
    std::string text;
    for (size_t i = 0; i < count; ++i) text += pieces[piece(rng)];
    return text;
}

// ---------------------------------------------------------------------------------------------

TEST(ReplaceAll, ChainReactionsAsTheRepeatedSearch)
{
    struct Case {
        const char* text;
        const char* what;
        const char* with;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"LALATT", "LAT", "", ""},                 // removal exposes a new occurrence
        {"LLLATATAT", "LAT", "", ""},
        {"NORTHORTH", "NORTH", "N", "N"},          // the kept letter starts the next word
        {"NNORTHORTHORTH", "NORTH", "N", "NN"},
        {"a      b", "  ", " ", "a b"},            // a run of any length collapses
        {"AAAB", "AB", "B", "B"},                  // replacement joins with what precedes it
        {"ABAB", "AB", "B", "BB"},
        {"xyz", "q", "", "xyz"},
        {"", "LAT", "", ""},
        {"abc", "", "x", "abc"},                   // an empty `what` would never finish
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string text = c.text;
        ReplaceAll(text, c.what, c.with);
        EXPECT_EQ(text, c.expected) << "text " << c.text << " what " << c.what;
    }
}

// Any `what`/`with` pair with `with` shorter than `what` and not containing it, on texts made
// of the letters of both so that occurrences overlap and reform.
TEST(ReplaceAll, MatchesTheRepeatedSearchOnRandomPairs)
{
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> letter(0, 2);
    auto word = [&](size_t length) {
        std::string w;
        for (size_t i = 0; i < length; ++i) w += static_cast<char>('a' + letter(rng));
        return w;
    };
    std::uniform_int_distribution<size_t> whatLength(1, 4);
    std::uniform_int_distribution<size_t> textLength(0, 100);  // beyond 64 the search changes
    int compared = 0;
    while (compared < 20000) {
        const std::string what = word(whatLength(rng));
        std::uniform_int_distribution<size_t> withLength(0, what.size());  // equal length too
        const std::string with = word(withLength(rng));
        if (with.find(what) != std::string::npos) continue;
        const std::string text = word(textLength(rng));
        std::string expected = text;
        if (!LiteralReplaceAll(expected, what, with, 100000)) continue;
        std::string actual = text;
        ReplaceAll(actual, what, with);
        ASSERT_EQ(actual, expected) << "text " << text << " what " << what << " with " << with;
        ++compared;
    }
}

// A longer `with` may keep forming occurrences for a long time (ab -> bbaa doubles letters as
// they pass each other), so only pairs and texts the repeated search finishes quickly are
// compared; the pass makes exactly the same replacements, so it finishes as quickly.
TEST(ReplaceAll, MatchesTheRepeatedSearchOnGrowingPairs)
{
    std::mt19937 rng(4321);
    std::uniform_int_distribution<int> letter(0, 2);
    auto word = [&](size_t length) {
        std::string w;
        for (size_t i = 0; i < length; ++i) w += static_cast<char>('a' + letter(rng));
        return w;
    };
    std::uniform_int_distribution<size_t> whatLength(1, 3);
    std::uniform_int_distribution<size_t> extra(1, 3);
    std::uniform_int_distribution<size_t> textLength(0, 10);
    int compared = 0;
    while (compared < 5000) {
        const std::string what = word(whatLength(rng));
        const std::string with = word(what.size() + extra(rng));
        if (with.find(what) != std::string::npos) continue;
        const std::string text = word(textLength(rng));
        std::string expected = text;
        if (!LiteralReplaceAll(expected, what, with, 200)) continue;
        std::string actual = text;
        ReplaceAll(actual, what, with);
        ASSERT_EQ(actual, expected) << "text " << text << " what " << what << " with " << with;
        ++compared;
    }
}

TEST(TrimSpaces, RemovesOnlyTheOuterRunsOfWhiteSpace)
{
    std::string text = " \t\n\v\f\r a \t b \r\n";
    TrimSpaces(text);
    EXPECT_EQ(text, "a \t b");
    text = " \t ";
    TrimSpaces(text);
    EXPECT_EQ(text, "");
    text = "\xA0x\xA0";  // a byte above 127 is not white space
    TrimSpaces(text);
    EXPECT_EQ(text, "\xA0x\xA0");
}

TEST(NormalizeCoordText, Examples)
{
    struct Case {
        std::string typed;
        std::string normal;
    };
    // clang-format off
    const Case cases[] = {
        {"N 47\xB0 12.5' E 008\xB0 23.5'", "N 47 12.5 E 008 23.5"},
        {"N 47\xC2\xB0 12.5' E 008\xC2\xB0 23.5'", "N 47 12.5 E 008 23.5"},  // UTF-8 degree sign
        {"  n 47 12.5   w 122 30.0  ", "N 47 12.5 W 122 30.0"},
        {"Lat: 47.5, Lon: -8.25", "47.5, -8.25"},
        {"North 47 30 West 122 15", "N 47 30 W 122 15"},
        {"+47.5/-8.25", "47.5 -8.25"},
        {"Longitude 8.5 Latitude 47.2", "8.5 47.2"},
        {"FLATS", "FS"},                  // words are found inside longer words
        {"LALATT", ""},
        {"latLATITUDEitude", ""},         // lower case is upper-cased before the words go
        {"NORTHORTH", "N"},
        {"WEASTST", "W"},                 // EAST -> E forms WEST, which runs later
        {"SOUTHOUTH 1", "S 1"},
        {"NOR-TH", "NOR-TH"},             // punctuation interrupts a word
        {"NOR TH", "NOR TH"},
        {"hello", "HELLO"},
        {"  ", ""},
        {"", ""},
        {"\t1\r\n2\v3\f", "1 2 3"},
        {"a\xFF\x80z", "A Z"},            // bytes above 127 are blanks
        {"\xC3\xA9t\xC3\xA9", "T"},       // and are never upper-cased as letters
        {"1;2:3\"4'5_6", "1 2 3 4 5 6"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string text = c.typed;
        NormalizeCoordText(text);
        EXPECT_EQ(text, c.normal) << "typed: " << c.typed;
    }
}

// Normalising a normal form again usually changes nothing, but not always (see below), so the
// second pass is compared with the literal one too.
TEST(NormalizeCoordText, MatchesTheLiteralAlgorithmOnceAndAgain)
{
    std::mt19937 rng(2024);
    for (int i = 0; i < 30000; ++i) {
        const std::string typed = RandomText(rng, 24);
        std::string expected = typed;
        LiteralNormalize(expected);
        std::string actual = typed;
        NormalizeCoordText(actual);
        ASSERT_EQ(actual, expected) << "typed: " << typed;
        LiteralNormalize(expected);
        NormalizeCoordText(actual);
        ASSERT_EQ(actual, expected) << "typed: " << typed << ", normalised twice";
    }
}

// Removing a word can form one that an earlier pair removes: the normal form of a normal form
// can differ from it.
TEST(NormalizeCoordText, IsNotIdempotent)
{
    struct Case {
        std::string typed;
        std::string once;
        std::string twice;
    };
    // clang-format off
    const Case cases[] = {
        {"LALONT 5, 6", "LAT 5, 6", "5, 6"},            // removing LON forms LAT
        {"31LALONTN 500000 0", "31LATN 500000 0", "31N 500000 0"},
        {"LALONTITUDE 1", "LATITUDE 1", "1"},           // and LATITUDE, not only LAT
        {"LALOLALONTNT", "LALOLATNT", "LAT"},           // LAT removed forms LON, which forms LAT
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string text = c.typed;
        NormalizeCoordText(text);
        EXPECT_EQ(text, c.once) << c.typed;
        NormalizeCoordText(text);
        EXPECT_EQ(text, c.twice) << c.typed;
    }
}

// Long runs of letters take the other search road (longer than 64 letters).
TEST(NormalizeCoordText, MatchesTheLiteralAlgorithmOnLongRunsOfLetters)
{
    static const std::string pieces[] = {
        "L",   "A",   "T",     "O",    "N",    "R",    "H",     "S",     "U",      "E", "W", "G", "I", "D",
        "LAT", "LON", "NORTH", "ORTH", "EAST", "WEST", "SOUTH", "ITUDE", "GITUDE", "l", "t", "1", " "};
    std::mt19937 rng(555);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<size_t> count(20, 120);
    for (int i = 0; i < 3000; ++i) {
        std::string typed;
        for (size_t k = count(rng); k > 0; --k) typed += pieces[piece(rng)];
        std::string expected = typed;
        LiteralNormalize(expected);
        std::string actual = typed;
        NormalizeCoordText(actual);
        ASSERT_EQ(actual, expected) << "typed: " << typed;
    }
}

TEST(NormalizeCoordText, LongChainsCollapseCompletely)
{
    // Nested forms: each level's removal creates the next occurrence.
    std::string nested = "LAT";
    for (int i = 0; i < 2000; ++i) nested = "LA" + nested + "T";
    std::string text = nested + " 1 " + std::string(100000, ' ') + "NORTH";
    for (int i = 0; i < 3000; ++i) text += "ORTH";
    NormalizeCoordText(text);
    EXPECT_EQ(text, "1 N");
}

TEST(SplitLatLon, Examples)
{
    struct Case {
        std::string typed;
        std::string lat;
        std::string lon;
    };
    const std::string whole1 = "47.5 -8.25";
    const std::string whole2 = "N 47 12.5 8 23.5";
    // clang-format off
    const Case cases[] = {
        {"N 47 12.5 E 008 23.5", "N 47 12.5", "E 008 23.5"},
        {"47 12.5 N 8 23.5 E", "47 12.5 N", "8 23.5 E"},
        {"S33 52.5 E15 12.5", "S33 52.5", "E15 12.5"},
        {"47.5, 8.25", "47.5", " 8.25"},               // blanks stay after a comma split
        {"47,5 N, 8,5 E", "47", "5 N 85 E"},           // the first comma splits, the rest vanish
        {"47.5 -8.25", whole1, whole1},                // no separator at all
        {"N 47 12.5 8 23.5", whole2, whole2},
        {"E 8 30", "E 8 30", "E 8 30"},                // E at position 0 gives no split
        {"E 47 N 8", "E 47 N 8", "E 47 N 8"},          // and ends the scan
        {"47 30 N", "47 30 N", ""},                    // N as the last character
        {"N47E8", "N47", "E8"},                        // a digit before E stays in the latitude
        {"N47 22.5E8 32.7", "N47 22.5", "E8 32.7"},
        {"N47.E8", "N47", "E8"},                       // any other character before E is lost
        {"hello", "", "ELLO"},
        {"", "", ""},
        {",", "", ""},
        {", 1", "", " 1"},
        {"-N 1", "-N", "1"},                           // a "-" starts the number
        {"N S 1 W", "N S 1", "W"},                     // N and S before the number are skipped
        {"1 2 S3", "1 2 S", ""},
        {"X1W", "X1", "W"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string text = c.typed;
        std::string lat = "old";
        std::string lon = "old";
        SplitLatLon(text, lat, lon);
        EXPECT_EQ(lat, c.lat) << "typed: " << c.typed;
        EXPECT_EQ(lon, c.lon) << "typed: " << c.typed;
    }
}

TEST(SplitLatLon, LeavesTheCallersTextNormalised)
{
    std::string text = "  n 47 12.5   w 122 30.0  ";
    std::string lat;
    std::string lon;
    SplitLatLon(text, lat, lon);
    EXPECT_EQ(text, "N 47 12.5 W 122 30.0");
    EXPECT_EQ(lat, "N 47 12.5");
    EXPECT_EQ(lon, "W 122 30.0");
}

TEST(SplitLatLon, MatchesTheLiteralAlgorithm)
{
    std::mt19937 rng(77);
    for (int i = 0; i < 30000; ++i) {
        const std::string typed = RandomText(rng, 16);
        std::string expectedText = typed;
        std::string expectedLat;
        std::string expectedLon;
        LiteralSplit(expectedText, expectedLat, expectedLon);
        std::string text = typed;
        std::string lat = "old";
        std::string lon = "old";
        SplitLatLon(text, lat, lon);
        ASSERT_EQ(text, expectedText) << "typed: " << typed;
        ASSERT_EQ(lat, expectedLat) << "typed: " << typed;
        ASSERT_EQ(lon, expectedLon) << "typed: " << typed;
    }
}

}  // namespace
}  // namespace norvane
