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
    const char* fields[][2] = {{"47.208333333", "-122.500000000"},
                               {"-33.856800000", "151.215300000"},
                               {"0.000000000", "-180.000000000"},
                               {"1.500000000", "0.000000000"}};
    for (std::size_t i = 0; i < 4; ++i) {
        expected += ", [" + Json(points[i].name) + ", \"" + fields[i][0] + "\", \"" + fields[i][1] + "\", " +
                    Json(points[i].desc) + "]";
    }
    WriteFile(folder.File("expected.json"), expected + "]");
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

}  // namespace
}  // namespace norvane
