#include <cmath>
#include <random>

#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include "geodesy/datum_catalogue.h"
#include "geodesy/distance.h"
#include "geodesy/geodesic_solvers.h"
#include "geodesy/projection.h"
#include "geodesy_test_support.h"

namespace norvane {
namespace {

using testing::AzimuthGap;
using testing::DegreesFromAntipode;
using testing::MetresApart;
using testing::Point;
using testing::RandomPoint;
using testing::Wgs84Oracle;

struct Oracle {
    double distance, forward, reverse;
};

Oracle Karney(const GeographicLib::Geodesic& geodesic, const GeoPoint& p, const GeoPoint& q)
{
    double s12 = 0, azi1 = 0, azi2 = 0;
    geodesic.Inverse(p.lat, p.lon, q.lat, q.lon, s12, azi1, azi2);
    return {s12, azi1, azi2 + 180};
}

// Vincenty's formula as written agrees with Karney's to 0.08 mm and 3e-8 degree away from the
// antipode; a wrong sign or a misplaced factor in any term shows up far above that.
TEST(DistanceVincenty, AgreesWithKarneyOnRandomPairs)
{
    std::mt19937_64 random(20261215);
    int compared = 0;
    for (int i = 0; i < 5000; ++i) {
        const GeoPoint p = RandomPoint(random), q = RandomPoint(random);
        if (DegreesFromAntipode(p, q) < 1) continue;
        ++compared;
        double forward = 0, reverse = 0;
        const double s = DistanceVincenty(p, q, forward, reverse);
        const Oracle k = Karney(Wgs84Oracle(), p, q);
        ASSERT_NEAR(s, k.distance, 1e-4) << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
        ASSERT_LT(AzimuthGap(forward, k.forward), 1e-7)
            << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
        ASSERT_LT(AzimuthGap(reverse, k.reverse), 1e-7)
            << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
        ASSERT_GE(forward, 0);
        ASSERT_LT(forward, 360);
        ASSERT_GE(reverse, 0);
        ASSERT_LT(reverse, 360);
        // These answers are Vincenty's own, not the fallback's.
        ASSERT_TRUE(detail::VincentyInverse(p, q).settled);
    }
    EXPECT_GT(compared, 4900);
}

// Lines along the equator divide 0 by 0 without the guard; near the antipode the iteration
// crawls or cycles for ever without the cap. Each returns, finite and equal to Karney's.
TEST(DistanceVincenty, EquatorialAndAntipodalLinesReturnKarneysAnswer)
{
    struct Case {
        double lat1, lon1, lat2, lon2;
        bool settlesByItself;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 0, 90, true},        // along the equator, guarded
        {0, 0, 0, 179, true},       // still the equator, guarded
        {0, -10, 0, 170.5, false},  // 179.5 apart: the geodesic leaves the equator; Vincenty
        {0, 0, 0, 179.5, false},    // cycles there, and the cap ends it
        {0, 0, 0, 180, false},      // exact antipodes on the equator
        {10, 20, -10, -160, false}, // exact antipodes
        {0.5, 0, -0.4, 179.6, false},
        {30, 0, -29.9, 179.9, false},
        {-45, 100, 44.8, -80.3, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const GeoPoint p = Point(c.lat1, c.lon1), q = Point(c.lat2, c.lon2);
        const detail::InverseSolution own = detail::VincentyInverse(p, q);
        EXPECT_LE(own.passes, detail::VincentyPassCap);
        EXPECT_EQ(own.settled, c.settlesByItself)
            << c.lat1 << ' ' << c.lon1 << ' ' << c.lat2 << ' ' << c.lon2;

        double forward = 0, reverse = 0;
        const double s = DistanceVincenty(p, q, forward, reverse);
        ASSERT_TRUE(std::isfinite(s) && std::isfinite(forward) && std::isfinite(reverse));
        const Oracle k = Karney(Wgs84Oracle(), p, q);
        EXPECT_NEAR(s, k.distance, 1e-3) << c.lat1 << ' ' << c.lon1 << ' ' << c.lat2 << ' ' << c.lon2;
        EXPECT_GE(forward, 0);
        EXPECT_LT(forward, 360);
        EXPECT_GE(reverse, 0);
        EXPECT_LT(reverse, 360);
    }
}

// Where only the fallback answers, it answers on the first point's ellipsoid.
TEST(DistanceVincenty, FallbackUsesTheFirstPointsEllipsoid)
{
    GeoPoint p = Point(0.2, 0);
    p.datum = ParamsOf(Datums[1]);  // Clarke 1866
    const GeoPoint q = Point(-0.1, 179.8);
    ASSERT_FALSE(detail::VincentyInverse(p, q).settled);
    double forward = 0, reverse = 0;
    const double s = DistanceVincenty(p, q, forward, reverse);
    const GeographicLib::Geodesic clarke(p.datum.a, 1 / p.datum.invFlattening);
    const Oracle k = Karney(clarke, p, q);
    EXPECT_NEAR(s, k.distance, 1e-6);
    EXPECT_LT(AzimuthGap(forward, k.forward), 1e-9);
    EXPECT_LT(AzimuthGap(reverse, k.reverse), 1e-9);
    EXPECT_GT(std::fabs(s - MetresApart(p, q)), 10.0);  // the ellipsoid matters
}

TEST(DistanceVincenty, SpecialPoints)
{
    double forward = -1, reverse = -1;
    EXPECT_EQ(DistanceVincenty(Point(47.5, 8.25), Point(47.5, 8.25), forward, reverse), 0.0);
    EXPECT_EQ(forward, 0.0);
    EXPECT_EQ(reverse, 0.0);

    // Due south: 180 forward, 0 back.
    const double s = DistanceVincenty(Point(50, 10), Point(40, 10), forward, reverse);
    EXPECT_NEAR(s, MetresApart(Point(50, 10), Point(40, 10)), 1e-4);
    EXPECT_NEAR(forward, 180, 1e-9);
    EXPECT_LT(AzimuthGap(reverse, 0), 1e-9);

    // At the poles the reduced latitude is the latitude; no tangent of 90 degrees is taken.
    const GeoPoint poles[][2] = {{Point(90, 0), Point(40, 30)},
                                 {Point(-90, 50), Point(10, -120)},
                                 {Point(20, 5), Point(90, 77)},
                                 {Point(90, 0), Point(-90, 0)}};
    for (const auto& pair : poles) {
        const double d = DistanceVincenty(pair[0], pair[1], forward, reverse);
        const Oracle k = Karney(Wgs84Oracle(), pair[0], pair[1]);
        EXPECT_NEAR(d, k.distance, 1e-4) << pair[0].lat << ' ' << pair[1].lat;
        // Azimuths at a pole follow the meridian of the given longitude in both solvers; from
        // pole to pole every meridian is a shortest line, so there they are not compared.
        if (std::fabs(pair[0].lat) == 90 && std::fabs(pair[1].lat) == 90) continue;
        EXPECT_LT(AzimuthGap(forward, k.forward), 1e-7) << pair[0].lat << ' ' << pair[1].lat;
        EXPECT_LT(AzimuthGap(reverse, k.reverse), 1e-7) << pair[0].lat << ' ' << pair[1].lat;
    }

    // Only the first point's ellipsoid counts.
    GeoPoint other = Point(40, 10);
    other.datum = ParamsOf(Datums[3]);
    other.radius = 1;
    double f2 = 0, r2 = 0;
    EXPECT_EQ(DistanceVincenty(Point(50, 10), other, f2, r2), s);
}

// The parser lets latitudes beyond 90 through; Vincenty reads them as reduced latitudes past
// the pole. Where the iteration settles, the fallback must give the same line, so that
// switching solvers near the antipode changes nothing but the digits the iteration lost.
TEST(DistanceVincenty, FallbackReadsLatitudesBeyondThePoleAsVincentyDoes)
{
    const GeoPoint pairs[][2] = {{Point(95, 10), Point(30, 40)},
                                 {Point(20, 0), Point(-100, 60)},
                                 {Point(135, -20), Point(-170, 100)},
                                 {Point(300, 10), Point(45, 45)}};
    for (const auto& pair : pairs) {
        const detail::InverseSolution own = detail::VincentyInverse(pair[0], pair[1]);
        ASSERT_TRUE(own.settled) << pair[0].lat << ' ' << pair[1].lat;
        const detail::InverseSolution karney = detail::KarneyInverse(pair[0], pair[1]);
        EXPECT_NEAR(own.distance, karney.distance, 1e-4) << pair[0].lat << ' ' << pair[1].lat;
        EXPECT_LT(AzimuthGap(own.forwardAzimuth, karney.forwardAzimuth), 1e-7)
            << pair[0].lat << ' ' << pair[1].lat;
        EXPECT_LT(AzimuthGap(own.reverseAzimuth, karney.reverseAzimuth), 1e-7)
            << pair[0].lat << ' ' << pair[1].lat;
    }
    double forward = 0, reverse = 0;
    const double s = DistanceVincenty(Point(100, 0), Point(-80, 0.3), forward, reverse);
    EXPECT_TRUE(std::isfinite(s) && std::isfinite(forward) && std::isfinite(reverse));
}

// The direct formula lands where the inverse measured, to a millimetre (the method's own
// claim), and agrees with Karney's direct solution.
TEST(ProjectVincenty, LandsWhereTheInverseMeasured)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 3000; ++i) {
        const GeoPoint p = RandomPoint(random), q = RandomPoint(random);
        if (DegreesFromAntipode(p, q) < 5) continue;
        double forward = 0, reverse = 0;
        const double s = DistanceVincenty(p, q, forward, reverse);
        const GeoPoint end = ProjectVincenty(p, s, forward);
        ASSERT_LT(MetresApart(end, q), 1e-3) << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
    }
    for (int i = 0; i < 2000; ++i) {
        const GeoPoint p = RandomPoint(random);
        const double bearing = std::uniform_real_distribution<double>(-720, 720)(random);
        const double metres = std::uniform_real_distribution<double>(-1.9e7, 1.9e7)(random);
        const GeoPoint end = ProjectVincenty(p, metres, bearing);
        double lat2 = 0, lon2 = 0;
        Wgs84Oracle().Direct(p.lat, p.lon, bearing, metres, lat2, lon2);
        ASSERT_LT(MetresApart(end, Point(lat2, lon2)), 1e-3)
            << p.lat << ' ' << p.lon << ' ' << bearing << ' ' << metres;
        ASSERT_GE(end.lon, -180);
        ASSERT_LT(end.lon, 180);
    }
}

// From a pole the reduced latitude is the latitude, as in the inverse method; without that
// rule a start at exactly 90 is taken for the opposite pole.
TEST(ProjectVincenty, StartsAtThePoleItIsGiven)
{
    for (const double lat : {90.0, -90.0}) {
        for (const double bearing : {0.0, 45.0, 180.0, 270.0}) {
            const GeoPoint end = ProjectVincenty(Point(lat, 30), 1e6, bearing);
            double lat2 = 0, lon2 = 0;
            Wgs84Oracle().Direct(lat, 30, bearing, 1e6, lat2, lon2);
            EXPECT_LT(MetresApart(end, Point(lat2, lon2)), 1e-3) << lat << ' ' << bearing;
        }
    }
}

TEST(ProjectVincenty, DegenerateInputs)
{
    // Distance 0: the start point, longitude normalised.
    GeoPoint start = Point(47.25, 190);
    start.datum = ParamsOf(Datums[1]);
    start.radius = 1000;
    const GeoPoint same = ProjectVincenty(start, 0, 33);
    EXPECT_NEAR(same.lat, 47.25, 1e-12);
    EXPECT_NEAR(same.lon, -170, 1e-12);
    // The result carries the defaults, whatever the start carried.
    const GeoPoint defaults;
    EXPECT_EQ(same.datum.a, defaults.datum.a);
    EXPECT_EQ(same.datum.invFlattening, defaults.datum.invFlattening);
    EXPECT_EQ(same.radius, defaults.radius);

    // Bearings of +-360 are bearing 0.
    const GeoPoint north = ProjectVincenty(Point(10, 20), 5e5, 0);
    for (const double bearing : {360.0, -360.0}) {
        const GeoPoint turned = ProjectVincenty(Point(10, 20), 5e5, bearing);
        EXPECT_NEAR(turned.lat, north.lat, 1e-9);
        EXPECT_NEAR(turned.lon, north.lon, 1e-9);
    }
    // A negative distance goes backwards.
    const GeoPoint back = ProjectVincenty(Point(10, 20), -5e5, 180);
    EXPECT_LT(MetresApart(back, north), 1e-3);

    // Far beyond one turn the last bit of sigma can flicker; the cap ends the loop.
    for (const double metres : {1e12, 3.3e15, 1e300}) {
        const GeoPoint far = ProjectVincenty(Point(12, 34), metres, 56);
        EXPECT_TRUE(std::isfinite(far.lat) && std::isfinite(far.lon)) << metres;
    }
}

}  // namespace
}  // namespace norvane
