#include <cmath>
#include <random>

#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Rhumb.hpp>

#include "geodesy/distance.h"
#include "geodesy/projection.h"
#include "geodesy_test_support.h"

namespace norvane {
namespace {

using testing::AzimuthGap;
using testing::DegreesFromAntipode;
using testing::Point;
using testing::RandomPoint;

constexpr double R = 6366707.01896486;
const GeographicLib::Geodesic& Sphere()
{
    static const GeographicLib::Geodesic sphere(R, 0);
    return sphere;
}

// On a sphere Karney's geodesic is the great circle: an independent check of every term.
TEST(GreatCircle, AgreesWithTheGeodesicOfASphere)
{
    std::mt19937_64 random(31);
    for (int i = 0; i < 3000; ++i) {
        const GeoPoint p = RandomPoint(random, 89), q = RandomPoint(random, 89);
        if (DegreesFromAntipode(p, q) < 1) continue;
        double forward = 0, reverse = 0;
        const double d = DistanceGreatCircle(p, q, forward, reverse);
        double s12 = 0, azi1 = 0, azi2 = 0;
        Sphere().Inverse(p.lat, p.lon, q.lat, q.lon, s12, azi1, azi2);
        // acos loses digits for short arcs; a millimetre holds beyond a kilometre.
        if (s12 > 1000) {
            ASSERT_NEAR(d, s12, 1e-3) << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
        }
        ASSERT_LT(AzimuthGap(forward, azi1), 1e-7);
        // The reverse azimuth is the initial course back, i.e. the arrival course turned.
        ASSERT_LT(AzimuthGap(reverse, azi2 + 180), 1e-7);
        ASSERT_GE(forward, 0);
        ASSERT_LT(forward, 360);

        const double bearing = std::uniform_real_distribution<double>(-400, 400)(random);
        const double metres = std::uniform_real_distribution<double>(-2e7, 2e7)(random);
        const GeoPoint end = ProjectGreatCircle(p, metres, bearing);
        double lat2 = 0, lon2 = 0;
        Sphere().Direct(p.lat, p.lon, bearing, metres, lat2, lon2);
        double apart = 0;
        Sphere().Inverse(end.lat, end.lon, lat2, lon2, apart);
        ASSERT_LT(apart, 1e-3) << p.lat << ' ' << p.lon << ' ' << bearing << ' ' << metres;
    }
}

TEST(GreatCircle, ShortAndCoincidentPoints)
{
    double forward = 0, reverse = 0;
    // acos of a value rounded past 1 would be NaN; limited, these go to the flat formula.
    for (const GeoPoint& p :
         {Point(37.7749, -122.4194), Point(0, 0), Point(-89.5, 179.9), Point(51.477928, -0.001545)}) {
        const double d = DistanceGreatCircle(p, p, forward, reverse);
        EXPECT_EQ(d, 0.0) << p.lat;
        EXPECT_TRUE(std::isfinite(forward) && std::isfinite(reverse));
    }
    // Below a centimetre the flat formula measures; 1e-8 degree north is about 1.1 mm.
    const double d = DistanceGreatCircle(Point(45, 7), Point(45 + 1e-8, 7), forward, reverse);
    EXPECT_NEAR(d, R * 1e-8 * RadiansPerDegree, 1e-9);
    EXPECT_LT(AzimuthGap(forward, 0), 1e-6);
    EXPECT_NEAR(reverse, 180, 1e-6);
    // Above a centimetre acos measures, to a few millimetres at a metre.
    const double metre = DistanceGreatCircle(Point(45, 7), Point(45 + 1e-5, 7), forward, reverse);
    EXPECT_NEAR(metre, R * 1e-5 * RadiansPerDegree, 1e-2);
}

TEST(GreatCircle, ReadsOnlyTheFirstPointsRadius)
{
    double f1 = 0, r1 = 0, f2 = 0, r2 = 0;
    GeoPoint p = Point(10, 20), q = Point(-30, 40);
    const double d = DistanceGreatCircle(p, q, f1, r1);
    q.radius = 1;
    EXPECT_EQ(DistanceGreatCircle(p, q, f2, r2), d);
    p.radius = 2 * R;
    EXPECT_DOUBLE_EQ(DistanceGreatCircle(p, q, f2, r2), 2 * d);
    EXPECT_EQ(f1, f2);
    EXPECT_EQ(r1, r2);
}

TEST(ProjectGreatCircle, EdgeCases)
{
    // Along the equator: latitude stays 0, longitude advances by distance / R.
    const GeoPoint east = ProjectGreatCircle(Point(0, 170), 2e6, 90);
    EXPECT_NEAR(east.lat, 0, 1e-12);
    EXPECT_NEAR(east.lon, 170 + 2e6 / R / RadiansPerDegree - 360, 1e-9);  // over the 180th meridian
    EXPECT_LT(east.lon, 0);

    // To a pole and past it: the arc sine's argument is limited, never NaN.
    for (const double metres :
         {R * 90 * RadiansPerDegree, R * 45 * RadiansPerDegree, R * 90 * RadiansPerDegree * (1 + 1e-15)}) {
        const GeoPoint pole = ProjectGreatCircle(Point(45, 10), metres, 0);
        EXPECT_TRUE(std::isfinite(pole.lat) && std::isfinite(pole.lon)) << metres;
    }
    EXPECT_NEAR(ProjectGreatCircle(Point(45, 10), R * 45 * RadiansPerDegree, 0).lat, 90, 1e-6);

    const GeoPoint start = Point(33.5, -179.75);
    for (const double bearing : {0.0, 123.0}) {
        const GeoPoint same = ProjectGreatCircle(start, 0, bearing);
        EXPECT_NEAR(same.lat, 33.5, 1e-12);
        EXPECT_NEAR(same.lon, -179.75, 1e-12);
    }
    const GeoPoint north = ProjectGreatCircle(start, 1e5, 0);
    for (const double bearing : {360.0, -360.0}) {
        const GeoPoint turned = ProjectGreatCircle(start, 1e5, bearing);
        EXPECT_NEAR(turned.lat, north.lat, 1e-9);
        EXPECT_NEAR(turned.lon, north.lon, 1e-9);
    }
}

// GeographicLib's rhumb line on the same sphere takes the short way in longitude, as ours does
// for differences below 180 degrees.
TEST(RhumbLine, AgreesWithKarneysRhumbOnASphere)
{
    const GeographicLib::Rhumb rhumb(R, 0);
    std::mt19937_64 random(53);
    for (int i = 0; i < 3000; ++i) {
        const GeoPoint p = RandomPoint(random, 85);
        GeoPoint q = RandomPoint(random, 85);
        q.lon = p.lon + std::uniform_real_distribution<double>(-179, 179)(random);
        double forward = 0, reverse = 0;
        const double d = DistanceRhumbLine(p, q, forward, reverse);
        double s12 = 0, azi12 = 0;
        rhumb.Inverse(p.lat, p.lon, q.lat, q.lon, s12, azi12);
        ASSERT_NEAR(d, s12, 1e-6 * s12 + 1e-6) << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
        ASSERT_LT(AzimuthGap(forward, azi12), 1e-7);
        ASSERT_LT(AzimuthGap(reverse, azi12 + 180), 1e-7);
        ASSERT_GE(reverse, 0);
        ASSERT_LT(reverse, 360);

        const double bearing = std::uniform_real_distribution<double>(-400, 400)(random);
        const double metres = std::uniform_real_distribution<double>(0, 3e6)(random);
        // Courses that reach a pole are tested apart; near one the longitude is ill-conditioned.
        if (std::fabs(p.lat + metres * std::cos(bearing * RadiansPerDegree) / R / RadiansPerDegree) > 89)
            continue;
        double lat2 = 0, lon2 = 0;
        rhumb.Direct(p.lat, p.lon, bearing, metres, lat2, lon2);
        const GeoPoint end = ProjectRhumbLine(p, metres, bearing);
        ASSERT_NEAR(end.lat, lat2, 1e-8);
        ASSERT_LT(AzimuthGap(end.lon, lon2), 1e-7)
            << p.lat << ' ' << p.lon << ' ' << bearing << ' ' << metres;
    }
}

TEST(RhumbLine, EastWestAndIdenticalPoints)
{
    double forward = 0, reverse = 0;
    EXPECT_EQ(DistanceRhumbLine(Point(12, 34), Point(12, 34), forward, reverse), 0.0);
    EXPECT_EQ(forward, 270);
    EXPECT_EQ(reverse, 90);

    struct Case {
        double lon1, lon2, forward, reverse, degrees;
    };
    // 179 to -179 is not the short way over the 180th meridian: 358 degrees westwards.
    const Case cases[] = {{10, 20, 90, 270, 10}, {20, 10, 270, 90, 10}, {179, -179, 270, 90, 358}};
    for (const Case& c : cases) {
        const double d = DistanceRhumbLine(Point(40, c.lon1), Point(40, c.lon2), forward, reverse);
        EXPECT_EQ(forward, c.forward) << c.lon1;
        EXPECT_EQ(reverse, c.reverse) << c.lon1;
        EXPECT_NEAR(d, R * std::cos(40 * RadiansPerDegree) * c.degrees * RadiansPerDegree, 1e-6) << c.lon1;
    }
}

// The Mercator latitude of the south pole has no finite value (the ratio of tangents turns
// negative); the course there is the meridian, as it is towards the north pole.
TEST(RhumbLine, ToAndFromThePoles)
{
    double forward = 0, reverse = 0;
    for (const double lat : {90.0, -90.0}) {
        const double d = DistanceRhumbLine(Point(10, 20), Point(lat, 20), forward, reverse);
        EXPECT_NEAR(d, R * std::fabs(lat - 10) * RadiansPerDegree, 1e-6) << lat;
        EXPECT_EQ(forward, lat > 0 ? 0 : 180) << lat;
        EXPECT_EQ(reverse, lat > 0 ? 180 : 0) << lat;
        const double back = DistanceRhumbLine(Point(lat, 20), Point(10, 20), forward, reverse);
        EXPECT_NEAR(back, d, 1e-6) << lat;
        EXPECT_NEAR(forward, lat > 0 ? 180 : 0, 1e-12) << lat;
    }
    // From the south pole with a longitude change: finite, along the meridian's length.
    const double d = DistanceRhumbLine(Point(-90, 0), Point(-60, 50), forward, reverse);
    EXPECT_NEAR(d, R * 30 * RadiansPerDegree, 1e-6);
}

TEST(ProjectRhumbLine, EdgeCases)
{
    // East-west: stays on the start parallel.
    for (const double bearing : {90.0, 270.0, -90.0}) {
        const GeoPoint end = ProjectRhumbLine(Point(60, 0), 1e5, bearing);
        EXPECT_NEAR(end.lat, 60, 1e-9) << bearing;
        EXPECT_NEAR(std::fabs(end.lon), 1e5 / R / std::cos(60 * RadiansPerDegree) / RadiansPerDegree, 1e-9)
            << bearing;
    }
    const GeoPoint same = ProjectRhumbLine(Point(-12.5, 180), 0, 45);
    EXPECT_NEAR(same.lat, -12.5, 1e-12);
    EXPECT_EQ(same.lon, -180);

    // Over a pole (and exactly onto the south pole): the pole, with the start longitude.
    struct Case {
        double lat, lon, metres, bearing, endLat;
    };
    // clang-format off
    const Case cases[] = {
        {80, 25, R * 20 * RadiansPerDegree, 10, 90},
        {80, 200, R * 20 * RadiansPerDegree, 0, 90},
        {-80, -25, R * 30 * RadiansPerDegree, 200, -90},
        {0, 33, R * 90 * RadiansPerDegree, 180, -90},
        {0, 33, R * 100 * RadiansPerDegree, 170, -90},
        {0, 33, R * 300 * RadiansPerDegree, 10, 90},  // so far past the pole that the Mercator term is finite again
    };
    // clang-format on
    for (const Case& c : cases) {
        const GeoPoint end = ProjectRhumbLine(Point(c.lat, c.lon), c.metres, c.bearing);
        EXPECT_EQ(end.lat, c.endLat) << c.lat << ' ' << c.bearing;
        EXPECT_EQ(end.lon, NormalizeLongitude(c.lon)) << c.lat << ' ' << c.bearing;
    }

    const GeoPoint north = ProjectRhumbLine(Point(10, 20), 1e5, 30);
    for (const double bearing : {390.0, -330.0}) {
        const GeoPoint turned = ProjectRhumbLine(Point(10, 20), 1e5, bearing);
        EXPECT_NEAR(turned.lat, north.lat, 1e-9);
        EXPECT_NEAR(turned.lon, north.lon, 1e-9);
    }
    // The result carries the default datum and radius.
    GeoPoint odd = Point(1, 2);
    odd.radius = 1000;
    odd.datum.a = 1;
    const GeoPoint end = ProjectRhumbLine(odd, 10, 0);
    EXPECT_EQ(end.radius, GeoPoint().radius);
    EXPECT_EQ(end.datum.a, GeoPoint().datum.a);
}

TEST(GeodesicMethod, EveryValueSelectsAMethod)
{
    double f = 0, r = 0, f2 = 0, r2 = 0;
    const GeoPoint p = Point(1, 2), q = Point(3, 4);
    EXPECT_EQ(Distance(RhumbLine, p, q, f, r), DistanceRhumbLine(p, q, f2, r2));
    EXPECT_EQ(Distance(GreatCircle, p, q, f, r), DistanceGreatCircle(p, q, f2, r2));
    EXPECT_EQ(Distance(Vincenty, p, q, f, r), DistanceVincenty(p, q, f2, r2));
    EXPECT_EQ(Project(GreatCircle, p, 1e5, 10).lat, ProjectGreatCircle(p, 1e5, 10).lat);
    EXPECT_EQ(Project(RhumbLine, p, 1e5, 10).lat, ProjectRhumbLine(p, 1e5, 10).lat);
    EXPECT_EQ(Project(Vincenty, p, 1e5, 10).lat, ProjectVincenty(p, 1e5, 10).lat);
    for (const int other : {-1, 3, 7, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(Distance(static_cast<GeodesicMethod>(other), p, q, f, r), DistanceVincenty(p, q, f2, r2));
        EXPECT_EQ(Project(static_cast<GeodesicMethod>(other), p, 1e5, 10).lat,
                  ProjectVincenty(p, 1e5, 10).lat);
    }
}

}  // namespace
}  // namespace norvane
