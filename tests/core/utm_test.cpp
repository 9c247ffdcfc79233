#include "core/utm.h"
#include "core/c_number.h"
#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/utm_series.h"
#include "tests/core/geo_point_test_support.h"

#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

using testing::At;

// Expected texts: the zone and band by the rules, easting and northing as GeoConvert -u -p 0
// gives them for the same zone (Krueger's series; ours agrees to far below a metre).
TEST(FormatUtm, ExampleRows)
{
    // clang-format off
    const struct { double lat, lon; const char* text; } rows[] = {
        {0, 3, "31N E 500000 N 0"},             // central meridian of zone 31 on the equator
        {0, 9, "32N E 500000 N 0"},             // central meridian of zone 32
        {0, 0, "31N E 166021 N 0"},             // latitude 0 is northern
        {-0.5, -0.5, "30M E 778266 N 9944682"},  // southern: false northing added
        {60, 5, "32V E 276980 N 6658157"},      // Norway rule
        {56, 5, "31V E 624726 N 6207885"},      // just outside the Norway rule
        {64, 5, "32W E 304449 N 7103153"},      // inside the Norway rule, band W
        {78, 10, "33X E 384085 N 8663320"},     // Svalbard
        {78, 8, "31X E 615915 N 8663320"},      // Svalbard
        {72, 10, "32X E 534489 N 7989219"},     // band X, normal zone
        {84, 10, "32X E 511670 N 9328195"},     // band X reaches 84 inclusive
        {84.5, 10, "32Z E 510700 N 9384006"},   // north of the bands
        {-80, 10, "32C E 519385 N 1118248"},    // first band
        {-80.5, 10, "32Z E 518425 N 1062447"},  // south of the bands
        {0, 180, "1N E 166021 N 0"},            // longitude 180 falls into zone 1
        {-45, -183, "0G E 500000 N 5017050"},   // zone 0, central meridian -183
        {-45, 543, "1G E 500000 N 5017050"},    // 540 and more come back by one turn
    };
    // clang-format on
    for (const auto& r : rows) EXPECT_EQ(FormatUtm(At(r.lat, r.lon)), r.text) << r.lat << ", " << r.lon;
}

TEST(UtmZone, StandardZonesAndTheNorwayAndSvalbardRules)
{
    // clang-format off
    const struct { double lat, lon; int zone; } cases[] = {
        {0, -180, 1}, {0, -174.000001, 1}, {0, -174, 2}, {0, 179.999999, 60}, {0, 180, 1},
        {0, 540, 1}, {0, -180.000001, 0}, {0, -186, 0}, {0, -186.000001, -1}, {0, -540, 1},
        // Southwest Norway: 56 < lat <= 64, 3 < lon <= 12.
        {60, 5, 32}, {56, 5, 31}, {56.000001, 5, 32}, {64, 5, 32}, {64.000001, 5, 31},
        {60, 3, 31}, {60, 3.000001, 32}, {60, 12, 32}, {60, 12.000001, 33},
        // Svalbard: 72 < lat < 84; 0 <= lon < 9, 9 <= lon < 21, 21 <= lon < 33, 33 <= lon < 42.
        {78, 0, 31}, {78, -0.000001, 30}, {78, 8.999999, 31}, {78, 9, 33}, {78, 20.999999, 33},
        {78, 21, 35}, {78, 32.999999, 35}, {78, 33, 37}, {78, 41.999999, 37}, {78, 42, 38},
        {72, 10, 32}, {72.000001, 10, 33}, {84, 10, 32}, {83.999999, 10, 33},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(UtmZone(At(c.lat, c.lon)), c.zone) << c.lat << ", " << c.lon;
}

// floor to an int and the truncating remainder, literally, in 64 bits: the oracle for any
// longitude whose quotient fits.
int LiteralZone(double lon)
{
    const long long z = static_cast<long long>(std::floor((lon + 180) / 6));
    return static_cast<int>(z % 60 + 1);
}

TEST(UtmZone, LongitudesOfAnySizeWithoutOverflow)
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> exponent(-2, 12);
    for (int i = 0; i < 100000; ++i) {
        const double lon = (random() % 2 ? 1 : -1) * std::pow(10.0, exponent(random));
        ASSERT_EQ(UtmZone(At(0, lon)), LiteralZone(lon)) << FormatFixed(lon, 6);
    }
    EXPECT_EQ(UtmZone(At(0, 1e10)), 17);
    EXPECT_EQ(UtmZone(At(0, -1e10)), -16);
    // Too large for any integer quotient; the remainder still lies in -58..60.
    for (double lon : {1e300, -1e300, 1.7e308, -1.7e308}) {
        const int zone = UtmZone(At(0, lon));
        EXPECT_TRUE(zone >= -58 && zone <= 60) << lon << " gives " << zone;
    }
    // No longitude, no zone: 0, documented.
    for (double lon : {NaN, Inf, -Inf}) EXPECT_EQ(UtmZone(At(78, lon)), 0) << lon;
    EXPECT_EQ(UtmZone(At(NaN, 5)), 31);  // a NaN latitude takes no exception rule
}

TEST(UtmBand, LettersAndZOutside)
{
    // clang-format off
    const struct { double lat; char band; } cases[] = {
        {-80, 'C'}, {-72.000001, 'C'}, {-72, 'D'}, {-0.000001, 'M'}, {0, 'N'}, {-0.0, 'N'},
        {-1e-15, 'M'}, {-5e-324, 'M'},  // lat + 80 rounds to 80, yet the latitude is southern
        {55.999999, 'U'}, {56, 'V'}, {71.999999, 'W'}, {72, 'X'}, {80, 'X'}, {84, 'X'},
        {84.000001, 'Z'}, {-80.000001, 'Z'}, {95, 'Z'}, {1e300, 'Z'}, {-1e300, 'Z'},
        {Inf, 'Z'}, {-Inf, 'Z'}, {NaN, 'Z'},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(UtmBand(At(c.lat, 0)), c.band) << c.lat;
}

// Random points inside the bands, a quarter of them in the Norway and Svalbard exceptions.
GeoPoint RandomPointInBands(std::mt19937_64& random, int i)
{
    std::uniform_real_distribution<double> lat(-80, 84), lon(-180, 180), norwayLat(56, 64), norwayLon(3, 12),
        svalbardLat(72, 84), svalbardLon(0, 42);
    switch (i % 8) {
        case 0: return At(norwayLat(random), norwayLon(random));
        case 1: return At(svalbardLat(random), svalbardLon(random));
        default: return At(lat(random), lon(random));
    }
}

// Within 3 degrees of the central meridian; the Norway and Svalbard zones reach 6 degrees out.
bool InStandardWidth(const GeoPoint& p, int zone)
{
    return std::fabs(p.lon - ((zone - 1) * 6 - 177)) <= 3;
}

// Snyder's series against Krueger's (GeographicLib, accurate to nanometres) in the zone our
// rules pick. Measured on a 0.25 x 0.05 degree grid over the bands: easting within 0.1 mm in
// standard zones and 0.63 mm at 6 degrees out (Norway at 64 N 3 E); northing within 0.96 mm
// (the meridian arc truncated at e^6, worst near 70 degrees). The maxima found are printed.
TEST(FormatUtm, SeriesAgreesWithGeographicLibWithinAMillimetre)
{
    std::mt19937_64 random(84);
    double maxEasting = 0, maxNorthing = 0;
    for (int i = 0; i < 4000; ++i) {
        const GeoPoint p = RandomPointInBands(random, i);
        const int zone = UtmZone(p);
        ASSERT_TRUE(zone >= 1 && zone <= 60);
        int geoZone;
        bool northp;
        double x, y;
        GeographicLib::UTMUPS::Forward(p.lat, p.lon, geoZone, northp, x, y, zone);
        ASSERT_EQ(geoZone, zone);
        const UtmGridMetres ours = UtmSeriesForward(p.datum, p.lat, p.lon, zone);
        maxEasting = std::max(maxEasting, std::fabs(ours.easting - x));
        maxNorthing = std::max(maxNorthing, std::fabs(ours.northing - y));
        ASSERT_NEAR(ours.easting, x, InStandardWidth(p, zone) ? 1e-4 : 1e-3) << p.lat << ", " << p.lon;
        ASSERT_NEAR(ours.northing, y, 1e-3) << p.lat << ", " << p.lon;

        // The text is these numbers rounded half up, after the zone and band.
        const std::string expected = FormatFixed(zone, 0) + UtmBand(p) + " E " +
                                     FormatFixed(std::floor(ours.easting + 0.5), 0) + " N " +
                                     FormatFixed(std::floor(ours.northing + 0.5), 0);
        ASSERT_EQ(FormatUtm(p), expected);
    }
    std::printf("[ measured ] series - GeographicLib: easting %.3g m, northing %.3g m\n", maxEasting,
                maxNorthing);
}

// The point's own ellipsoid is used, not WGS 84's.
TEST(FormatUtm, UsesThePointsEllipsoid)
{
    GeoPoint p = At(48.5, 9.7);
    p.datum.a = 6378388;  // International 1924
    p.datum.invFlattening = 297;
    const GeographicLib::TransverseMercator tm(6378388, 1 / 297.0, 0.9996);
    double x, y;
    tm.Forward(9, p.lat, p.lon, x, y);
    const UtmGridMetres ours = UtmSeriesForward(p.datum, p.lat, p.lon, 32);
    EXPECT_NEAR(ours.easting, x + 500000, 1e-4);
    EXPECT_NEAR(ours.northing, y, 1e-3);

    GeoPoint back = p;
    ASSERT_TRUE(FromUtm(back, 32, 'U', ours.easting, ours.northing));
    EXPECT_NEAR(back.lat, p.lat, 1e-8);
    EXPECT_NEAR(back.lon, p.lon, 1e-8);
}

TEST(FromUtm, Cases)
{
    const struct {
        int zone;
        char band;
        double easting, northing;
        double lat, lon;
    } cases[] = {
        {31, 'N', 500000, 0, 0, 3},
        {31, 'M', 500000, 10000000, 0, 3},  // southern band: the false northing comes off
        {31, 'n', 500000, 0, 0, 3},         // either case
        {31, 'm', 500000, 10000000, 0, 3},
        {0, 'G', 500000, 5017049.5998, -45, -183},  // zone 0: central meridian -183
        {61, 'N', 500000, 0, 0, 183},               // no range limit, no normalising
    };
    for (const auto& c : cases) {
        GeoPoint p;
        ASSERT_TRUE(FromUtm(p, c.zone, c.band, c.easting, c.northing)) << c.zone << c.band;
        EXPECT_NEAR(p.lat, c.lat, 1e-8) << c.zone << c.band;
        EXPECT_NEAR(p.lon, c.lon, 1e-8) << c.zone << c.band;
    }

    // 'S' is the band at 32 to 40 north, so its northing is northern.
    GeoPoint s, n;
    ASSERT_TRUE(FromUtm(s, 32, 'S', 500000, 4000000));
    ASSERT_TRUE(FromUtm(n, 32, 'N', 500000, 4000000));
    EXPECT_EQ(s.lat, n.lat);
    EXPECT_NEAR(s.lat, 36.1, 0.1);

    // Every letter from C to M is southern, N to X northern.
    for (const char* b = UtmBandLetters; *b; ++b) {
        GeoPoint q;
        ASSERT_TRUE(FromUtm(q, 31, *b, 500000, 5000000)) << *b;
        EXPECT_EQ(q.lat > 0, *b >= 'N') << *b;
    }
}

TEST(FromUtm, RejectsLettersOutsideTheBandsAndChangesNothing)
{
    for (char band : {'Z', 'z', 'A', 'B', 'I', 'O', 'i', 'o', 'Y', 'y', '\0', ' ', '1', '\xc3'}) {
        GeoPoint p = At(12.5, -7.25);
        EXPECT_FALSE(FromUtm(p, 31, band, 500000, 0)) << static_cast<int>(band);
        EXPECT_EQ(p.lat, 12.5);
        EXPECT_EQ(p.lon, -7.25);
    }
}

double GroundDistance(const GeoPoint& a, const GeoPoint& b)
{
    double metres;
    GeographicLib::Geodesic::WGS84().Inverse(a.lat, a.lon, b.lat, b.lon, metres);
    return metres;
}

// FromUtm against GeographicLib's inverse (measured on the grid above: 0.44 mm in standard
// zones, 4.7 cm at 6 degrees out in the Norway zone), and the text of FormatUtm read back
// through the parser, which hands its numbers to FromUtm: within a metre of the point, the
// rounding to whole metres included.
TEST(FromUtm, InverseAgreesWithGeographicLibAndTheTextReadsBack)
{
    std::mt19937_64 random(1987);
    double maxInverse = 0, maxRoundTrip = 0;
    for (int i = 0; i < 4000; ++i) {
        const GeoPoint p = RandomPointInBands(random, i);
        const int zone = UtmZone(p);
        int geoZone;
        bool northp;
        double x, y;
        GeographicLib::UTMUPS::Forward(p.lat, p.lon, geoZone, northp, x, y, zone);
        GeoPoint inverse;
        ASSERT_TRUE(FromUtm(inverse, zone, UtmBand(p), x, y));
        const double inverseError = GroundDistance(inverse, p);
        maxInverse = std::max(maxInverse, inverseError);
        ASSERT_LT(inverseError, InStandardWidth(p, zone) ? 1e-3 : 0.05) << p.lat << ", " << p.lon;

        const std::string text = FormatUtm(p);
        GeoPoint back;
        ASSERT_TRUE(Parse(back, text)) << text;
        const double roundTripError = GroundDistance(back, p);
        maxRoundTrip = std::max(maxRoundTrip, roundTripError);
        ASSERT_LT(roundTripError, 1.0) << text;
    }
    std::printf("[ measured ] FromUtm - GeographicLib: %.3g m; text round trip: %.3g m\n", maxInverse,
                maxRoundTrip);
}

// Every grid reference FormatUtm writes inside the bands reads back in the band and hemisphere
// it names: the band letter is southern exactly when the northing carries the southern false
// northing, the point read back lies within a metre, on that side of the equator and, unless
// the rounding to whole metres moved it across a band edge, in that band. Latitudes just south
// of the equator once gave band N with a southern northing (-1e-15, 3 was written 31N E 500000
// N 10000000 and read back at 90.018 N); band edges and random points are checked alike.
TEST(FormatUtm, EveryTextReadsBackInItsBandAndHemisphere)
{
    std::vector<double> lats = {-0.0,   0.0,    5e-324,   -5e-324,  -1e-300, -1e-16,
                                -1e-15, -7e-15, -7.1e-15, -7.2e-15, -1e-14,  -1e-13,
                                1e-15,  -1e-9,  1e-9,     -0.4e-5,  -84,     84.0000001};
    for (int k = 0; k <= 20; ++k) {
        const double edge = k == 20 ? 84.0 : -80.0 + 8 * k;
        for (double step : {0.0, 1e-13, 1e-9, 1e-6, 1e-3}) {
            lats.push_back(edge + step);
            lats.push_back(std::nextafter(edge - step, -Inf));
        }
    }
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> anyLat(-80, 84), anyLon(-180, 180);
    for (int i = 0; i < 2000; ++i) lats.push_back(anyLat(random));
    int checked = 0;
    for (const double lat : lats) {
        for (const double lon : {3.0, -0.5, anyLon(random), anyLon(random)}) {
            const GeoPoint p = At(lat, lon);
            const std::string text = FormatUtm(p);
            const char band = UtmBand(p);
            if (band == 'Z') continue;  // outside the bands: a text no reader takes back
            SCOPED_TRACE(FormatFixed(lat, 20) + ", " + FormatFixed(lon, 6) + ": " + text);
            const bool southern = band < 'N';
            ASSERT_EQ(southern, lat < 0) << "the band letter and the false northing disagree";
            GeoPoint back;
            ASSERT_TRUE(Parse(back, text));
            ASSERT_LT(GroundDistance(back, p), 1.0);
            if (southern) {
                ASSERT_LE(back.lat, 0);
            } else {
                ASSERT_GE(back.lat, 0);
            }
            if (UtmBand(back) != band) {
                // Only a metre's rounding from a band edge (8 degrees apart from 80 S; X to 84 N).
                const double fromEdge =
                    std::min(std::fabs(std::remainder(lat + 80, 8.0)), std::fabs(lat - 84));
                ASSERT_LT(fromEdge, 1e-5) << "read back in band " << UtmBand(back);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 8000);
}

// Zones and numbers from a text have no bounds: nothing may overflow, under the sanitizers.
TEST(Utm, HostileInputsStayDefined)
{
    const int zones[] = {INT_MAX, INT_MIN, 0, -1, 61};
    const double numbers[] = {0, 500000, 1e300, -1e300, Inf, -Inf, NaN};
    for (int zone : zones) {
        for (double easting : numbers) {
            for (double northing : numbers) {
                GeoPoint p;
                EXPECT_TRUE(FromUtm(p, zone, 'N', easting, northing));
                // Whatever came out formats without overflow too.
                EXPECT_FALSE(FormatDegMinSec(p).empty());
                EXPECT_FALSE(FormatDegMin(p).empty());
                EXPECT_FALSE(FormatUtm(p).empty());
            }
        }
    }
    // Finite numbers in a huge zone land on its central meridian, computed without int overflow.
    GeoPoint p;
    ASSERT_TRUE(FromUtm(p, INT_MAX, 'N', 500000, 0));
    EXPECT_EQ(p.lat, 0);
    EXPECT_NEAR(p.lon, (2147483647.0 - 1) * 6 - 177, 1e-5);
    ASSERT_TRUE(FromUtm(p, INT_MIN, 'n', 500000, 0));
    EXPECT_NEAR(p.lon, (-2147483648.0 - 1) * 6 - 177, 1e-5);

    // clang-format off
    const struct { double lat, lon; const char* prefix; } points[] = {
        {0, 1e10, "17N E "},  {45, -1e10, "-16T E "}, {0, 1e300, ""},     {0, -1e300, ""},
        {NaN, 5, "31Z E "},   {5, NaN, "0N E "},      {Inf, 5, "31Z E "}, {5, -Inf, "0N E "},
        {1e300, 1e300, ""},  {NaN, NaN, "0Z E "},
    };
    // clang-format on
    for (const auto& c : points) {
        const std::string text = FormatUtm(At(c.lat, c.lon));
        EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << text;
        EXPECT_NE(text.find(" E "), std::string::npos) << text;
        EXPECT_NE(text.find(" N "), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace norvane
