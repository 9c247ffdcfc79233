#include "geodesy/datum_transform.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>
#include <GeographicLib/Geocentric.hpp>

#include "geodesy/datum_catalogue.h"
#include "geodesy_test_support.h"

namespace norvane {
namespace {

using testing::MetresApart;
using testing::Point;

// Rows 49, 53, 80 and 108 hold only zeros: between them and WGS 84 nothing moves, beyond the
// last bit of the trip through radians.
TEST(ConvertDatum, ZeroRowsLeaveThePointWhereItIs)
{
    const int rows[] = {0, 49, 53, 80, 108};
    const GeoPoint points[] = {Point(47.123456789, 8.987654321), Point(-33.9, 180), Point(0, -0.5),
                               Point(89.999, -179.999), Point(-60, 45)};
    for (const int from : rows) {
        for (const int to : rows) {
            for (const GeoPoint& p : points) {
                const GeoPoint r = ConvertDatum(p, ParamsOf(Datums[static_cast<std::size_t>(from)]),
                                                ParamsOf(Datums[static_cast<std::size_t>(to)]));
                EXPECT_EQ(r.lat, p.lat * RadiansPerDegree / RadiansPerDegree) << from << ' ' << to;
                EXPECT_EQ(r.lon, NormalizeLongitude(p.lon * RadiansPerDegree / RadiansPerDegree))
                    << from << ' ' << to;
            }
        }
    }
    EXPECT_EQ(ConvertDatum(Point(10, 180), DatumParams(), DatumParams()).lon, -180);
}

TEST(ConvertDatum, Nad27ToWgs84InKansas)
{
    const GeoPoint p = Point(40, -100);
    const GeoPoint r = ConvertDatum(p, ParamsOf(Datums[1]), ParamsOf(Datums[0]));
    const double north = MetresApart(p, Point(r.lat, p.lon)) * (r.lat > p.lat ? 1 : -1);
    const double east = MetresApart(p, Point(p.lat, r.lon)) * (r.lon > p.lon ? 1 : -1);
    EXPECT_NEAR(north, 1.0, 0.5);
    EXPECT_NEAR(east, -36.0, 1.0);
    // The result is on the default datum, not the target's.
    const GeoPoint onNad27 = ConvertDatum(p, ParamsOf(Datums[0]), ParamsOf(Datums[1]));
    EXPECT_EQ(onNad27.datum.a, 6378137.0);
    EXPECT_EQ(onNad27.datum.invFlattening, 298.257223563);
    EXPECT_EQ(onNad27.datum.dx, 0.0);
    EXPECT_EQ(onNad27.radius, GeoPoint().radius);
}

// The exact three-parameter shift (geodetic -> geocentric, shift, -> geodetic) is the
// independent oracle. Standard Molodensky is its first-order form and drops the height the
// shift creates; across the catalogue, between 60 S and 60 N, it stays within half a metre.
TEST(ConvertDatum, AgreesWithTheGeocentricShift)
{
    std::mt19937_64 random(97);
    std::uniform_int_distribution<std::size_t> row(0, DatumCount - 1);
    const GeographicLib::Geocentric wgs84(6378137.0, 1 / 298.257223563);
    for (int i = 0; i < 2000; ++i) {
        const GeoPoint p = testing::RandomPoint(random, 60);
        const DatumParams source = ParamsOf(Datums[row(random)]);
        const GeographicLib::Geocentric local(source.a, 1 / source.invFlattening);
        double x = 0, y = 0, z = 0, lat = 0, lon = 0, h = 0;
        local.Forward(p.lat, p.lon, 0, x, y, z);
        wgs84.Reverse(x + source.dx, y + source.dy, z + source.dz, lat, lon, h);
        const GeoPoint r = ConvertDatum(p, source, ParamsOf(Datums[0]));
        ASSERT_LT(MetresApart(r, Point(lat, lon)), 0.5) << p.lat << ' ' << p.lon;
    }
}

// First-order formulas do not invert exactly, but there and back stays within a metre.
TEST(ConvertDatum, ThereAndBackWithinAMetre)
{
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::size_t> row(0, DatumCount - 1);
    for (int i = 0; i < 5000; ++i) {
        const GeoPoint p = testing::RandomPoint(random, 60);
        const DatumParams a = ParamsOf(Datums[row(random)]);
        const DatumParams b = ParamsOf(Datums[row(random)]);
        const GeoPoint back = ConvertDatum(ConvertDatum(p, a, b), b, a);
        ASSERT_LT(MetresApart(p, back), 1.0) << p.lat << ' ' << p.lon;
    }
}

// At a pole the longitude term divides by N cos(phi), about zero: the input longitude stays.
TEST(ConvertDatum, PolesKeepTheirLongitude)
{
    for (const double lat : {90.0, -90.0}) {
        const GeoPoint r = ConvertDatum(Point(lat, 200), ParamsOf(Datums[1]), ParamsOf(Datums[0]));
        EXPECT_EQ(r.lon, -160) << lat;
        EXPECT_TRUE(std::isfinite(r.lat));
        EXPECT_LE(std::fabs(r.lat), 90);
    }
}

}  // namespace
}  // namespace norvane
