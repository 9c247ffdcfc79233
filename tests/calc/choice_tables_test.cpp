// The tables of choices that the pages, norvane-cli and the page calculations share.

#include "calc/choice_table.h"
#include "calc/datum_choices.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/point_formats.h"
#include "core/coord_format.h"
#include "core/geo_point.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace norvane {
namespace {

TEST(DistanceUnits, TableInListOrder)
{
    const char* abbreviations[] = {"mi", "yd", "ft", "km", "m", "nm", "nv"};
    ASSERT_EQ(DistanceUnits.size(), 7u);
    for (std::size_t i = 0; i < DistanceUnits.size(); ++i) {
        EXPECT_STREQ(DistanceUnits[i].abbreviation, abbreviations[i]) << i;
        EXPECT_STREQ(DistanceUnits[i].cliName, abbreviations[i]) << i;  // --units takes the abbreviation
        EXPECT_EQ(ChoiceAt(DistanceUnits, static_cast<int>(i)), &DistanceUnits[i]);
    }
    EXPECT_EQ(ChoiceAt(DistanceUnits, -1), nullptr);
    EXPECT_EQ(ChoiceAt(DistanceUnits, 7), nullptr);
}

// The factors are the historical values, not exact reciprocals; these catch a "corrected"
// factor, which would change every printed distance in the last digits.
TEST(DistanceUnits, FactorsConvertBothWays)
{
    EXPECT_EQ(1 / DistanceUnits[3].perMetre, 1000.0);  // 1 km typed is exactly 1000 m
    EXPECT_EQ(1 / DistanceUnits[4].perMetre, 1.0);
    EXPECT_EQ(1234.5 * DistanceUnits[4].perMetre, 1234.5);
    // A typed nautical mile is a little more than 1852 m (1852.033).
    EXPECT_GT(1 / DistanceUnits[5].perMetre, 1852.0);
    EXPECT_NEAR(1 / DistanceUnits[5].perMetre, 1852.033, 1e-3);
    EXPECT_NE(DistanceUnits[5].perMetre, 1 / 1852.0);
    EXPECT_NE(DistanceUnits[1].perMetre, 1 / 0.9144);
    EXPECT_NE(DistanceUnits[2].perMetre, 1 / 0.3048);
    EXPECT_NEAR(DistanceUnits[0].perMetre * 1609.344, 1.0, 1e-14);
    EXPECT_NEAR(DistanceUnits[1].perMetre * 0.9144, 1.0, 1e-14);
    EXPECT_NEAR(DistanceUnits[2].perMetre * 0.3048, 1.0, 1e-14);
    EXPECT_NEAR(DistanceUnits[6].perMetre * 1000 * 3.141592653589793, 1.0, 1e-15);
}

// The stored method index selects 0 Vincenty, 1 great circle, 2 rhumb line; anything else,
// the -1 of a row without a checked button included, computes by Vincenty.
TEST(GeodesicMethods, EveryIndexSelectsAMethod)
{
    EXPECT_EQ(ChoiceOrFirst(GeodesicMethods, 0).method, Vincenty);
    EXPECT_EQ(ChoiceOrFirst(GeodesicMethods, 1).method, GreatCircle);
    EXPECT_EQ(ChoiceOrFirst(GeodesicMethods, 2).method, RhumbLine);
    for (const int other : {-1, 3, 7, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(ChoiceOrFirst(GeodesicMethods, other).method, Vincenty) << other;
    }
}

TEST(PointFormats, EveryIndexSelectsAFormatter)
{
    GeoPoint point;
    point.lat = -47.123456789;
    point.lon = 8.5;
    EXPECT_EQ(ChoiceOrFirst(PointFormats, 0).write(point), FormatDegMin(point));
    EXPECT_EQ(ChoiceOrFirst(PointFormats, 1).write(point), FormatDeg(point));
    EXPECT_EQ(ChoiceOrFirst(PointFormats, 2).write(point), FormatDegMinSec(point));
    for (const int other : {-1, 3, 2147483647}) {
        EXPECT_EQ(ChoiceOrFirst(PointFormats, other).write(point), FormatDegMin(point)) << other;
    }
}

// norvane-cli reads a choice by its name in any case or by its index, nothing else.
TEST(ChoiceTable, ReadChoiceTakesANameOrAnIndex)
{
    struct Case {
        const char* text;
        bool read;
        int index;
    };
    // clang-format off
    const Case cases[] = {
        {"mi", true, 0}, {"nv", true, 6}, {"m", true, 4}, {"0", true, 0}, {"6", true, 6},
        {"KM", true, 3}, {"Km", true, 3}, {"nM", true, 5}, {"M", true, 4},
        {"006", true, 6},  // leading zeros are still digits
        {"7", false, -5}, {"-1", false, -5}, {"+1", false, -5}, {" 1", false, -5}, {"1 ", false, -5},
        {"", false, -5}, {"Miles", false, -5}, {" km", false, -5}, {"k m", false, -5}, {"kmm", false, -5},
        {"k", false, -5}, {"99999999999999999999", false, -5},
        {"\xCB\x9Am", false, -5},  // bytes above 127 have no case
    };
    // clang-format on
    for (const Case& c : cases) {
        int index = -5;
        EXPECT_EQ(ReadChoice(DistanceUnits, c.text, index), c.read) << '"' << c.text << '"';
        EXPECT_EQ(index, c.read ? c.index : -5) << '"' << c.text << '"';
    }
}

// Each table's names are distinct, also without their case (so reading them without it is never
// ambiguous), and no name reads as another row's index.
TEST(ChoiceTable, NamesAreUniqueAndNeverDigits)
{
    auto check = [](const auto& table) {
        std::set<std::string> names;
        std::set<std::string> items;
        for (const auto& row : table) {
            std::string lower = row.cliName;
            for (char& c : lower) {
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            }
            EXPECT_TRUE(names.insert(lower).second) << row.cliName;
            EXPECT_TRUE(items.insert(row.listText).second) << row.listText;
            EXPECT_FALSE(row.cliName[0] >= '0' && row.cliName[0] <= '9') << row.cliName;
        }
    };
    check(DistanceUnits);
    check(GeodesicMethods);
    check(PointFormats);
}

TEST(ChoiceTable, JoinedCliNamesForTheHelpTexts)
{
    EXPECT_EQ(JoinedCliNames(DistanceUnits, " "), "mi yd ft km m nm nv");
    EXPECT_EQ(JoinedCliNames(GeodesicMethods, ", "), "vincenty, great-circle, rhumb");
    EXPECT_EQ(JoinedCliNames(PointFormats, ", "), "dm, deg, dms");
}

TEST(DatumChoices, NamesIndexesAndStaleIndexes)
{
    ASSERT_EQ(DatumChoiceCount(), 124u);
    EXPECT_STREQ(DatumChoiceName(0), "WGS-84");
    EXPECT_STREQ(DatumChoiceName(1), "NAD27");
    EXPECT_EQ(DatumChoiceName(-1), nullptr);
    EXPECT_EQ(DatumChoiceName(124), nullptr);
    EXPECT_EQ(DatumIndexOrFirst(123), 123);
    EXPECT_EQ(DatumIndexOrFirst(124), 0);
    EXPECT_EQ(DatumIndexOrFirst(-1), 0);

    int index = -5;
    EXPECT_TRUE(ReadDatumChoice("NAD27", index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(ReadDatumChoice("123", index));
    EXPECT_EQ(index, 123);
    for (const char* bad : {"124", "-1", "", " ", "-_ ", "NAD", "NAD27 mean", "WGS-84x", "N A D 2 7 ?"}) {
        index = -5;
        EXPECT_FALSE(ReadDatumChoice(bad, index)) << bad;
        EXPECT_EQ(index, -5) << bad;
    }
}

// Every catalogue name reads as its own row however it is cased and spaced, so no two names are
// alike once case, blanks, hyphens and underscores are set aside; the same for the correct
// spellings of the four names kept misspelt.
TEST(DatumChoices, NamesReadWithoutCaseBlanksHyphensAndUnderscores)
{
    auto variants = [](const std::string& name) {
        std::string lower = name, squeezed, underscored, upper = name;
        for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        for (const char c : lower) {
            if (c != ' ' && c != '-') squeezed += c;
            underscored += c == ' ' ? '_' : c == '-' ? ' ' : c;
        }
        return std::vector<std::string>{name, lower, upper, squeezed, underscored, " " + name + " "};
    };
    for (std::size_t i = 0; i < DatumChoiceCount(); ++i) {
        for (const std::string& text : variants(DatumChoiceName(static_cast<int>(i)))) {
            int index = -5;
            EXPECT_TRUE(ReadDatumChoice(text, index)) << text;
            EXPECT_EQ(index, static_cast<int>(i)) << text;
        }
    }
    struct Spelling {
        const char* correct;
        const char* catalogue;
    };
    for (const Spelling& s : {Spelling{"Caribbean (NAD27)", "Carribean (NAD27)"},
                              Spelling{"Easter Island 1967", "Easter lsland 1967"},
                              Spelling{"United Arab Emirates (Nahrwan)", "Unites Arab Emirates (Nahrwan)"},
                              Spelling{"Qatar National", "Quatar National"}}) {
        int catalogue = -5;
        ASSERT_TRUE(ReadDatumChoice(s.catalogue, catalogue)) << s.catalogue;
        EXPECT_STREQ(DatumChoiceName(catalogue), s.catalogue);
        for (const std::string& text : variants(s.correct)) {
            int index = -5;
            EXPECT_TRUE(ReadDatumChoice(text, index)) << text;
            EXPECT_EQ(index, catalogue) << text;
        }
    }
}

TEST(DatumChoices, NearestNamesForARefusedOne)
{
    auto names = [](const char* text) {
        std::vector<std::string> out;
        for (const int i : NearestDatumChoices(text, 3)) out.push_back(DatumChoiceName(i));
        return out;
    };
    // Nearest a part of the name first, then, among those, nearest the whole name.
    EXPECT_EQ(names("nad72")[0], "NAD27");
    EXPECT_EQ(names("NAD 28")[0], "NAD27");
    EXPECT_EQ(names("Hawaii"),
              (std::vector<std::string>{"Old Hawaiian mean", "Old Hawaiian Maui", "Old Hawaiian Oahu"}));
    EXPECT_EQ(names("European 1951"),
              (std::vector<std::string>{"European 1950", "European 1950 mean", "European 1979 mean"}));
    EXPECT_EQ(names("wgs"), (std::vector<std::string>{"WGS-84", "WGS-72", "Gunung Segara"}));
    EXPECT_EQ(names("Caribean")[0], "Carribean (NAD27)");
    EXPECT_EQ(names("Tokio")[0], "Tokyo mean");
    EXPECT_EQ(names("Potsdam")[0], "Potsdam Rauenberg DHDN");
    EXPECT_EQ(NearestDatumChoices("anything", 124).size(), 124u);
    EXPECT_EQ(NearestDatumChoices("", 2).size(), 2u);
    EXPECT_EQ(NearestDatumChoices(std::string(100000, 'x'), 1).size(), 1u);  // long input, bounded work
}

}  // namespace
}  // namespace norvane
