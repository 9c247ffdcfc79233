// Reverse Wherigo codes read wherever a point is read: the boundary with the ordinary reading, the
// check-digit message on the pages that show one, and the Coord Conversion and grids rows.

#include "calc/coord_convert_calc.h"
#include "calc/datum_calc.h"
#include "calc/grids_calc.h"
#include "calc/projection_calc.h"
#include "calc/read_point.h"
#include "core/coord_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace norvane {
namespace {

constexpr char BadCheckDigits[] = "Reverse Wherigo check digits do not match: 580498 850012 847837";

// The shapes of a code against what the ordinary reading (NormalizeAndParse) made of them before
// codes were read. Of all the shapes only comma-separated groups without blanks whose middle
// group is 000000 read ordinarily (as "lat,0,lon" style degrees); a random search of 1.8 million
// shapes found no others. Such a text keeps its old reading unless it is a valid code.
struct Boundary {
    const char* typed;
    bool ordinary;        // the ordinary reading accepts it
    bool read;            // ReadPoint accepts it now
    const char* written;  // the text ReadPoint writes back
    double lat, lon;      // when read
    const char* refusal;  // when refused: ReadPointRefusal of the written text
};

// clang-format off
const Boundary Boundaries[] = {
    // Valid codes the ordinary reading refuses: the code's point.
    {"104181 924569 248105",     false, true,  "104181 924569 248105", 46.21101, 25.59849, ""},
    {"104181924569248105",       false, true,  "104181 924569 248105", 46.21101, 25.59849, ""},
    {"104181,924569,248105",     false, true,  "104181 924569 248105", 46.21101, 25.59849, ""},
    {"104181; 924569; 248105",   false, true,  "104181 924569 248105", 46.21101, 25.59849, ""},
    {" 104181\r\n924569\r\n248105\n", false, true, "104181 924569 248105", 46.21101, 25.59849, ""},
    {"580497 850012 847837",     false, true,  "580497 850012 847837", -87.08835, -179.80245, ""},
    {"096100 569808 648071",     false, true,  "096100 569808 648071", 50.6607, 10.98846, ""},
    // Not valid, refused by both: the check-digit message.
    {"580498 850012 847837",     false, false, "580498 850012 847837", 0, 0, BadCheckDigits},
    {"580498850012847837",       false, false, "580498 850012 847837", 0, 0, BadCheckDigits},
    {"580498,850012,847837",     false, false, "580498 850012 847837", 0, 0, BadCheckDigits},
    {"000045 000030 000015",     false, false, "000045 000030 000015", 0, 0,
     "Reverse Wherigo check digits do not match: 000045 000030 000015"},
    // Not valid, read by the ordinary reading: the old reading, byte for byte.
    {"000045,000000,000015",     true,  true,  "000045,000000,000015", 45, 15, ""},
    {"000040,000000,000080",     true,  true,  "000040,000000,000080", 40, 80, ""},
    {"000000,000000,000005",     true,  true,  "000000,000000,000005", 0, 5, ""},
    // Not the shape (a group of five or seven digits): the ordinary reading alone, as before.
    {"96100 569808 648071",      false, false, "96100 569808 648071", 0, 0, ""},
    {"1041810 924569 248105",    false, false, "1041810 924569 248105", 0, 0, ""},
    {"N 46 12.661 E 25 35.909",  true,  true,  "N 46 12.661 E 25 35.909", 0, 0, ""},
};
// clang-format on

TEST(WherigoReading, BoundaryWithTheOrdinaryReading)
{
    for (const Boundary& b : Boundaries) {
        SCOPED_TRACE(b.typed);
        GeoPoint ordinary;
        std::string normal = b.typed;
        EXPECT_EQ(NormalizeAndParse(ordinary, normal), b.ordinary);

        GeoPoint point;
        point.lat = 11.5;
        point.lon = -22.25;
        std::string text = b.typed;
        ASSERT_EQ(ReadPoint(point, text), b.read);
        EXPECT_EQ(text, b.written);
        if (b.read && b.ordinary) {
            EXPECT_EQ(text, normal);
            EXPECT_EQ(point.lat, ordinary.lat);
            EXPECT_EQ(point.lon, ordinary.lon);
        } else if (b.read) {
            // Exactly the double the parser gives for the decimal.
            EXPECT_EQ(point.lat, b.lat);
            EXPECT_EQ(point.lon, b.lon);
        } else {
            EXPECT_EQ(point.lat, 11.5);  // untouched
            EXPECT_EQ(point.lon, -22.25);
            EXPECT_EQ(ReadPointRefusal(text), b.refusal);
        }
    }
}

TEST(WherigoReading, PagesThatShowAMessageSayWhy)
{
    const CoordConversionResult convert = CalculateCoordConversion("580498 850012 847837");
    EXPECT_EQ(convert.status, CalcStatus::Failed);
    EXPECT_EQ(convert.message, BadCheckDigits);
    EXPECT_EQ(convert.coordText, "580498 850012 847837");

    const GridsResult grids = CalculateGrids("580498850012847837");
    EXPECT_EQ(grids.status, CalcStatus::Failed);
    EXPECT_EQ(grids.message, BadCheckDigits);

    const ProjectionResult projection = CalculateProjection("580498 850012 847837", "1", "0", 0, 0, 0);
    EXPECT_EQ(projection.status, CalcStatus::Failed);
    EXPECT_EQ(projection.message, BadCheckDigits);

    const DatumConversionResult datum = CalculateDatumConversion("580498 850012 847837", 0, 0);
    EXPECT_EQ(datum.status, CalcStatus::Failed);
    EXPECT_EQ(datum.message, BadCheckDigits);

    // Any other failure keeps its message.
    EXPECT_EQ(CalculateCoordConversion("96100 569808 648071").message,
              "Cannot parse coords 96100 569808 648071");
}

TEST(WherigoReading, CoordConversionAndGridsWriteTheCode)
{
    // clang-format off
    struct Row { const char* typed; const char* code; };
    const Row rows[] = {
        {"104181 924569 248105",         "104181 924569 248105"},  // read and written again
        {"N 46 12.6606 E 25 35.9094",    "104181 924569 248105"},  // 46.21101, 25.59849 exactly
        {"N 46 12.66065 E 25 35.90945",  "104181 924569 248105"},  // truncated, not rounded
        {"S 87 5.301 W 179 48.147",      "580497 850012 847837"},
        {"31U DQ 48251 11932",           ""},                      // filled below: any code
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const CoordConversionResult r = CalculateCoordConversion(row.typed);
        ASSERT_EQ(r.status, CalcStatus::Succeeded);
        if (*row.code != '\0') {
            EXPECT_EQ(r.reverseWherigo, row.code);
        }
        EXPECT_EQ(CalculateGrids(row.typed).reverseWherigo, r.reverseWherigo);
        // The code reads back as the point truncated to five decimals.
        if (!r.reverseWherigo.empty()) {
            const CoordConversionResult back = CalculateCoordConversion(r.reverseWherigo);
            ASSERT_EQ(back.status, CalcStatus::Succeeded);
            EXPECT_EQ(back.reverseWherigo, r.reverseWherigo);
        }
    }
    EXPECT_FALSE(CalculateCoordConversion("31U DQ 48251 11932").reverseWherigo.empty());
    // The formula page's conversions leave the grid rows out, and this row with them.
    EXPECT_EQ(CalculateCoordConversion("104181 924569 248105", CoordGridRows::Left).reverseWherigo, "");
}

}  // namespace
}  // namespace norvane
