// The one reading of a point that every page and command uses: MGRS references and full Plus
// codes first, every other text exactly as the coordinate parser reads it.

#include "calc/read_point.h"
#include "calc/checksum_calc.h"
#include "calc/coord_convert_calc.h"
#include "calc/datum_calc.h"
#include "calc/distance_calc.h"
#include "calc/grids_calc.h"
#include "calc/messages.h"
#include "calc/projection_calc.h"
#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "find/listing_finder.h"
#include "grids/grid_text.h"
#include "grids/mgrs.h"
#include "grids/plus_code.h"
#include "national/bng_reference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace norvane {
namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Texts near the two shapes and far from them: random bytes of the characters that matter,
// and valid MGRS references and Plus codes with one to three random edits.
class NearGridTexts {
public:
    explicit NearGridTexts(unsigned seed) : random_(seed) {}

    std::string Next()
    {
        switch (Pick(3)) {
            case 0: return RandomText();
            case 1: return Edited(FormatMgrs(Latitude(), Longitude()));
            default: return Edited(FormatPlusCode(Latitude(), Longitude(), 10 + static_cast<int>(Pick(6))));
        }
    }

private:
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    double Latitude() { return std::uniform_real_distribution<double>(-90, 90)(random_); }
    double Longitude() { return std::uniform_real_distribution<double>(-180, 180)(random_); }

    char RandomChar()
    {
        static const char Alphabet[] =
            "0123456789012345678901234567890123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdnsewxyz"
            "IO   \t+.,-'\"\xb0\xc2NSEW";
        return Alphabet[Pick(sizeof Alphabet - 1)];
    }

    std::string RandomText()
    {
        std::string text;
        const std::size_t length = Pick(24);
        for (std::size_t i = 0; i < length; ++i) text += RandomChar();
        return text;
    }

    std::string Edited(std::string text)
    {
        const std::size_t edits = 1 + Pick(3);
        for (std::size_t e = 0; e < edits; ++e) {
            const std::size_t at = Pick(text.size() + 1);
            switch (Pick(4)) {
                case 0:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                case 1: text.insert(at, 1, RandomChar()); break;
                case 2:
                    if (at < text.size()) text[at] = RandomChar();
                    break;
                default: text.insert(at, " "); break;
            }
        }
        return text;
    }

    std::mt19937_64 random_;
};

// In the ordinary reading every text that is neither shape reads exactly as before: same outcome,
// same text written back, the same point to the bit, and an untouched point on failure.
TEST(ReadPoint, EveryOtherTextReadsExactlyAsTheParserReadsIt)
{
    NearGridTexts texts(2024);
    int other = 0;
    int grid = 0;
    for (int i = 0; i < 300000; ++i) {
        const std::string typed = texts.Next();
        double lat = 0;
        double lon = 0;
        std::string written;
        const GridRead shape = ReadGridReference(typed, lat, lon, written);

        GeoPoint viaHook;
        viaHook.lat = 11.5;
        viaHook.lon = -22.25;
        std::string hookText = typed;
        const bool hookRead = ReadPointOrdinarily(viaHook, hookText);
        if (shape != GridRead::Other) {
            ++grid;
            EXPECT_EQ(hookRead, shape == GridRead::Read) << typed;
            EXPECT_EQ(hookText, written) << typed;
            if (shape == GridRead::Read) {
                EXPECT_TRUE(SameBits(viaHook.lat, lat) && SameBits(viaHook.lon, lon)) << typed;
            }
            continue;
        }
        // A British National Grid letter reference is a third shape, read only where the ordinary
        // reading refuses it (read_point_bng_test.cpp shows it refuses them all).
        double bngLat = 0;
        double bngLon = 0;
        std::string bngText;
        Message bngMessage;
        GeoPoint ordinary;
        std::string ordinaryText = typed;
        if (!NormalizeAndParse(ordinary, ordinaryText) &&
            ReadBngReference(typed, bngLat, bngLon, bngText, bngMessage) == BngRead::Read) {
            ++grid;
            EXPECT_TRUE(hookRead) << typed;
            EXPECT_EQ(hookText, bngText) << typed;
            EXPECT_TRUE(SameBits(viaHook.lat, bngLat) && SameBits(viaHook.lon, bngLon)) << typed;
            continue;
        }
        ++other;
        GeoPoint viaParser = viaHook;
        viaParser.lat = 11.5;
        viaParser.lon = -22.25;
        std::string parserText = typed;
        NormalizeCoordText(parserText);
        const bool parserRead = Parse(viaParser, typed);
        ASSERT_EQ(hookRead, parserRead) << '"' << typed << '"';
        ASSERT_EQ(hookText, parserText) << '"' << typed << '"';
        ASSERT_TRUE(SameBits(viaHook.lat, viaParser.lat) && SameBits(viaHook.lon, viaParser.lon))
            << '"' << typed << '"';
    }
    // Both sides of the boundary were visited often.
    EXPECT_GT(other, 150000);
    EXPECT_GT(grid, 20000);
}

// ---------------------------------------------------------------------------------------------
// Every calculation reads MGRS references and Plus codes, and writes them back in their form.

TEST(GridReading, CoordConversionShowsTheCentreAndTheGridRows)
{
    const CoordConversionResult r = CalculateCoordConversion(" 31u dq 48251 11932 ");
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    EXPECT_EQ(r.coordText, "31U DQ 48251 11932");
    EXPECT_EQ(r.deg, "48.85819838,2.29449600");  // GeoConvert: 48.858198377 2.294495998
    EXPECT_EQ(r.mgrs, "31U DQ 48251 11932");     // the centre of the square writes it again
    EXPECT_EQ(r.utm, "31U E 448251 N 5411933");

    const CoordConversionResult plus = CalculateCoordConversion("8fvc9g8f+6x");
    ASSERT_EQ(plus.status, CalcStatus::Succeeded);
    EXPECT_EQ(plus.coordText, "8FVC9G8F+6X");
    EXPECT_EQ(plus.deg, "47.36556250,8.52493750");
    EXPECT_EQ(plus.plusCode.substr(0, 11), "8FVC9G8F+6X");
}

TEST(GridReading, CoordConversionGridRowsOfATypedPoint)
{
    const CoordConversionResult r = CalculateCoordConversion("N 47 12.5 W 122 30");
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    EXPECT_EQ(r.mgrs, "10T ET 37864 28437");  // GeoConvert -m: 10TET3786428437
    EXPECT_EQ(r.plusCode, "84VV6G52+82J");
    // 12' 30" is a cell edge of the extended square: the cell north of it.
    EXPECT_EQ(r.maidenhead, "CN87sf00");
    EXPECT_EQ(r.geohash, "c22us6n0rp");
    EXPECT_EQ(r.utm, "10T E 537865 N 5228437");  // the UTM row is unchanged

    const CoordConversionResult left = CalculateCoordConversion("N 47 12.5 W 122 30", CoordGridRows::Left);
    EXPECT_EQ(left.deg, r.deg);
    EXPECT_EQ(left.utm, r.utm);
    EXPECT_EQ(left.mgrs + left.plusCode + left.maidenhead + left.geohash, "");

    // At the poles the UTM row says band Z, as it always has; MGRS is right there.
    const CoordConversionResult pole = CalculateCoordConversion("N 90 E 0");
    EXPECT_EQ(pole.utm.substr(0, 3), "31Z");
    EXPECT_EQ(pole.mgrs, "Z AH 00000 00000");
    const CoordConversionResult south = CalculateCoordConversion("S 89 E 0");
    EXPECT_EQ(south.mgrs.substr(0, 1), "B");
}

TEST(GridReading, LatitudesBeyondThePolesAreRefused)
{
    // Such a latitude once read and showed no grid rows; now it is no point at all.
    const CoordConversionResult r = CalculateCoordConversion("95, 10");
    EXPECT_EQ(r.status, CalcStatus::Failed);
    EXPECT_EQ(r.message, "Cannot parse coords 95, 10");
    EXPECT_EQ(r.latDeg + r.mgrs + r.plusCode + r.maidenhead + r.geohash, "");
    const GridsResult grids = CalculateGrids("95, 10");
    EXPECT_EQ(grids.status, CalcStatus::Failed);
    EXPECT_EQ(grids.message, "Cannot parse coords 95, 10");
}

TEST(GridReading, AnMgrsShapeThatNamesNoSquareFailsWithItsTextWritten)
{
    const CoordConversionResult r = CalculateCoordConversion("31n dq 48251 11932");
    EXPECT_EQ(r.status, CalcStatus::Failed);
    EXPECT_EQ(r.coordText, "31N DQ 48251 11932");
    EXPECT_EQ(r.message, "Cannot parse coords 31N DQ 48251 11932: Block DQ not in zone/band 31N");
    EXPECT_EQ(r.mgrs, "");
    const GridsResult grids = CalculateGrids("18LAT1234567890");
    EXPECT_EQ(grids.status, CalcStatus::Failed);
    EXPECT_EQ(grids.message,
              "Cannot parse coords 18L AT 12345 67890: Column letter A not in zone 18 set STUVWXYZ");
}

TEST(GridReading, DistanceProjectionDatumAndChecksumsReadThemToo)
{
    const DistanceResult d = CalculateDistance("31udq4825111932", "48.858198377, 2.294495998", 4, 0);
    ASSERT_EQ(d.status, CalcStatus::Succeeded);
    EXPECT_EQ(d.point1Text, "31U DQ 48251 11932");
    EXPECT_EQ(d.distance.substr(0, 6), "0.0000");  // the GeoConvert centre, to 1e-9 degrees

    const ProjectionResult p = CalculateProjection("8fvc9g8f+6x", "0", "0", 4, 1, 0);
    ASSERT_EQ(p.status, CalcStatus::Succeeded);
    EXPECT_EQ(p.startPointText, "8FVC9G8F+6X");
    EXPECT_EQ(p.result, "47.36556250,8.52493750");

    // A grid reference gives latitude and longitude, taken on the source datum like an angle
    // notation (it is not re-projected on that datum's ellipsoid as a UTM text is).
    EXPECT_EQ(CalculateDatumConversion("8FVC9G8F+6X", 1, 0).result,
              CalculateDatumConversion("47.3655625, 8.5249375", 1, 0).result);
    EXPECT_EQ(CalculateDatumConversion("31N DQ 48251 11932", 1, 0).status, CalcStatus::Failed);

    // Checksums stay sums of the typed digits; a Plus code now reads, so it is summed.
    const ChecksumResult plus = CalculateChecksums("8FVC9G8F+6X");
    EXPECT_EQ(plus.status, CalcStatus::Succeeded);
    EXPECT_EQ(plus.entire, plus.latitude + plus.longitude);
    EXPECT_GT(plus.entire, 0);
    EXPECT_EQ(CalculateChecksums("31N DQ 48251 11932").status, CalcStatus::Failed);
}

TEST(GridReading, ShortAndPaddedPlusCodesAreRefused)
{
    // Each once read as UTM (9G8F+6X: zone 9, band G; latitude -254,282,847,893 with a place).
    for (const char* text : {"9G8F+6X", "9g8f+6x Zurich", "8FVC9G00+", "8FVC9G8F+", "8FVC9G8F+6X Zurich"}) {
        SCOPED_TRACE(text);
        const CoordConversionResult r = CalculateCoordConversion(text);
        EXPECT_EQ(r.status, CalcStatus::Failed);
        EXPECT_EQ(EnglishText(r.message).rfind(CannotParseCoordsPrefix + r.coordText, 0), 0u) << r.message;
        EXPECT_EQ(r.latDeg, "");
    }
    const CoordConversionResult r = CalculateCoordConversion("9g8f+6x  Zurich");
    EXPECT_EQ(r.coordText, "9G8F+6X ZURICH");
    EXPECT_EQ(
        r.message,
        "Cannot parse coords 9G8F+6X ZURICH: a short Plus code needs its full form (such as 8FVC9G8F+6X)");
    EXPECT_EQ(
        CalculateGrids("12S TC 5299.9 8699.9").message,
        "Cannot parse coords 12S TC 5299.9 8699.9: MGRS digits take a decimal point only after five digits "
        "each (whole metres)");
    EXPECT_EQ(CalculateProjection("8FVC9G00+", "1", "0", 0, 0, 0).message,
              "Cannot parse coords 8FVC9G00+: a Plus code needs 10 or more digits (such as 8FVC9G8F+6X)");
}

TEST(GridReading, GridsWritesAllFiveAndFailsAsConvertDoes)
{
    const GridsResult r = CalculateGrids("n 47 12.5 w 122 30");
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    EXPECT_EQ(r.coordText, "N 47 12.5 W 122 30");
    EXPECT_EQ(r.grids.mgrs, "10T ET 37864 28437");
    EXPECT_EQ(r.grids.utmUps, "10n 537865 5228437");  // GeoConvert -u
    EXPECT_EQ(r.grids.plusCode, "84VV6G52+82J");
    EXPECT_EQ(r.grids.maidenhead, "CN87sf00");
    EXPECT_EQ(r.grids.geohash, "c22us6n0rp");

    const GridsResult bad = CalculateGrids("hello");
    EXPECT_EQ(bad.status, CalcStatus::Failed);
    EXPECT_EQ(bad.message, CalculateCoordConversion("hello").message);
    EXPECT_EQ(CalculateGrids("").status, CalcStatus::Skipped);
}

// Where the ordinary reading refuses, the finder's reading: the text kept as typed. Every text the
// ordinary reading accepts reads as before, and one both refuse is written back as before.
TEST(ReadPoint, FallsBackToTheFindersReadingOnlyWhereTheOrdinaryReadingRefuses)
{
    NearGridTexts texts(77);
    int fallback = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::string typed = texts.Next();
        GeoPoint ordinary;
        ordinary.lat = 11.5;
        ordinary.lon = -22.25;
        std::string ordinaryText = typed;
        const bool ordinaryRead = ReadPointOrdinarily(ordinary, ordinaryText);
        GeoPoint found = ordinary;
        const bool finderRead = !ordinaryRead && FindSingleCoordinate(typed, found);

        GeoPoint point;
        point.lat = 11.5;
        point.lon = -22.25;
        std::string text = typed;
        ASSERT_EQ(ReadPoint(point, text), ordinaryRead || finderRead) << typed;
        const GeoPoint& expected = finderRead ? found : ordinary;
        ASSERT_EQ(text, finderRead ? typed : ordinaryText) << typed;
        ASSERT_TRUE(SameBits(point.lat, expected.lat) && SameBits(point.lon, expected.lon)) << typed;
        fallback += finderRead;
    }
    EXPECT_GT(fallback, 0);
}

TEST(ReadPoint, ReadsListingFormsTheOrdinaryReadingRefuses)
{
    struct Case {
        const char* typed;
        double lat;
        double lon;
    };
    // clang-format off
    const Case cases[] = {
        {"N 47° 22,500 E 008° 32,700",   47.375,       8.545},
        {"N 47° 22.500 O 008° 32.700",   47.375,       8.545},
        {"47.375 8.545",                 47.375,       8.545},
        {"  52.12312 20.12312 ",         52.12312,     20.12312},
        {"S 33° 51,950' O 151° 12,850'", -33.865833333333335, 151.21416666666667},
    };
    // clang-format on
    for (const Case& c : cases) {
        GeoPoint refused;
        std::string normal = c.typed;
        ASSERT_FALSE(ReadPointOrdinarily(refused, normal)) << c.typed;
        GeoPoint point;
        std::string text = c.typed;
        ASSERT_TRUE(ReadPoint(point, text)) << c.typed;
        EXPECT_EQ(text, c.typed);
        EXPECT_NEAR(point.lat, c.lat, 1e-12) << c.typed;
        EXPECT_NEAR(point.lon, c.lon, 1e-12) << c.typed;
    }
    // Two coordinates, prose around one, or a formula stay refused.
    for (const char* refused :
         {"52.1 13.4 52.2 13.5", "Start N 52° 25,111 E 009° 39,111", "N 47° 1A.BCD E 008° 2E.FGH"}) {
        GeoPoint point;
        std::string text = refused;
        EXPECT_FALSE(ReadPoint(point, text)) << refused;
    }
}

// The Checksums page sums the halves where the finder found them, not at a decimal comma.
TEST(ReadPoint, ChecksumsOfAListingFormSumEachHalf)
{
    const ChecksumResult sums = CalculateChecksums("N 47° 22,500 E 008° 32,700");
    EXPECT_EQ(sums.status, CalcStatus::Succeeded);
    EXPECT_EQ(sums.latitude, 4 + 7 + 2 + 2 + 5);
    EXPECT_EQ(sums.longitude, 8 + 3 + 2 + 7);
}

}  // namespace
}  // namespace norvane
