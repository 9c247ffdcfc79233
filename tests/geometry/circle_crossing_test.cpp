#include "geometry/circle_crossing.h"
#include "geometry/line_circle.h"

#include "geometry_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace norvane {
namespace {

using testing::Along;
using testing::AzimuthGap;
using testing::AzimuthTo;
using testing::Metres;
using testing::Pt;
using testing::RandomAzimuth;
using testing::RandomNear;
using testing::RandomPoint;

// A point of the line: the exact solver travelling the signed distance arrives at it, and the
// azimuth from the start to it is the line's (or its reverse, behind the start).
void ExpectOnLine(const GeoPoint& start, double azimuth, double distance, const GeoPoint& x)
{
    EXPECT_LT(Metres(Along(start, azimuth, distance), x), 1e-5) << start << ' ' << distance;
    if (std::fabs(distance) > 0.01 && std::fabs(distance) < 1.5e7) {
        const double expected = distance > 0 ? azimuth : azimuth + 180.0;
        EXPECT_LT(AzimuthGap(AzimuthTo(start, x), expected), testing::AzimuthTolerance(distance))
            << start << ' ' << distance;
    }
}

TEST(CrossingsOfLineAndCircle, OnTheLineAndAtTheRadius)
{
    std::mt19937_64 random(12301);
    std::uniform_real_distribution<double> unit(0, 1);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 2000; ++i) {
        const GeoPoint a = RandomPoint(random);
        const bool local = i % 2 == 0;
        const GeoPoint c = local ? RandomNear(random, a, 3000) : RandomPoint(random);
        const double r = local ? 3000 * unit(random) : 1e7 * unit(random);
        const double alpha = RandomAzimuth(random);
        const LineCircleCrossings x = CrossingsOfLineAndCircle(a, alpha, c, r);
        ASSERT_EQ(x.failure, GeometryFailure::None) << a << ' ' << alpha << ' ' << c << ' ' << r;
        ++counts[x.count];
        for (int k = 0; k < x.count; ++k) {
            EXPECT_NEAR(Metres(c, x.points[k]), r, 1e-4) << a << ' ' << alpha << ' ' << c << ' ' << r;
            ExpectOnLine(a, alpha, x.distances[k], x.points[k]);
        }
        if (x.count == 2) {
            EXPECT_LE(std::fabs(x.distances[0]), std::fabs(x.distances[1]));
            EXPECT_GT(Metres(x.points[0], x.points[1]), 1e-4);
        }
        if (x.count == 0 && local) {
            // Missing: no point of the line near the start comes within the radius.
            for (double s = -6000; s <= 6000; s += 250) {
                EXPECT_GT(Metres(c, Along(a, alpha, s)), r - 1e-4);
            }
        }
    }
    EXPECT_GT(counts[0], 300);
    EXPECT_GT(counts[2], 300);
}

// A line that touches the circle, or misses or cuts it by less than the tolerance, touches it
// at one point; a millimetre further in, two points close together.
TEST(CrossingsOfLineAndCircle, TangentLines)
{
    const GeoPoint a = Pt(48.2, 16.37);
    for (const double alpha : {0.0, 37.5, 90.0, 200.0}) {
        // The centre 500 m to the right of the line's point 2 km ahead.
        double lat, lon, azimuthThere;
        testing::Exact().Direct(a.lat, a.lon, alpha, 2000, lat, lon, azimuthThere);
        const GeoPoint c = Along(Pt(lat, lon), azimuthThere + 90, 500);
        for (const double offset : {-5e-5, 0.0, 5e-5}) {
            const LineCircleCrossings x = CrossingsOfLineAndCircle(a, alpha, c, 500 + offset);
            ASSERT_EQ(x.failure, GeometryFailure::None);
            ASSERT_EQ(x.count, 1) << alpha << ' ' << offset;
            EXPECT_NEAR(x.distances[0], 2000, 1e-3);
            EXPECT_NEAR(Metres(c, x.points[0]), 500 + offset, 1e-4);
            ExpectOnLine(a, alpha, x.distances[0], x.points[0]);
        }
        EXPECT_EQ(CrossingsOfLineAndCircle(a, alpha, c, 499.999).count, 0);
        const LineCircleCrossings two = CrossingsOfLineAndCircle(a, alpha, c, 500.001);
        ASSERT_EQ(two.count, 2);
        EXPECT_NEAR(two.distances[0], 2000 - 1.0, 0.01);  // sqrt(2 * 500 * 0.001) = 1 m either side
        EXPECT_NEAR(two.distances[1], 2000 + 1.0, 0.01);
    }
}

TEST(CrossingsOfLineAndCircle, Cases)
{
    // The centre on the line: the crossings lie the radius either way from it.
    const GeoPoint a = Pt(-33.86, 151.21);
    const GeoPoint c = Along(a, 60, 1000);
    const LineCircleCrossings through = CrossingsOfLineAndCircle(a, 60, c, 250);
    ASSERT_EQ(through.count, 2);
    EXPECT_NEAR(through.distances[0], 750, 1e-6);
    EXPECT_NEAR(through.distances[1], 1250, 1e-6);
    // Behind the start: negative distances, nearest first.
    const LineCircleCrossings behind = CrossingsOfLineAndCircle(a, 240, c, 250);
    ASSERT_EQ(behind.count, 2);
    EXPECT_NEAR(behind.distances[0], -750, 1e-6);
    EXPECT_NEAR(behind.distances[1], -1250, 1e-6);
    // The start inside the circle: one crossing ahead, one behind.
    const LineCircleCrossings inside = CrossingsOfLineAndCircle(a, 0, c, 5000);
    ASSERT_EQ(inside.count, 2);
    EXPECT_LT(inside.distances[0] * inside.distances[1], 0);
    // A circle of radius 0 is its centre: met only by a line through it.
    EXPECT_EQ(CrossingsOfLineAndCircle(a, 60, c, 0).count, 1);
    EXPECT_EQ(CrossingsOfLineAndCircle(a, 61, c, 0).count, 0);
    // Round a pole, across the dateline, and a circle a quarter of the earth wide.
    const struct {
        GeoPoint a;
        double alpha;
        GeoPoint c;
        double r;
    } cases[] = {
        {Pt(89.9, 0), 45, Pt(90, 0), 20000},
        {Pt(-89.99, 100), 170, Pt(-90, 0), 500},
        {Pt(10, 179.99), 90, Pt(10.001, -179.99), 300},
        {Pt(0, 0), 45, Pt(0, 90), 1e7},
        {Pt(0, 0), 10, Pt(-0.3, 179.8), 5e5},  // a centre nearly antipodal to the start
    };
    for (const auto& k : cases) {
        const LineCircleCrossings x = CrossingsOfLineAndCircle(k.a, k.alpha, k.c, k.r);
        ASSERT_EQ(x.failure, GeometryFailure::None) << k.a;
        ASSERT_EQ(x.count, 2) << k.a;
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(Metres(k.c, x.points[i]), k.r, 1e-4) << k.a;
            ExpectOnLine(k.a, k.alpha, x.distances[i], x.points[i]);
        }
    }
}

TEST(CrossingsOfLineAndCircle, BadInputs)
{
    const GeoPoint a = Pt(1, 2), c = Pt(1.01, 2);
    EXPECT_EQ(CrossingsOfLineAndCircle(a, 0, c, -1).failure, GeometryFailure::RadiusOutOfRange);
    EXPECT_EQ(CrossingsOfLineAndCircle(a, 0, c, 1.00001e7).failure, GeometryFailure::RadiusOutOfRange);
    EXPECT_EQ(CrossingsOfLineAndCircle(a, 0, c, std::nan("")).failure, GeometryFailure::RadiusOutOfRange);
    EXPECT_EQ(CrossingsOfLineAndCircle(a, INFINITY, c, 5).failure, GeometryFailure::AngleOutOfRange);
    EXPECT_EQ(CrossingsOfLineAndCircle(Pt(-91, 0), 0, c, 5).failure, GeometryFailure::PointOutOfRange);
}

// The exact solver's distances from both centres are the radii.
void ExpectOnBoth(const GeoPoint& c1, double r1, const GeoPoint& c2, double r2, const GeoPoint& x)
{
    EXPECT_NEAR(Metres(c1, x), r1, 1e-4) << c1 << ' ' << r1 << ' ' << c2 << ' ' << r2;
    EXPECT_NEAR(Metres(c2, x), r2, 1e-4) << c1 << ' ' << r1 << ' ' << c2 << ' ' << r2;
}

TEST(CrossingsOfCircles, OnBothCirclesAndSymmetric)
{
    std::mt19937_64 random(12302);
    std::uniform_real_distribution<double> unit(0, 1);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 2000; ++i) {
        const bool local = i % 2 == 0;
        const GeoPoint c1 = RandomPoint(random);
        const GeoPoint c2 = local ? RandomNear(random, c1, 3000) : RandomPoint(random);
        const double r1 = local ? 3000 * unit(random) : 1e7 * unit(random);
        const double r2 = local ? 3000 * unit(random) : 1e7 * unit(random);
        const CircleCrossings x = CrossingsOfCircles(c1, r1, c2, r2);
        ASSERT_EQ(x.failure, GeometryFailure::None) << c1 << ' ' << r1 << ' ' << c2 << ' ' << r2;
        ++counts[x.count];
        for (int k = 0; k < x.count; ++k) ExpectOnBoth(c1, r1, c2, r2, x.points[k]);
        if (x.count == 2) {
            EXPECT_GE(x.points[0].lat, x.points[1].lat);
        }
        // The other order gives the same points, in the same order.
        const CircleCrossings swapped = CrossingsOfCircles(c2, r2, c1, r1);
        ASSERT_EQ(swapped.count, x.count);
        for (int k = 0; k < x.count; ++k) EXPECT_LT(Metres(x.points[k], swapped.points[k]), 1e-4);
        if (x.count == 0) {
            // Halfway across the gap: on the geodesic through the centres, and equally far
            // outside (or inside) each circle.
            const double gap1 = Metres(c1, x.nearest) - r1, gap2 = Metres(c2, x.nearest) - r2;
            EXPECT_NEAR(std::fabs(gap1), std::fabs(gap2), 1e-4) << c1 << ' ' << r1 << ' ' << c2 << ' ' << r2;
            EXPECT_GT(std::fabs(gap1), 5e-5);
        }
    }
    EXPECT_GT(counts[0], 300);
    EXPECT_GT(counts[2], 300);
}

TEST(CrossingsOfCircles, KnownCrossingsAndTangents)
{
    const GeoPoint c1 = Pt(50.0, 7.0);
    const GeoPoint x = Along(c1, 30, 800);  // a crossing placed on purpose
    const GeoPoint c2 = Along(x, 150, 600);
    const double r2 = Metres(c2, x);
    const CircleCrossings two = CrossingsOfCircles(c1, 800, c2, r2);
    ASSERT_EQ(two.count, 2);
    EXPECT_TRUE(Metres(two.points[0], x) < 1e-5 || Metres(two.points[1], x) < 1e-5);

    // Touching from outside and from inside, give or take the tolerance.
    const double d = Metres(c1, c2);
    for (const double offset : {-5e-5, 0.0, 5e-5}) {
        const CircleCrossings outside = CrossingsOfCircles(c1, 400, c2, d - 400 + offset);
        ASSERT_EQ(outside.count, 1) << offset;
        ExpectOnBoth(c1, 400, c2, d - 400 + offset, outside.points[0]);
        const CircleCrossings inside = CrossingsOfCircles(c1, d + 300 + offset, c2, 300);
        ASSERT_EQ(inside.count, 1) << offset;
        ExpectOnBoth(c1, d + 300 + offset, c2, 300, inside.points[0]);
    }
    // A millimetre past touching: two points, close together.
    EXPECT_EQ(CrossingsOfCircles(c1, 400, c2, d - 400 + 0.001).count, 2);
    EXPECT_EQ(CrossingsOfCircles(c1, 400, c2, d - 400 - 0.001).count, 0);
}

TEST(CrossingsOfCircles, NearestApproach)
{
    const GeoPoint c1 = Pt(40, -3), c2 = Along(c1, 80, 10000);
    // clang-format off
    const struct {
        double r1, r2, fromC1;  // the nearest point's signed distance from c1 towards c2
    } cases[] = {
        {3000, 4000, 3000 + 1500},   // apart: a 3 km gap, halfway
        {15000, 2000, 13500},        // the second inside the first: gap from 12000 to 15000
        {1000, 20000, -5500},        // the first inside the second: behind c1, 1000 to 10000
    };
    // clang-format on
    for (const auto& k : cases) {
        const CircleCrossings x = CrossingsOfCircles(c1, k.r1, c2, k.r2);
        ASSERT_EQ(x.failure, GeometryFailure::None);
        ASSERT_EQ(x.count, 0);
        EXPECT_LT(Metres(x.nearest, Along(c1, 80, k.fromC1)), 1e-6) << k.r1 << ' ' << k.r2;
    }
    // Concentric circles: due north of the centre, halfway between the radii.
    const CircleCrossings rings = CrossingsOfCircles(c1, 100, c1, 300);
    ASSERT_EQ(rings.count, 0);
    EXPECT_LT(Metres(rings.nearest, Along(c1, 0, 200)), 1e-6);
}

TEST(CrossingsOfCircles, Cases)
{
    EXPECT_EQ(CrossingsOfCircles(Pt(1, 2), 500, Pt(1, 2), 500).failure, GeometryFailure::SameCircle);
    EXPECT_EQ(CrossingsOfCircles(Pt(1, 2), 500, Pt(1, 2), 500.00005).failure, GeometryFailure::SameCircle);
    // A point circle on the other circle: that point.
    const GeoPoint c = Pt(1, 2), p = Along(c, 10, 500);
    const CircleCrossings point = CrossingsOfCircles(p, 0, c, 500);
    ASSERT_EQ(point.count, 1);
    EXPECT_LT(Metres(point.points[0], p), 1e-9);
    // Round a pole, across the dateline, nearly antipodal centres, huge circles.
    // clang-format off
    const struct {
        GeoPoint c1;
        double r1;
        GeoPoint c2;
        double r2;
    } cases[] = {
        {Pt(90, 0), 1000, Pt(89.99, 0), 1000},
        {Pt(-89.995, 10), 800, Pt(-89.995, -170), 800},
        {Pt(0, 179.999), 300, Pt(0.002, -179.999), 250},
        {Pt(0, 0), 1e7, Pt(0.5, 179.5), 1e7},
        {Pt(30, 30), 9e6, Pt(-30, -100), 9.5e6},
    };
    // clang-format on
    for (const auto& k : cases) {
        const CircleCrossings x = CrossingsOfCircles(k.c1, k.r1, k.c2, k.r2);
        ASSERT_EQ(x.failure, GeometryFailure::None) << k.c1;
        ASSERT_EQ(x.count, 2) << k.c1;
        for (int i = 0; i < 2; ++i) ExpectOnBoth(k.c1, k.r1, k.c2, k.r2, x.points[i]);
    }
    EXPECT_EQ(CrossingsOfCircles(c, -0.5, p, 4).failure, GeometryFailure::RadiusOutOfRange);
    EXPECT_EQ(CrossingsOfCircles(c, 5, p, 2e7).failure, GeometryFailure::RadiusOutOfRange);
    EXPECT_EQ(CrossingsOfCircles(c, 5, Pt(0, NAN), 4).failure, GeometryFailure::PointOutOfRange);
}

}  // namespace
}  // namespace norvane
