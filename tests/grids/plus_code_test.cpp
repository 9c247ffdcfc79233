#include "grids/plus_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace norvane {
namespace {

// The Open Location Code project's own test tables (olc_data/SOURCE), read as they are: '#'
// lines are comments, fields are separated by commas.
std::vector<std::vector<std::string>> ReadTable(const char* name)
{
    std::ifstream in(std::string(NORVANE_OLC_DATA) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream cut(line);
        std::string field;
        while (std::getline(cut, field, ',')) fields.push_back(field);
        if (line.back() == ',') fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

double Number(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

TEST(PlusCode, EncodesThePublishedTable)
{
    const auto rows = ReadTable("encoding.csv");
    ASSERT_GT(rows.size(), 300u);
    int failures = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 6u);
        const std::string code = FormatPlusCode(Number(row[0]), Number(row[1]), std::atoi(row[4].c_str()));
        if (code != row[5]) ++failures;
        EXPECT_EQ(code, row[5]) << row[0] << ", " << row[1] << " length " << row[4];
    }
    EXPECT_EQ(failures, 0);
}

TEST(PlusCode, DecodesThePublishedTable)
{
    const auto rows = ReadTable("decoding.csv");
    ASSERT_GT(rows.size(), 20u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 6u);
        SCOPED_TRACE(row[0]);
        PlusCodeArea area;
        ASSERT_TRUE(DecodePlusCode(row[0], area));
        EXPECT_EQ(area.length, std::atoi(row[1].c_str()));
        // The table's corners are written to 10-13 significant digits.
        EXPECT_NEAR(area.latLo, Number(row[2]), 1e-10);
        EXPECT_NEAR(area.lonLo, Number(row[3]), 1e-10);
        EXPECT_NEAR(area.latHi, Number(row[4]), 1e-10);
        EXPECT_NEAR(area.lonHi, Number(row[5]), 1e-10);
    }
}

TEST(PlusCode, TellsFullCodesAsThePublishedTableDoes)
{
    const auto rows = ReadTable("validityTests.csv");
    ASSERT_GT(rows.size(), 15u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(IsFullPlusCode(row[0]), row[3] == "true") << row[0];
        PlusCodeArea area;
        EXPECT_EQ(DecodePlusCode(row[0], area), row[3] == "true") << row[0];
    }
    // First digits beyond 90 degrees north or 180 east name no place.
    EXPECT_TRUE(IsFullPlusCode("CFX3X2X2+X2"));
    EXPECT_FALSE(IsFullPlusCode("FFX3X2X2+X2"));
    EXPECT_TRUE(IsFullPlusCode("8VX3X2X2+X2"));
    EXPECT_FALSE(IsFullPlusCode("8WX3X2X2+X2"));
    EXPECT_FALSE(IsFullPlusCode("8FVC9G8F+6X "));  // nothing around the code
    EXPECT_FALSE(IsFullPlusCode("8FVC9G8F+0X"));   // padding after the separator
    EXPECT_FALSE(IsFullPlusCode("8F0C0000+"));     // padding with digits after it
}

TEST(PlusCode, NoCodeForLengthsOutsideTheSystemOrNonFiniteAngles)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int length : {-1, 0, 1, 3, 5, 7, 9}) {
        EXPECT_EQ(FormatPlusCode(47.0, 8.0, length), "") << length;
    }
    EXPECT_EQ(FormatPlusCode(nan, 8.0, 10), "");
    EXPECT_EQ(FormatPlusCode(47.0, inf, 10), "");
    EXPECT_EQ(FormatPlusCode(47.0, 8.0 + 360.0 * 1e6, 10), FormatPlusCode(47.0, 8.0, 10));
}

// A point typed exactly on a cell edge falls into the cell north and east of it, whatever the
// rounding of its degrees: every 1/8000-degree edge of a band of latitudes and longitudes.
TEST(PlusCode, DecimalsOnACellEdgeFallIntoTheCellAbove)
{
    for (int k = -720000; k < 720000; k += 37) {
        const double edge = k / 8000.0;  // the double nearest the edge, often just below it
        const std::string code = FormatPlusCode(edge, edge * 2, 10);
        PlusCodeArea area;
        ASSERT_TRUE(DecodePlusCode(code, area)) << code;
        EXPECT_EQ(area.latLo, edge) << code;
        EXPECT_EQ(area.lonLo, edge * 2) << code;
    }
}

// Encode, decode, encode again: the centre lies in the cell and gives back the same code, at
// every length.
TEST(PlusCode, RoundTripsAtEveryLength)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> latitude(-90.0, 90.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    for (int i = 0; i < 20000; ++i) {
        const double lat = latitude(random);
        const double lon = longitude(random);
        for (int length : {2, 4, 6, 8, 10, 11, 12, 13, 14, 15}) {
            const std::string code = FormatPlusCode(lat, lon, length);
            PlusCodeArea area;
            ASSERT_TRUE(DecodePlusCode(code, area)) << code;
            EXPECT_EQ(area.length, length);
            EXPECT_LE(area.latLo, lat);
            EXPECT_LT(lat, area.latHi);
            EXPECT_LE(area.lonLo, lon);
            EXPECT_LT(lon, area.lonHi);
            EXPECT_EQ(FormatPlusCode((area.latLo + area.latHi) / 2, (area.lonLo + area.lonHi) / 2, length),
                      code);
        }
    }
}

// The reading rule: a whole full code of 10 or more digits. A code that names no point by itself
// (short, fewer than 10 digits, a place name after it) is refused with the reason; the rest is
// left to the other readers.
TEST(PlusCode, ReadsWholeFullCodesOfTenOrMoreDigitsOnly)
{
    constexpr const char* Short = "a short Plus code needs its full form (such as 8FVC9G8F+6X)";
    constexpr const char* Few = "a Plus code needs 10 or more digits (such as 8FVC9G8F+6X)";
    constexpr const char* Alone = "a full Plus code is read alone, without a place name after it";
    struct Case {
        const char* text;
        const char* written;        // "" when the text is not read or refused
        const char* why = nullptr;  // refused: the reason
    };
    // clang-format off
    const Case cases[] = {
        {"8FVC9G8F+6X", "8FVC9G8F+6X"},
        {"8fvc9g8f+6xq", "8FVC9G8F+6XQ"},
        {"  8FVC9G8F+6XQ\t", "8FVC9G8F+6XQ"},
        {"849VGJQF+VX7QR3J7QR3J", "849VGJQF+VX7QR3J7QR3J"},  // digits after the 15th ignored
        {"22222222+22", "22222222+22"},
        // Refused: each once read as UTM or as another point (9G8F+6X: zone 9, band G).
        {"9G8F+6X", "9G8F+6X", Short},     // short: needs a reference place
        {"CVC9G8F+6X", ""},                // no code has seven digits before "+"
        {" 9g8f+6x  Zurich ", "9G8F+6X ZURICH", Short},
        {"VC9G8F+6X", "VC9G8F+6X", Short},
        {"8FVC9G8F+", "8FVC9G8F+", Few},   // 8 digits
        {"8FVC0000+", "8FVC0000+", Few},   // padded
        {"8FVC9G00+", "8FVC9G00+", Few},
        {"8FVC9G8F+6X Zurich", "8FVC9G8F+6X ZURICH", Alone},
        // Not of the shape: left to the other readers.
        {"8FVC9G8F+6", ""},                // one digit after "+"
        {"8FVC9G8F +6X", ""},
        {"8FVC9G8F+6A", ""},               // no digit "A"
        {"XFVC9G8F+6X", ""},               // beyond the north pole
        {"9G+6X", ""},                     // two digits before "+": no short code map apps show
        {"9G8F+6", ""},
        {"9G8+6X", ""},
        {"47+30 N 8 E", ""},
        {"N 47+30 E 8", ""},
        {"+47.5 +8.25", ""},
        {"9G80+6X", ""},                   // no padding in a short code
        {"", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double lat = -1234;
        double lon = -5678;
        std::string written = "untouched";
        Message why = VerbatimMessage("untouched");
        const GridRead outcome = ReadPlusCode(c.text, lat, lon, written, &why);
        if (c.why != nullptr) {
            EXPECT_EQ(outcome, GridRead::Refused);
            EXPECT_EQ(lat, -1234);
            EXPECT_EQ(written, c.written);
            EXPECT_EQ(why, c.why);
        } else if (*c.written == '\0') {
            EXPECT_EQ(outcome, GridRead::Other);
            EXPECT_EQ(lat, -1234);
            EXPECT_EQ(written, "untouched");
            EXPECT_EQ(why, "untouched");
        } else {
            ASSERT_EQ(outcome, GridRead::Read);
            EXPECT_EQ(written, c.written);
            PlusCodeArea area;
            ASSERT_TRUE(DecodePlusCode(c.written, area));
            EXPECT_DOUBLE_EQ(lat, (area.latLo + area.latHi) / 2);
            EXPECT_DOUBLE_EQ(lon, (area.lonLo + area.lonHi) / 2);
        }
    }
    // The worked example published with Open Location Code: 8FVC9G8F+6W has its centre at
    // 47.365562, 8.524813 (to six decimals; exactly 47.3655625, 8.5248125).
    double lat = 0;
    double lon = 0;
    std::string written;
    ASSERT_EQ(ReadPlusCode("8FVC9G8F+6W", lat, lon, written), GridRead::Read);
    EXPECT_EQ(lat, 47.3655625);
    EXPECT_EQ(lon, 8.5248125);
    EXPECT_EQ(FormatPlusCode(47.365562, 8.524813, 10), "8FVC9G8F+6W");
}

}  // namespace
}  // namespace norvane
