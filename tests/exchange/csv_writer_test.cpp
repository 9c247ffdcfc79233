// The CSV writer: its exact rows, and the same rows read back by Python's csv module.

#include "exchange/csv_writer.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::ReadFile;
using testing::RunTool;
using testing::TempFolder;
using testing::WriteFile;

// A JSON string literal of UTF-8 text, for Python to compare with.
std::string Json(const std::string& text)
{
    // Bytes from 0x80 up go out unchanged, since JSON may hold raw UTF-8; only the quote, the
    // backslash and the control characters have to be escaped.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

TEST(CsvWriter, QuotesOnlyWhereNeededAndReadsBackInPython)
{
    // Longitude 179.9999999999 rounds to 180 at nine decimals and must come out as -180, the same
    // meridian; -0.0 must lose its sign; latitude -91 must be refused. The = signs in the second
    // name do not lead the field, so they call for no quoting.
    const std::vector<ExchangePoint> points = {
        {"P1", 47.208333333333336, -122.5, "N 47 12.5 W 122 30"},
        {"A=1 B=3", -33.8568, 151.2153, "S 33, E 151"},
        {"Fish \"&\" Chips", 0.0, 179.9999999999, "line\r\nbreak"},
        {"Süd — 東", 1.5, -0.0, ""},
        {"refused", -91.0, 0.0, "beyond the pole"},
    };
    std::string csv;
    AppendCsvHeader(csv);
    std::vector<bool> written;
    // A refused row must append nothing: the text compared below ends with the fourth row.
    for (const ExchangePoint& p : points) written.push_back(AppendCsvRow(csv, p));
    EXPECT_EQ(written, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(csv,
              "name,lat,lon,desc\r\n"
              "P1,47.208333333,-122.500000000,N 47 12.5 W 122 30\r\n"
              "A=1 B=3,-33.856800000,151.215300000,\"S 33, E 151\"\r\n"
              "\"Fish \"\"&\"\" Chips\",0.000000000,-180.000000000,\"line\r\nbreak\"\r\n"
              "Süd — 東,1.500000000,0.000000000,\r\n");

    TempFolder folder;
    WriteFile(folder.File("points.csv"), csv);
    std::string expected = "[[\"name\", \"lat\", \"lon\", \"desc\"]";
    // Python's reader returns each field as a string, so the coordinates are compared digit by
    // digit and not as numbers.
    const char* fields[][2] = {{"47.208333333", "-122.500000000"},
                               {"-33.856800000", "151.215300000"},
                               {"0.000000000", "-180.000000000"},
                               {"1.500000000", "0.000000000"}};
    // The fifth point was refused, so there is no row to expect for it.
    for (std::size_t i = 0; i < 4; ++i) {
        expected += ", [" + Json(points[i].name) + ", \"" + fields[i][0] + "\", \"" + fields[i][1] + "\", " +
                    Json(points[i].desc) + "]";
    }
    WriteFile(folder.File("expected.json"), expected + "]");
    // With newline='' Python leaves the CR LF inside a quoted field alone, and strict=True turns
    // bad quoting into an error. A string given to sys.exit is printed and makes the exit status
    // 1, so a mismatch shows the rows that were read.
    const std::string script =
        "import csv, json, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8'), strict=True))\n"
        "expected = json.load(open(sys.argv[2], encoding='utf-8'))\n"
        "sys.exit(0 if rows == expected else 'read ' + repr(rows))\n";
    WriteFile(folder.File("check.py"), script);
    const std::string log = folder.File("python.txt");
    EXPECT_EQ(RunTool("python3 '" + folder.File("check.py") + "' '" + folder.File("points.csv") + "' '" +
                          folder.File("expected.json") + "'",
                      log),
              0)
        << ReadFile(log);
}

// Text fields that a spreadsheet would run as formulas stay text (a leading single quote, the
// field quoted); numbers stay numbers, negative ones too; bytes that are not UTF-8 become U+FFFD
// as in GPX, one for each byte.
TEST(CsvWriter, KeepsFormulasAndBrokenBytesOutOfTextFields)
{
    struct Case {
        const char* name;
        const char* desc;
        const char* row;
    };
    // Only the first character of a field calls for the single quote: "a=1, b=-2" is quoted for
    // its comma alone, and " =1" begins with a blank and stays as it is. In "\xff=1" the
    // replacement character takes the first place, so the = no longer leads. The unfinished
    // sequence E2 82 gives two U+FFFD.
    const Case cases[] = {
        {"=HYPERLINK(\"http://example.invalid\")", "=1+2",
         "\"'=HYPERLINK(\"\"http://example.invalid\"\")\",-33.500000000,-70.250000000,\"'=1+2\"\r\n"},
        {"+1", "-2", "\"'+1\",-33.500000000,-70.250000000,\"'-2\"\r\n"},
        {"@SUM(A1)", "\tcmd", "\"'@SUM(A1)\",-33.500000000,-70.250000000,\"'\tcmd\"\r\n"},
        {"\rcmd", "a=1, b=-2", "\"'\rcmd\",-33.500000000,-70.250000000,\"a=1, b=-2\"\r\n"},
        {"N 47\xb0 12.5", "\xff=1", "N 47\xEF\xBF\xBD 12.5,-33.500000000,-70.250000000,\xEF\xBF\xBD=1\r\n"},
        {"\xC3", "\xE2\x82", "\xEF\xBF\xBD,-33.500000000,-70.250000000,\xEF\xBF\xBD\xEF\xBF\xBD\r\n"},
        {" =1", "", " =1,-33.500000000,-70.250000000,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string row;
        ASSERT_TRUE(AppendCsvRow(row, {c.name, -33.5, -70.25, c.desc}));
        EXPECT_EQ(row, c.row);
    }
}

}  // namespace
}  // namespace norvane
