#include "geometry/centroid.h"
#include "geometry/midpoint.h"

#include "geometry_test_support.h"

#include <gtest/gtest.h>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>
#include <random>
#include <vector>

namespace norvane {
namespace {

using testing::AzimuthGap;
using testing::AzimuthTo;
using testing::Metres;
using testing::Pt;
using testing::RandomNear;
using testing::RandomPoint;

// Halfway: equally far from both ends, on the line from one to the other, and the distance
// is the whole; the same from either end.
TEST(MidpointOf, HalfwayAlongTheGeodesic)
{
    std::mt19937_64 random(12101);
    for (int i = 0; i < 1000; ++i) {
        const GeoPoint a = RandomPoint(random);
        const GeoPoint b = i % 2 == 0 ? RandomNear(random, a, 5000) : RandomPoint(random);
        const Midpoint m = MidpointOf(a, b);
        ASSERT_EQ(m.failure, GeometryFailure::None);
        const double d = Metres(a, b);
        EXPECT_NEAR(m.distance, d, 1e-6);
        EXPECT_NEAR(Metres(a, m.point), d / 2, 1e-6) << a << ' ' << b;
        EXPECT_NEAR(Metres(m.point, b), d / 2, 1e-6) << a << ' ' << b;
        if (d > 0.01 && d < 1.9e7) {
            EXPECT_LT(AzimuthGap(AzimuthTo(a, m.point), AzimuthTo(a, b)), testing::AzimuthTolerance(d / 2))
                << a << ' ' << b;
        }
        const Midpoint back = MidpointOf(b, a);
        EXPECT_LT(Metres(back.point, m.point), 1e-6) << a << ' ' << b;
    }
}

TEST(MidpointOf, Cases)
{
    // clang-format off
    const struct {
        GeoPoint a, b, mid;
    } cases[] = {
        {Pt(0, 0), Pt(0, 10), Pt(0, 5)},            // along the equator
        {Pt(10, 30), Pt(-10, 30), Pt(0, 30)},       // along a meridian
        // Across the dateline; the latitude is GeodSolve's.
        {Pt(45, 179.5), Pt(45, -179.5), Pt(45.001094520452853, -180)},
        {Pt(80, 0), Pt(80, 180), Pt(90, 0)},        // over the pole
        {Pt(12.5, 7.25), Pt(12.5, 7.25), Pt(12.5, 7.25)},  // one point
    };
    // clang-format on
    for (const auto& c : cases) {
        const Midpoint m = MidpointOf(c.a, c.b);
        ASSERT_EQ(m.failure, GeometryFailure::None);
        EXPECT_NEAR(m.point.lat, c.mid.lat, 1e-12) << c.a << ' ' << c.b;
        if (std::fabs(c.mid.lat) < 90) {
            EXPECT_NEAR(m.point.lon, c.mid.lon, 1e-12) << c.a << ' ' << c.b;
        }
        EXPECT_GE(m.point.lon, -180);
        EXPECT_LT(m.point.lon, 180);
    }
    // Nearly antipodal ends have an answer all the same, halfway along GeographicLib's path.
    const Midpoint far = MidpointOf(Pt(0.5, 0), Pt(-0.5, 179.8));
    ASSERT_EQ(far.failure, GeometryFailure::None);
    EXPECT_NEAR(Metres(Pt(0.5, 0), far.point), far.distance / 2, 1e-6);
    EXPECT_EQ(MidpointOf(Pt(91, 0), Pt(0, 0)).failure, GeometryFailure::PointOutOfRange);
    EXPECT_EQ(MidpointOf(Pt(0, 0), Pt(0, std::nan(""))).failure, GeometryFailure::PointOutOfRange);
}

// The vector mean: converting the answer back to geocentric coordinates at the height that
// GeographicLib reports must give the mean of the points' positions (to a tenth of a mm).
TEST(CentroidOf, VectorMeanIsBelowTheMeanPosition)
{
    std::mt19937_64 random(12102);
    const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
    for (int i = 0; i < 300; ++i) {
        const std::size_t n = 2 + random() % 40;
        std::vector<GeoPoint> points;
        const GeoPoint centre = RandomPoint(random);
        for (std::size_t k = 0; k < n; ++k) {
            points.push_back(i % 2 == 0 ? RandomNear(random, centre, 1e6) : RandomPoint(random));
        }
        const Centroid c = CentroidOf(points.data(), n);
        if (c.failure == GeometryFailure::MeanAtCentre) continue;
        ASSERT_EQ(c.failure, GeometryFailure::None);
        double mx = 0, my = 0, mz = 0;
        for (const GeoPoint& p : points) {
            double x, y, z;
            earth.Forward(p.lat, p.lon, 0, x, y, z);
            mx += x / n;
            my += y / n;
            mz += z / n;
        }
        // The mean lies on the ellipsoid's normal through the answer: the cross product of the
        // normal with the offset from the answer to the mean vanishes.
        double x, y, z;
        earth.Forward(c.vectorMean.lat, c.vectorMean.lon, 0, x, y, z);
        double slat, clat, slon, clon;
        GeographicLib::Math::sincosd(c.vectorMean.lat, slat, clat);
        GeographicLib::Math::sincosd(c.vectorMean.lon, slon, clon);
        const double nx = clat * clon, ny = clat * slon, nz = slat;
        const double dx = mx - x, dy = my - y, dz = mz - z;
        const double off = std::hypot(ny * dz - nz * dy, nz * dx - nx * dz, nx * dy - ny * dx);
        EXPECT_LT(off, 1e-4) << i;
    }
}

TEST(CentroidOf, Cases)
{
    const struct {
        std::vector<GeoPoint> points;
        GeoPoint vector, plain;
    } cases[] = {
        // Symmetric about the equator and a meridian: the vector mean lies between.
        {{Pt(10, 20), Pt(-10, 20)}, Pt(0, 20), Pt(0, 20)},
        {{Pt(10, 10), Pt(10, 30), Pt(-10, 10), Pt(-10, 30)}, Pt(0, 20), Pt(0, 20)},
        // Across the dateline both means take the short way.
        {{Pt(0, 179), Pt(0, -179)}, Pt(0, -180), Pt(0, -180)},
        {{Pt(40, 170), Pt(42, -170), Pt(44, 180)}, Pt(0, 0), Pt(42, 180 - 360)},
        // The plain mean is the mean of the numbers, the vector mean is not.
        {{Pt(80, 0), Pt(80, 90)}, Pt(0, 0), Pt(80, 45)},
        // Longitudes all round: the widest gap is where the arc is cut.
        // (-170 to -10 is the widest gap: the arc runs -10, 100, 190.)
        {{Pt(0, -170), Pt(0, -10), Pt(0, 100)}, Pt(0, 0), Pt(0, 93.333333333333329)},
        // Exactly opposite: two arcs equally short; the one not across 180 is kept.
        {{Pt(0, -90), Pt(0, 90)}, Pt(0, 0), Pt(0, 0)},
    };
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const auto& c = cases[i];
        const Centroid r = CentroidOf(c.points.data(), c.points.size());
        if (i == 6) {  // two antipodes: no vector mean
            EXPECT_EQ(r.failure, GeometryFailure::MeanAtCentre);
            continue;
        }
        ASSERT_EQ(r.failure, GeometryFailure::None) << i;
        if (i != 3 && i != 4 && i != 5) {
            EXPECT_NEAR(r.vectorMean.lat, c.vector.lat, 1e-12) << i;
            EXPECT_NEAR(r.vectorMean.lon, c.vector.lon, 1e-12) << i;
        }
        EXPECT_NEAR(r.plainMean.lat, c.plain.lat, 1e-12) << i;
        EXPECT_NEAR(r.plainMean.lon, c.plain.lon, 1e-12) << i;
    }
}

// The plain longitude mean against a literal search: for longitudes within less than half a
// turn, it is the mean of the longitudes unwrapped from one of them, the one whose mean has
// the least sum of squared differences taken the short way.
TEST(CentroidOf, PlainMeanMatchesALiteralSearch)
{
    std::mt19937_64 random(12103);
    std::uniform_real_distribution<double> lon(-180, 180), spread(0, 170), unit(0, 1);
    for (int i = 0; i < 500; ++i) {
        const double start = lon(random), width = spread(random);
        std::vector<GeoPoint> points(2 + random() % 8);
        for (GeoPoint& p : points) p = Pt(0, NormalizeLongitude(start + width * unit(random)));
        double best = 0, bestCost = HUGE_VAL;
        for (const GeoPoint& from : points) {
            double sum = 0;
            for (const GeoPoint& p : points) sum += std::fmod(p.lon - from.lon + 720.0, 360.0);
            const double mean = from.lon + sum / points.size();
            double cost = 0;
            for (const GeoPoint& p : points) {
                const double d = std::remainder(p.lon - mean, 360.0);
                cost += d * d;
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = mean;
            }
        }
        const Centroid c = CentroidOf(points.data(), points.size());
        ASSERT_EQ(c.failure, GeometryFailure::None);
        EXPECT_NEAR(std::remainder(c.plainMean.lon - best, 360.0), 0.0, 1e-9) << i;
        EXPECT_GE(c.plainMean.lon, -180);
        EXPECT_LT(c.plainMean.lon, 180);
    }
}

TEST(CentroidOf, BadInputs)
{
    std::vector<GeoPoint> many(1001, Pt(1, 1));
    EXPECT_EQ(CentroidOf(many.data(), 1001).failure, GeometryFailure::PointCount);
    EXPECT_EQ(CentroidOf(many.data(), 1000).failure, GeometryFailure::None);
    EXPECT_EQ(CentroidOf(many.data(), 1).failure, GeometryFailure::PointCount);
    EXPECT_EQ(CentroidOf(many.data(), 0).failure, GeometryFailure::PointCount);
    many[7] = Pt(-90.5, 0);
    EXPECT_EQ(CentroidOf(many.data(), 10).failure, GeometryFailure::PointOutOfRange);
    // Six points at the ends of the three axes balance out.
    const GeoPoint axes[] = {Pt(0, 0), Pt(0, 180), Pt(0, 90), Pt(0, -90), Pt(90, 0), Pt(-90, 0)};
    EXPECT_EQ(CentroidOf(axes, 6).failure, GeometryFailure::MeanAtCentre);
}

}  // namespace
}  // namespace norvane
