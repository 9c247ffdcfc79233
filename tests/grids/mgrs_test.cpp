#include "grids/mgrs.h"
#include "grids/grid_text.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace norvane {
namespace {

// Written by GeoConvert -m and GeoConvert -u (GeographicLib 2.1.2, run as a separate program),
// the MGRS digits split at the blanks: a latitude in every band (each with its own zone, the
// fractions of a metre truncated for MGRS and rounded for UTM), the Norway and Svalbard zones and
// their edges, the UTM/UPS changes at 84 N and 80 S, both poles, and longitudes at and beyond 180.
struct GeoConvertCase {
    double lat;
    double lon;
    const char* mgrs;
    const char* utmUps;
};
const GeoConvertCase GeoConvertCases[] = {
    {-75.876543211, -177.3, "01C DR 91828 78569", "01s 491829 1578570"},
    {-67.876543211, -159.2, "04D DK 91594 70886", "04s 491595 2470886"},
    {-59.876543211, -141.1, "07E DP 94401 62333", "07s 494401 3362334"},
    {-51.876543211, -123.0, "10F EH 00000 52692", "10s 500000 4252693"},
    {-43.876543211, -104.9, "13G EM 08034 41834", "13s 508034 5141834"},
    {-35.876543211, -86.8, "16H EF 18053 29726", "16s 518054 6029726"},
    {-27.876543211, -68.7, "19J EK 29530 16437", "19s 529530 6916437"},
    {-19.876543211, -50.6, "22K ED 41874 02130", "22s 541875 7802131"},
    {-11.876543211, -32.5, "25L EG 54454 87049", "25s 554455 8687049"},
    {-3.876543211, -14.4, "28M EA 66614 71495", "28s 566614 9571495"},
    {4.123456789, 3.7, "31N EE 77694 55807", "31n 577694 455808"},
    {12.123456789, 21.8, "34P EU 87050 40332", "34n 587050 1340333"},
    {20.123456789, 39.9, "37Q EC 94074 25397", "37n 594074 2225397"},
    {28.123456789, 58.0, "40R ES 98213 11282", "40n 598213 3111282"},
    {36.123456789, 76.1, "43S EV 98987 98201", "43n 598988 3998202"},
    {44.123456789, 94.2, "46T EP 96009 86285", "46n 596009 4886285"},
    {52.123456789, 112.3, "49U ET 88998 75566", "49n 588998 5775567"},
    {60.123456789, 130.4, "52V EM 77793 65984", "52n 577794 6665985"},
    {68.123456789, 148.5, "55W ER 62367 57386", "55n 562368 7557386"},
    {76.123456789, 166.6, "58X EK 42829 49541", "58n 542830 8449542"},
    {60, 5, "32V KM 76979 58157", "32n 276980 6658157"},
    {56, 5, "32V KH 50604 13301", "32n 250605 6213302"},
    {63.9, 3.5, "32V KR 30276 97509", "32n 230276 7097509"},
    {55.99, 5, "31U FC 24758 06771", "31n 624758 6206772"},
    {64, 5, "31W EL 97812 98548", "31n 597812 7098549"},
    {78, 8, "31X FG 15914 63320", "31n 615915 8663320"},
    {78, 10, "33X UG 84085 63320", "33n 384085 8663320"},
    {78, 20, "33X XG 15914 63320", "33n 615915 8663320"},
    {78, 30, "35X NG 69600 60152", "35n 569600 8660152"},
    {78, 40, "37X EG 23208 58567", "37n 523209 8658568"},
    {72, 10, "33X UV 27724 96086", "33n 327725 7996087"},
    {83.99, 10, "33X VP 41625 29512", "33n 441625 9329512"},
    {84, 10, "Z BA 15776 43401", "n 2115776 1343401"},
    {84.5, 10, "Z BA 06113 98202", "n 2106113 1398202"},
    {-80, 10, "32C NS 19384 18247", "32s 519385 1118248"},
    {-80.0001, 10, "B BY 93259 96031", "s 2193260 3096032"},
    {90, 0, "Z AH 00000 00000", "n 2000000 2000000"},
    {-90, 0, "B AN 00000 00000", "s 2000000 2000000"},
    {90, 123, "Z AH 00000 00000", "n 2000000 2000000"},
    {-90, -60, "B AN 00000 00000", "s 2000000 2000000"},
    {0, 180, "01N AA 66021 00000", "01n 166021 0"},
    {0, -180, "01N AA 66021 00000", "01n 166021 0"},
    {0, 179.99999, "60N ZF 33977 00000", "60n 833977 0"},
    {-45, -183, "60G WR 00000 17049", "60s 500000 5017050"},
    {0, 0, "31N AA 66021 00000", "31n 166021 0"},
    {-0.5, -0.5, "30M YE 78265 44681", "30s 778266 9944682"},
    {89.9, -45, "Y ZG 92149 92149", "n 1992149 1992149"},
    {-85, 100, "B HM 47018 03545", "s 2547019 1903546"},
    {47.365562, 8.524813, "32T MT 64120 45898", "32n 464121 5245898"},
    {48.8582, 2.2945, "31U DQ 48251 11932", "31n 448252 5411933"},
};

TEST(Mgrs, AgreesWithGeoConvertInEveryBandAndAtThePoles)
{
    for (const GeoConvertCase& c : GeoConvertCases) {
        SCOPED_TRACE(testing::Message() << c.lat << ", " << c.lon);
        EXPECT_EQ(FormatMgrs(c.lat, c.lon), c.mgrs);
        EXPECT_EQ(FormatUtmUps(c.lat, c.lon), c.utmUps);
    }
}

TEST(Mgrs, NoReferenceBeyondThePolesOrForNonFiniteAngles)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double points[][2] = {{90.000001, 0}, {-95, 10}, {nan, 0}, {0, nan}, {0, inf}, {-inf, 0}};
    for (const auto& p : points) {
        EXPECT_EQ(FormatMgrs(p[0], p[1]), "") << p[0] << ", " << p[1];
        EXPECT_EQ(FormatUtmUps(p[0], p[1]), "") << p[0] << ", " << p[1];
    }
    // Longitudes far outside +-180 are taken modulo 360, as GeoConvert takes them.
    EXPECT_EQ(FormatMgrs(48.8582, 2.2945 + 360.0 * 1000), "31U DQ 48251 11932");
    EXPECT_EQ(FormatMgrs(48.8582, 1e300), FormatMgrs(48.8582, std::remainder(1e300, 360.0)));
}

// The digits are the UTM/UPS metres truncated, not rounded: checked on the projection itself,
// on random points everywhere (UPS included).
TEST(Mgrs, DigitsAreTheTruncatedMetres)
{
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> latitude(-90.0, 90.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    for (int i = 0; i < 20000; ++i) {
        const double lat = latitude(random);
        const double lon = longitude(random);
        int zone = 0;
        bool northp = false;
        double x = 0;
        double y = 0;
        GeographicLib::UTMUPS::Forward(lat, lon, zone, northp, x, y);
        const std::string mgrs = FormatMgrs(lat, lon);
        ASSERT_GE(mgrs.size(), 16u) << lat << ", " << lon;
        const long long easting = std::stoll(mgrs.substr(mgrs.size() - 11, 5));
        const long long northing = std::stoll(mgrs.substr(mgrs.size() - 5));
        EXPECT_EQ(easting, static_cast<long long>(std::floor(x)) % 100000) << mgrs;
        EXPECT_EQ(northing, static_cast<long long>(std::floor(y)) % 100000) << mgrs;
    }
}

double MetresBetween(double lat1, double lon1, double lat2, double lon2)
{
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(lat1, lon1, lat2, lon2, metres);
    return metres;
}

// Reading back what was written lands within 1 m of the point (the centre of the 1 m square
// that holds it), near the poles and the zone edges too; the text written back is the text read.
// (Writing the centre again need not give the same text: a centre may lie across a zone edge,
// as the square 32C NS 19384 18247 at 80 S, whose centre is in UPS.)
TEST(Mgrs, TextReadBackLandsWithinOneMetre)
{
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> latitude(-90.0, 90.0);
    std::uniform_real_distribution<double> polar(83.0, 90.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    for (int i = 0; i < 20000; ++i) {
        const double lat = i % 4 == 0 ? (i % 8 == 0 ? 1 : -1) * polar(random) : latitude(random);
        const double lon = longitude(random);
        const std::string text = FormatMgrs(lat, lon);
        double readLat = 0;
        double readLon = 0;
        std::string written;
        ASSERT_EQ(ReadMgrs(text, readLat, readLon, written), GridRead::Read) << text;
        EXPECT_EQ(written, text);
        EXPECT_LT(MetresBetween(lat, lon, readLat, readLon), 1.0) << text;
    }
    for (const GeoConvertCase& c : GeoConvertCases) {
        double readLat = 0;
        double readLon = 0;
        std::string written;
        ASSERT_EQ(ReadMgrs(c.mgrs, readLat, readLon, written), GridRead::Read) << c.mgrs;
        EXPECT_LT(MetresBetween(c.lat, c.lon, readLat, readLon), 1.0) << c.mgrs;
    }
}

// Which texts are MGRS references: the shape decides, GeographicLib then accepts or refuses the
// letters. `written` is the form shown back; `lat`/`lon` from GeoConvert (centre of the square).
struct ReadCase {
    const char* text;
    GridRead outcome;
    const char* written;
    double lat, lon;
};
// clang-format off
const ReadCase ReadCases[] = {
    {"31U DQ 48251 11932", GridRead::Read, "31U DQ 48251 11932", 48.858198377, 2.294495998},
    {"31udq4825111932", GridRead::Read, "31U DQ 48251 11932", 48.858198377, 2.294495998},
    {" \t31U  DQ\t48251   11932 \n", GridRead::Read, "31U DQ 48251 11932", 48.858198377, 2.294495998},
    {"31U DQ48251 11932", GridRead::Read, "31U DQ 48251 11932", 48.858198377, 2.294495998},
    {"31U DQ 4811", GridRead::Read, "31U DQ 48 11", 48.854328647, 2.297938020},  // 1 km square
    {"31U DQ 48 11", GridRead::Read, "31U DQ 48 11", 48.854328647, 2.297938020},
    {"31U DQ", GridRead::Read, "31U DQ", 49.200756206, 2.313637994},            // 100 km square
    {"4Q FJ 12345 67890", GridRead::Read, "4Q FJ 12345 67890", 21.409801158, -157.916076317},
    {"04Q FJ 12345 67890", GridRead::Read, "04Q FJ 12345 67890", 21.409801158, -157.916076317},
    {"22lam8418471783", GridRead::Read, "22L AM 84184 71783", -12.000000851, -53.900000944},
    {"Z AH 00000 00000", GridRead::Read, "Z AH 00000 00000", 89.999993631, 135.0},
    {"zah0000000000", GridRead::Read, "Z AH 00000 00000", 89.999993631, 135.0},
    {"B AN 00000 00000", GridRead::Read, "B AN 00000 00000", -89.999993631, 45.0},
    {"YZG 92149 92149", GridRead::Read, "Y ZG 92149 92149", 89.900000907, -45.0},
    // The shape, but letters of no square or a band the square does not reach.
    {"31U IQ 48251 11932", GridRead::Refused, "31U IQ 48251 11932", 0, 0},
    {"31I DQ 48251 11932", GridRead::Refused, "31I DQ 48251 11932", 0, 0},
    {"31o dq 48251 11932", GridRead::Refused, "31O DQ 48251 11932", 0, 0},
    {"31N DQ 48251 11932", GridRead::Refused, "31N DQ 48251 11932", 0, 0},  // DQ lies north of band N
    {"31T DQ 48251 11932", GridRead::Refused, "31T DQ 48251 11932", 0, 0},
    {"ZZZ 1 1", GridRead::Refused, "Z ZZ 1 1", 0, 0},
    {"18LAT1234567890", GridRead::Refused, "18L AT 12345 67890", 0, 0},  // no square AT in 18L
    // Decimals only after five digits each (these once read as UTM: "12S TC 5299.9 8699.9" was
    // zone 12, band S, 5299 m east, 9 m north).
    {"12S TC 5299.9 8699.9", GridRead::Refused, "12S TC 5299.9 8699.9", 0, 0},
    {"12STC5299986999.5", GridRead::Refused, "12S TC 5299986999.5", 0, 0},
    {"12S TC 52999.5 8699", GridRead::Refused, "12S TC 52999.5 8699", 0, 0},
    // Not the shape: these read as they always have.
    {"31U DQ 482 5111932", GridRead::Other, "", 0, 0},   // halves of unequal length
    {"31U DQ 482511193", GridRead::Other, "", 0, 0},     // odd count
    {"31U DQ 482511193212", GridRead::Other, "", 0, 0},  // 12 digits
    {"31U DQ 123456 123456", GridRead::Other, "", 0, 0},
    {"31U DQ 1 2 3", GridRead::Other, "", 0, 0},
    {"61U DQ 48251 11932", GridRead::Other, "", 0, 0},
    {"0U DQ 48251 11932", GridRead::Other, "", 0, 0},
    {"131U DQ 48251 11932", GridRead::Other, "", 0, 0},
    {"31 U DQ 48251 11932", GridRead::Other, "", 0, 0},  // zone and band belong together
    {"31Y DQ 48251 11932", GridRead::Other, "", 0, 0},   // no band Y
    {"31B DQ 48251 11932", GridRead::Other, "", 0, 0},
    {"C AB 1 2", GridRead::Other, "", 0, 0},             // no UPS zone C
    {"31U D Q 48251 11932", GridRead::Other, "", 0, 0},
    {"31U DQ 48251 11932 N", GridRead::Other, "", 0, 0},
    {"31U DQ 48251,11932", GridRead::Other, "", 0, 0},
    {"31U DQ 48251.11932", GridRead::Refused, "31U DQ 48251.11932", 0, 0},  // a point after one run
    {"31N 500000 0", GridRead::Other, "", 0, 0},         // UTM
    {"31N E 500000 N 0", GridRead::Other, "", 0, 0},
    {"N 47 12.5 W 122 30", GridRead::Other, "", 0, 0},
    {"47.5, 8.25", GridRead::Other, "", 0, 0},
    {"31U", GridRead::Other, "", 0, 0},
    {"", GridRead::Other, "", 0, 0},
    {"   ", GridRead::Other, "", 0, 0},
    {"31U DQ\xc2\xa0" "48251 11932", GridRead::Other, "", 0, 0},  // a no-break space is no blank
};
// clang-format on

TEST(Mgrs, ReadsExactlyTheTextsOfItsShape)
{
    for (const ReadCase& c : ReadCases) {
        SCOPED_TRACE(c.text);
        double lat = -1234;
        double lon = -5678;
        std::string written = "untouched";
        ASSERT_EQ(ReadMgrs(c.text, lat, lon, written), c.outcome);
        if (c.outcome == GridRead::Read) {
            EXPECT_EQ(written, c.written);
            EXPECT_NEAR(lat, c.lat, 1e-9);
            EXPECT_NEAR(lon, c.lon, 1e-9);
            // What is written back reads to the same point.
            double again = 0;
            double againLon = 0;
            std::string twice;
            ASSERT_EQ(ReadMgrs(written, again, againLon, twice), GridRead::Read);
            EXPECT_EQ(twice, written);
            EXPECT_EQ(again, lat);
            EXPECT_EQ(againLon, lon);
        } else {
            EXPECT_EQ(lat, -1234);
            EXPECT_EQ(lon, -5678);
            EXPECT_EQ(written, c.outcome == GridRead::Refused ? c.written : "untouched");
        }
    }
}

}  // namespace
}  // namespace norvane

namespace norvane {
namespace {

// A reference with decimals of a metre names a point: its 1 m square's south-west corner plus
// the decimals, as GeographicLib's own corner and inverse give it ("12S TC 52999.999 86999.999"
// once read as UTM zone 12, band S: 52999 m east, 999 m north).
TEST(Mgrs, DecimalsOfAMetreNameAPoint)
{
    const struct {
        const char* text;
        const char* written;
        const char* corner;  // GeographicLib's compact form of the 1 m square
        double east, north;  // the decimals
    } cases[] = {
        {"12S TC 52999.999 86999.999", "12S TC 52999.999 86999.999", "12STC5299986999", 0.999, 0.999},
        {"35t lm 91892.8208 18448.7408", "35T LM 91892.8208 18448.7408", "35TLM9189218448", 0.8208, 0.7408},
        {"31U DQ 48251 11932.25", "31U DQ 48251 11932.25", "31UDQ4825111932", 0, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double lat = 0;
        double lon = 0;
        std::string written;
        Message why = VerbatimMessage("untouched");
        ASSERT_EQ(ReadMgrs(c.text, lat, lon, written, &why), GridRead::Read);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(why, "untouched");
        int zone = 0;
        bool northp = false;
        double x = 0;
        double y = 0;
        int precision = 0;
        GeographicLib::MGRS::Reverse(c.corner, zone, northp, x, y, precision, false);
        double expectedLat = 0;
        double expectedLon = 0;
        GeographicLib::UTMUPS::Reverse(zone, northp, x + c.east, y + c.north, expectedLat, expectedLon);
        EXPECT_NEAR(lat, expectedLat, 1e-12);
        EXPECT_NEAR(lon, expectedLon, 1e-12);
    }
    // .5 of a metre is the centre of the square the whole metres name.
    double lat = 0, lon = 0, centreLat = 0, centreLon = 0;
    std::string written;
    ASSERT_EQ(ReadMgrs("31U DQ 48251.5 11932.5", lat, lon, written), GridRead::Read);
    ASSERT_EQ(ReadMgrs("31U DQ 48251 11932", centreLat, centreLon, written), GridRead::Read);
    EXPECT_EQ(lat, centreLat);
    EXPECT_EQ(lon, centreLon);
    Message why;
    ASSERT_EQ(ReadMgrs("12S TC 5299.9 8699.9", lat, lon, written, &why), GridRead::Refused);
    EXPECT_EQ(why, "MGRS digits take a decimal point only after five digits each (whole metres)");
}

TEST(Mgrs, RefusalsSayGeographicLibsReasonExceptForThreeLettersAlone)
{
    const struct {
        const char* text;
        const char* why;  // "" for no reason given
    } cases[] = {
        {"32T MI 43515 61002", "Row letter I not in UTM set ABCDEFGHJKLMNPQRSTUV"},
        {"38V MS 12345 12345", "Block MS not in zone/band 38V"},
        {"ZZZ 1 1", "not empty"},
        // A typo of three letters has the shape of a polar square; its reason would puzzle.
        {"abc", ""},
        {"ZZZ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double lat = 0, lon = 0;
        std::string written;
        Message why;
        ASSERT_EQ(ReadMgrs(c.text, lat, lon, written, &why), GridRead::Refused);
        if (std::string(c.why) == "not empty") {
            EXPECT_FALSE(why.empty());
        } else {
            EXPECT_EQ(EnglishText(why), c.why);
        }
    }
}

}  // namespace
}  // namespace norvane
