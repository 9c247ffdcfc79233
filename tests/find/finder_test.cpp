// The listing finder on real-world texts: what it must find, what it must leave, and where.

#include "find/listing_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

constexpr FindingKind C = FindingKind::Coordinate;
constexpr FindingKind F = FindingKind::Formula;
constexpr FindingKind W = FindingKind::Waypoint;

struct Expect {
    FindingKind kind;
    const char* found;  // the text found
    double lat, lon;    // coordinates only
    double tolerance;   // degrees; grid readings are checked against published points
};

struct Case {
    const char* text;
    std::vector<Expect> expected;  // empty: nothing may be found
};

std::string Describe(const std::vector<Finding>& findings)
{
    std::string out;
    for (const Finding& f : findings) {
        out += std::string(FindingKindName(f.kind)) + " [" + f.text + "] " + std::to_string(f.point.lat) +
               " " + std::to_string(f.point.lon) + "\n";
    }
    return out;
}

void Check(const Case& c)
{
    const std::vector<Finding> findings = FindAll(c.text);
    SCOPED_TRACE(std::string("text: ") + c.text + "\nfound:\n" + Describe(findings));
    ASSERT_EQ(findings.size(), c.expected.size());
    for (std::size_t k = 0; k < findings.size(); ++k) {
        const Expect& e = c.expected[k];
        EXPECT_EQ(findings[k].kind, e.kind);
        EXPECT_EQ(findings[k].text, e.found);
        if (e.kind == FindingKind::Coordinate) {
            EXPECT_NEAR(findings[k].point.lat, e.lat, e.tolerance);
            EXPECT_NEAR(findings[k].point.lon, e.lon, e.tolerance);
        }
    }
}

constexpr double Exact = 1e-12;

// Each form people paste, next to the prose it must not be mistaken for.
// clang-format off
const Case Forms[] = {
    // Decimal commas, with the halves separated by the longitude's letter or a comma.
    {"N 52° 25,111 E 009° 39,111", {{C, "N 52° 25,111 E 009° 39,111", 52 + 25.111 / 60, 9 + 39.111 / 60, Exact}}},
    {"N52 12 30,15, E20 12 30,15", {{C, "N52 12 30,15, E20 12 30,15", 52 + 12 / 60.0 + 30.15 / 3600, 20 + 12 / 60.0 + 30.15 / 3600, 1e-12}}},
    {"3 km, 5 minutes", {}},
    {"Preis 12,50, 13,50 EUR", {}},
    // A blank on either side of the decimal point.
    {"N12 34. 567 E008 12 .345", {{C, "N12 34. 567 E008 12 .345", 12 + 34.567 / 60, 8 + 12.345 / 60, Exact}}},
    {"52. 12312 20. 12312", {{C, "52. 12312 20. 12312", 52.12312, 20.12312, Exact}}},
    {"Kapitel 3. 12 Seiten", {}},
    // Hemisphere words and letters of German, Dutch and French, before or after the numbers.
    {"52 n 20 o", {{C, "52 n 20 o", 52, 20, Exact}}},
    {"Nord 47° 22.500 Ost 8° 32.700", {{C, "Nord 47° 22.500 Ost 8° 32.700", 47.375, 8.545, Exact}}},
    {"Süd 33 51.500 Westen 70 39.000", {{C, "Süd 33 51.500 Westen 70 39.000", -(33 + 51.5 / 60), -70.65, Exact}}},
    {"Sued 33 51.5 West 70 39.0", {{C, "Sued 33 51.5 West 70 39.0", -(33 + 51.5 / 60), -70.65, Exact}}},
    {"52° 31.2' Noord, 13° 24.5' Oost", {{C, "52° 31.2' Noord, 13° 24.5' Oost", 52.52, 13 + 24.5 / 60, Exact}}},
    {"Zuid 12 30.000 Oost 45 15.000", {{C, "Zuid 12 30.000 Oost 45 15.000", -12.5, 45.25, Exact}}},
    {"nord 45° 30.000 est 3° 15.000", {{C, "nord 45° 30.000 est 3° 15.000", 45.5, 3.25, Exact}}},
    {"NORD 45 30.000 OUEST 3 15.000", {{C, "NORD 45 30.000 OUEST 3 15.000", 45.5, -3.25, Exact}}},
    {"Go north 5 east 3 blocks", {}},
    // Marks and their look-alikes.
    {"47°22'30\"N 8°32'42\"E", {{C, "47°22'30\"N 8°32'42\"E", 47.375, 8.545, 1e-12}}},
    {"N 47º 22′ 30″ E 8˚ 32’ 42”", {{C, "N 47º 22′ 30″ E 8˚ 32’ 42”", 47.375, 8.545, 1e-12}}},
    {"N 47° 22' 30'' E 8° 32' 42''", {{C, "N 47° 22' 30'' E 8° 32' 42''", 47.375, 8.545, 1e-12}}},
    {"a bearing of 245° alone", {}},
    {"Peilung 245°, 120 m", {}},
    // Two decimal degrees with only blanks between them.
    {"52.12312 20.12312", {{C, "52.12312 20.12312", 52.12312, 20.12312, Exact}}},
    {"-52.1 -20.1", {{C, "-52.1 -20.1", -52.1, -20.1, Exact}}},
    {"47.37500, 8.54500", {{C, "47.37500, 8.54500", 47.375, 8.545, Exact}}},
    {"version 1.2.3 and 2.10 3.4", {}},
    {"12.5 15.5 17.25", {}},
    {"52.12312 20.12312 31.5", {}},
    // A latitude letter with a longitude of 0 written without one (geocaching.com).
    {"N 23° 00.000 00° 00.000", {{C, "N 23° 00.000 00° 00.000", 23, 0, Exact}}},
    {"N 23° 00.000 05° 00.000", {}},
    // The ordinary reader's forms.
    {"N 47 12.5 W 122 30.0", {{C, "N 47 12.5 W 122 30.0", 47 + 12.5 / 60, -122.5, Exact}}},
    {"N47E8", {{C, "N47E8", 47, 8, Exact}}},
    {"S 33° 51.5', E 151° 12.5'", {{C, "S 33° 51.5', E 151° 12.5'", -(33 + 51.5 / 60), 151 + 12.5 / 60, Exact}}},
    // Out of range, or a number left over: refused whole.
    {"N 95 00.000 E 8 00.000", {}},
    {"N 47 60.000 E 8 00.000", {}},
    {"N 47 22 60 E 8 00 00", {}},
    {"S 47 00.000 E 181 00.000", {}},
    {"N 1 30 36 20 E 8", {}},
    {"N 053 33.1 2 3 E 8 1.2", {}},
    // UTM with a blank or a hemisphere letter, and with decimals.
    {"31 N 448251 5411932", {{C, "31 N 448251 5411932", 48.85819, 2.29449, 1e-4}}},
    {"31U 448251 5411932", {{C, "31U 448251 5411932", 48.85819, 2.29449, 1e-4}}},
    {"54S E 293848.4 N 3915114.5", {{C, "54S E 293848.4 N 3915114.5", 35.35806, 138.73111, 1e-4}}},
    {"32T E 443515 N 5261002", {{C, "32T E 443515 N 5261002", 47.5, 8.25, 1e-2}}},
    {"Tel. 31 40 448251 5411932", {}},
    // MGRS, full Plus codes, Reverse Wherigo codes with right check digits.
    {"31U DQ 48251 11932", {{C, "31U DQ 48251 11932", 48.85819, 2.29449, 1e-4}}},
    {"16GB RAM and 4QFJ are no references", {}},
    {"8FVC9G8F+6XQ", {{C, "8FVC9G8F+6XQ", 47.3650, 8.5250, 1e-3}}},
    {"9G8F+6X Zurich", {}},
    {"104181 924569 248105", {{C, "104181 924569 248105", 46.21101, 25.59849, Exact}}},
    {"104181 924569 248106", {}},
    // Dates, times, phone numbers.
    {"am 12.03.2024 um 14:30 Uhr", {}},
    {"on 2024-03-12, 10.30 - 12.45", {}},
    {"Tel. +49 30 1234567 oder 0176 12345678", {}},
    // Formulas as the Formula tab reads templates.
    {"N 47° 1A.BCD E 008° 2E.FGH", {{F, "N 47° 1A.BCD E 008° 2E.FGH", 0, 0, 0}}},
    {"N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", {{F, "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", 0, 0, 0}}},
    {"N and E are letters. Now it is E. Mail", {}},
    // Geocache codes standing alone.
    {"Found GC12345 today", {{W, "GC12345", 0, 0, 0}}},
    {"GC1AZ GCZZZZZZZ XGC12 GC12x GC0001", {}},
    {"GCFFFF, GCG000.", {{W, "GCFFFF", 0, 0, 0}, {W, "GCG000", 0, 0, 0}}},
    // HTML as pasted from a listing's source.
    {"<p><b>N 47&deg; 22.500</b>&nbsp;E 8&#176; 32.700</p>", {{C, "N 47° 22.500 E 8° 32.700", 47.375, 8.545, Exact}}},
    {"a < b and c > d: 3 < 5", {}},
    // The Unicode blanks pasted from web pages and editors (core/unicode_blanks.h) are blanks,
    // U+FEFF and U+3000 among them, in coordinates and formulas alike (found as they stand).
    {"N 47\xC2\xB0\xEF\xBB\xBF" "22.500\xC2\xA0" "E 8\xC2\xB0\xE3\x80\x80" "32.700",
     {{C, "N 47\xC2\xB0\xEF\xBB\xBF" "22.500\xC2\xA0" "E 8\xC2\xB0\xE3\x80\x80" "32.700", 47.375, 8.545, Exact}}},
    {"N 47\xC2\xB0 1A.BCD\xEF\xBB\xBF" "E 008\xC2\xB0 2E.FGH",
     {{F, "N 47\xC2\xB0 1A.BCD\xEF\xBB\xBF" "E 008\xC2\xB0 2E.FGH", 0, 0, 0}}},
};
// clang-format on

TEST(Finder, FindsEachFormAndLeavesItsNeighbour)
{
    for (const Case& c : Forms) Check(c);
}

TEST(Finder, FormulaNamesItsVariables)
{
    const auto findings =
        FindAll("Final: N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00 oder N 47° 1A.BCD E 008° 2E.FGH");
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(FindingVariableNames(findings[0].variables), "X Y Z");
    EXPECT_EQ(FindingVariableNames(findings[1].variables), "A B C D E F G H");
}

TEST(Finder, WaypointGivesItsNumber)
{
    const auto findings = FindAll("GC1 GCFFFF GCG000 GC12345");
    ASSERT_EQ(findings.size(), 4u);
    EXPECT_EQ(findings[0].number, 1u);
    EXPECT_EQ(findings[1].number, 65535u);
    EXPECT_EQ(findings[2].number, 65536u);
    EXPECT_EQ(findings[3].number, 1 * 923521u + 2 * 29791u + 3 * 961u + 4 * 31u + 5u - 411120u);
}

TEST(Finder, SpansCountCharactersAndLines)
{
    // «» and ° are two bytes each; the columns count them once. A CR LF ends one line.
    const std::string text = "Start «N 52° 25,111 E 009° 39,111»\r\nStage 2:\n\t<b>GC12345</b> at 52.5 13.4";
    const auto findings = FindAll(text);
    ASSERT_EQ(findings.size(), 2u) << Describe(findings);
    EXPECT_EQ(findings[0].first.line, 1u);
    EXPECT_EQ(findings[0].first.column, 8u);
    EXPECT_EQ(findings[0].last.line, 1u);
    EXPECT_EQ(findings[0].last.column, 33u);
    EXPECT_EQ(text.substr(findings[0].begin, findings[0].end - findings[0].begin),
              "N 52° 25,111 E 009° 39,111");
    EXPECT_EQ(findings[1].first.line, 3u);
    EXPECT_EQ(findings[1].first.column, 5u);
    EXPECT_EQ(findings[1].last.column, 11u);
    EXPECT_EQ(text.substr(findings[1].begin, findings[1].end - findings[1].begin), "GC12345");
}

TEST(Finder, CoordinateAcrossALineBreak)
{
    const auto findings = FindAll("Parken:\nN 47° 22.500\nE 008° 32.700\n\nDanach 3 km");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].first.line, 2u);
    EXPECT_EQ(findings[0].last.line, 3u);
    EXPECT_EQ(findings[0].last.column, 13u);
}

TEST(Finder, LongestFindingWins)
{
    // "47 22 30 N 8 32 42 E" also holds "22 30 N 8 32 42 E"; the whole text wins. The waypoint
    // code after it is a finding of its own.
    const auto findings = FindAll("47 22 30 N 8 32 42 E GC12345");
    ASSERT_EQ(findings.size(), 2u) << Describe(findings);
    EXPECT_EQ(findings[0].text, "47 22 30 N 8 32 42 E");
    EXPECT_EQ(findings[1].text, "GC12345");
}

TEST(Finder, SingleCoordinateCoversTheWholeText)
{
    GeoPoint point;
    EXPECT_TRUE(FindSingleCoordinate("  N 52° 25,111 E 009° 39,111 \n", point));
    EXPECT_DOUBLE_EQ(point.lat, 52 + 25.111 / 60);
    point = GeoPoint{};
    EXPECT_FALSE(FindSingleCoordinate("Start N 52° 25,111 E 009° 39,111", point));
    EXPECT_FALSE(FindSingleCoordinate("52.1 13.4 52.2 13.5", point));
    EXPECT_FALSE(FindSingleCoordinate("N 47° 1A.BCD E 008° 2E.FGH", point));
    EXPECT_FALSE(FindSingleCoordinate("", point));
    EXPECT_EQ(point.lat, 0.0);
}

// A whole listing as geocachers paste it.
const char* const Listing = R"(<h2>Die alte Mühle (Multi)</h2>
Header: N 52° 25.111 E 009° 39.111
Parken: N52 25,200 E9 39,050 (Wanderparkplatz, 3 km, 5 Minuten Fußweg)
<p>Stage 1: Zähle die Fenster (A) und Türen (B) der Mühle.&nbsp;Das Final liegt bei
N 52° 2A.BC0 E 009° 3[A+B].(B*2)5</p>
Alternativ: 52.41852, 9.65185 oder 32U 551234 5807003.
Reverse Wherigo: 104181 924569 248105
Am 12.03.2024 um 14:30 gelegt, Version 1.2.3 des Listings, Tel. 0511 1234567.
Peilung 245° von der Brücke. Schau auch bei GC1A2B3 vorbei!)";

TEST(Finder, ListingFixture)
{
    const auto findings = FindAll(Listing);
    SCOPED_TRACE(Describe(findings));
    ASSERT_EQ(findings.size(), 7u);
    EXPECT_EQ(findings[0].text, "N 52° 25.111 E 009° 39.111");
    EXPECT_EQ(findings[0].first.line, 2u);
    EXPECT_EQ(findings[0].first.column, 9u);
    EXPECT_EQ(findings[1].text, "N52 25,200 E9 39,050");
    EXPECT_NEAR(findings[1].point.lat, 52 + 25.2 / 60, 1e-12);
    EXPECT_EQ(findings[2].kind, FindingKind::Formula);
    EXPECT_EQ(findings[2].text, "N 52° 2A.BC0 E 009° 3[A+B].(B*2)5");
    EXPECT_EQ(findings[2].first.line, 5u);
    EXPECT_EQ(findings[2].first.column, 1u);
    EXPECT_EQ(FindingVariableNames(findings[2].variables), "A B C");
    EXPECT_EQ(findings[3].text, "52.41852, 9.65185");
    EXPECT_EQ(findings[4].text, "32U 551234 5807003");
    EXPECT_EQ(findings[4].form, "UTM");
    EXPECT_EQ(findings[5].text, "104181 924569 248105");
    EXPECT_EQ(findings[5].form, "Reverse Wherigo");
    EXPECT_EQ(findings[6].kind, FindingKind::Waypoint);
    EXPECT_EQ(findings[6].text, "GC1A2B3");
}

// Random texts of the characters that matter: no crash, no hang, and every finding well formed.
TEST(Finder, RandomTextsGiveWellFormedFindings)
{
    const std::vector<std::string> pieces = {
        "N",    "S",    "E",    "W",        "O",       "n",      "Nord",   "Ost",   " ",     " ",  " ",
        "\n",   "\r\n", ".",    ",",        "-",       "+",      "°",      "'",     "\"",    "″",  "0",
        "1",    "2",    "3",    "4",        "5",       "6",      "7",      "8",     "9",     "12", "47",
        "59",   "60",   "180",  "448251",   "5411932", "U",      "GC",     "DQ",    "+",     "(",  ")",
        "[",    "]",    "A",    "X",        "*",       "<b>",    "</b>",   "&deg;", "&amp;", "<",  ">",
        "\xC3", "\xBC", "\xFF", "8FVC9G8F", "104181",  "924569", "248105", "\t",
    };
    std::mt19937 random(20261215);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 60);
        for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
        const auto findings = FindAll(text);
        std::size_t previousEnd = 0;
        for (const Finding& f : findings) {
            SCOPED_TRACE(text);
            ASSERT_LT(f.begin, f.end);
            ASSERT_LE(f.end, text.size());
            ASSERT_GE(f.begin, previousEnd);
            previousEnd = f.end;
            ASSERT_GE(f.first.line, 1u);
            ASSERT_TRUE(f.last.line > f.first.line || f.last.column >= f.first.column);
            if (f.kind == FindingKind::Coordinate) {
                EXPECT_LE(std::fabs(f.point.lat), 90.0);
                EXPECT_LE(std::fabs(f.point.lon), 180.0);
                // Found in a text, found alone: the context only ever takes findings away.
                if (f.text == text.substr(f.begin, f.end - f.begin)) {
                    GeoPoint alone;
                    EXPECT_TRUE(FindSingleCoordinate(f.text, alone)) << f.text;
                    EXPECT_EQ(alone.lat, f.point.lat);
                    EXPECT_EQ(alone.lon, f.point.lon);
                }
            }
        }
    }
}

}  // namespace
}  // namespace norvane
