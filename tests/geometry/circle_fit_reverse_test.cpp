#include "geometry/circle_fit.h"
#include "geometry/reverse_projection.h"

#include "geometry_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace norvane {
namespace {

using testing::Along;
using testing::Metres;
using testing::Pt;
using testing::RandomAzimuth;
using testing::RandomNear;
using testing::RandomPoint;

double SumOfSquares(const GeoPoint (&c)[3], const double (&r)[3], const GeoPoint& p)
{
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const double miss = Metres(c[i], p) - r[i];
        sum += miss * miss;
    }
    return sum;
}

// Circles through one point: the fit is that point, with nothing left over.
TEST(FitOfCircles, CirclesThroughOnePoint)
{
    std::mt19937_64 random(12401);
    int ambiguous = 0;
    for (int i = 0; i < 300; ++i) {
        const GeoPoint target = RandomPoint(random);
        const double reach = i % 2 == 0 ? 5000 : 3e6;
        const GeoPoint c[3] = {RandomNear(random, target, reach), RandomNear(random, target, reach),
                               RandomNear(random, target, reach)};
        const double r[3] = {Metres(c[0], target), Metres(c[1], target), Metres(c[2], target)};
        const CircleFit fit = FitOfCircles(c, r);
        if (fit.failure == GeometryFailure::Ambiguous) {  // centres nearly on one line
            ++ambiguous;
            continue;
        }
        ASSERT_EQ(fit.failure, GeometryFailure::None) << target;
        EXPECT_LT(Metres(fit.point, target), 1e-4) << target << ' ' << fit.point;
        EXPECT_LT(fit.largestLeftover, 1e-4);
    }
    EXPECT_LE(ambiguous, 3);
}

// With radii that do not agree, the fit is a least sum of squares. Along each of four
// directions, the sums 2 cm either side (by the exact solver) give the slope and the
// curvature of the sum there, and their ratio, the distance to the least sum along that line,
// is under 0.1 mm. (Wider steps feel the cubic term, narrower ones the rounding.) The leftover
// is the largest miss there.
TEST(FitOfCircles, LeastSumOfSquares)
{
    std::mt19937_64 random(12402);
    std::uniform_real_distribution<double> noise(-30, 30);
    for (int i = 0; i < 200; ++i) {
        const GeoPoint target = RandomPoint(random, 85);
        const GeoPoint c[3] = {RandomNear(random, target, 4000), RandomNear(random, target, 4000),
                               RandomNear(random, target, 4000)};
        const double r[3] = {Metres(c[0], target) + noise(random),
                             std::fmax(0, Metres(c[1], target) + noise(random)),
                             Metres(c[2], target) + noise(random)};
        const CircleFit fit = FitOfCircles(c, r);
        if (fit.failure == GeometryFailure::Ambiguous) continue;
        ASSERT_EQ(fit.failure, GeometryFailure::None) << target;
        const double here = SumOfSquares(c, r, fit.point);
        constexpr double h = 0.02;
        for (double azimuth = 0; azimuth < 180; azimuth += 45) {
            const double ahead = SumOfSquares(c, r, Along(fit.point, azimuth, h));
            const double behind = SumOfSquares(c, r, Along(fit.point, azimuth, -h));
            const double slope = (ahead - behind) / (2 * h);
            const double curvature = (ahead + behind - 2 * here) / (h * h);
            ASSERT_GT(curvature, 0) << target << ' ' << azimuth;
            EXPECT_LT(std::fabs(slope / curvature), 1e-4) << target << ' ' << azimuth;
        }
        double largest = 0;
        for (int k = 0; k < 3; ++k) largest = std::fmax(largest, std::fabs(Metres(c[k], fit.point) - r[k]));
        EXPECT_NEAR(fit.largestLeftover, largest, 1e-6);
        // The order of the circles does not matter.
        const GeoPoint c2[3] = {c[2], c[0], c[1]};
        const double r2[3] = {r[2], r[0], r[1]};
        const CircleFit other = FitOfCircles(c2, r2);
        ASSERT_EQ(other.failure, GeometryFailure::None);
        EXPECT_LT(Metres(other.point, fit.point), 1e-4);
    }
}

TEST(FitOfCircles, Cases)
{
    // Centres on one meridian, circles through two mirror points: either fits.
    const GeoPoint target = Pt(10, 0.05);
    const GeoPoint line[3] = {Pt(9.9, 0), Pt(10, 0), Pt(10.2, 0)};
    const double through[3] = {Metres(line[0], target), Metres(line[1], target), Metres(line[2], target)};
    EXPECT_EQ(FitOfCircles(line, through).failure, GeometryFailure::Ambiguous);
    // Three circles apart from each other: the fit lies between them.
    const GeoPoint apart[3] = {Pt(0, 0), Pt(0, 0.1), Pt(0.1, 0.05)};
    const double small[3] = {1000, 1000, 1000};
    const CircleFit between = FitOfCircles(apart, small);
    ASSERT_EQ(between.failure, GeometryFailure::None);
    EXPECT_GT(between.largestLeftover, 1000);
    // Round the pole and across the dateline.
    const GeoPoint pole = Pt(89.999, 135);
    const GeoPoint polar[3] = {Pt(90, 0), Pt(89.998, 10), Pt(89.998, 100)};
    const double toPole[3] = {Metres(polar[0], pole), Metres(polar[1], pole), Metres(polar[2], pole)};
    const CircleFit nearPole = FitOfCircles(polar, toPole);
    ASSERT_EQ(nearPole.failure, GeometryFailure::None);
    EXPECT_LT(Metres(nearPole.point, pole), 1e-4);
    const GeoPoint date = Pt(-17, 180);
    const GeoPoint dateline[3] = {Pt(-17.01, 179.99), Pt(-16.99, -179.995), Pt(-17.02, -179.98)};
    const double toDate[3] = {Metres(dateline[0], date), Metres(dateline[1], date),
                              Metres(dateline[2], date)};
    const CircleFit acrossDate = FitOfCircles(dateline, toDate);
    ASSERT_EQ(acrossDate.failure, GeometryFailure::None);
    EXPECT_LT(Metres(acrossDate.point, date), 1e-4);
    const double bad[3] = {1, -1, 1};
    EXPECT_EQ(FitOfCircles(apart, bad).failure, GeometryFailure::RadiusOutOfRange);
}

// Travelling from the answer arrives at the destination.
void ExpectArrives(const GeoPoint& q, double distance, double azimuth, const ReverseProjection& r)
{
    ASSERT_EQ(r.failure, GeometryFailure::None) << q << ' ' << distance << ' ' << azimuth;
    EXPECT_LT(Metres(Along(r.start, azimuth, distance), q), 1e-4) << q << ' ' << distance << ' ' << azimuth;
    EXPECT_GE(r.start.lon, -180);
    EXPECT_LT(r.start.lon, 180);
}

TEST(StartOfProjection, ArrivesAtTheDestination)
{
    std::mt19937_64 random(12403);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 1000; ++i) {
        const GeoPoint q = RandomPoint(random);
        const double d = i % 2 == 0 ? 5000 * unit(random) : 2e7 * unit(random);
        const double azimuth = RandomAzimuth(random);
        const ReverseProjection r = StartOfProjection(q, d, azimuth);
        if (r.failure == GeometryFailure::NoStartPoint) continue;
        ExpectArrives(q, d, azimuth, r);
        if (d < 5000) {
            // Not the destination simply projected back: on the ellipsoid that misses.
            EXPECT_LT(Metres(r.start, q), d + 1e-6);
        }
    }
}

TEST(StartOfProjection, RecoversAKnownStart)
{
    std::mt19937_64 random(12404);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 300; ++i) {
        const GeoPoint p = RandomPoint(random, 80);
        const double d = 50000 * unit(random), azimuth = RandomAzimuth(random);
        const GeoPoint q = Along(p, azimuth, d);
        const ReverseProjection r = StartOfProjection(q, d, azimuth);
        ExpectArrives(q, d, azimuth, r);
        EXPECT_LT(Metres(r.start, p), 1e-4) << p << ' ' << d << ' ' << azimuth;
    }
}

TEST(StartOfProjection, Cases)
{
    // From the final, 245 degrees and 1.2 km lead to here.
    const GeoPoint here = Pt(47.36, 8.54);
    const ReverseProjection r = StartOfProjection(here, 1200, 245);
    ExpectArrives(here, 1200, 245, r);
    // Projected back along 65 degrees the destination lands elsewhere: a few millimetres off.
    const GeoPoint naive = Along(here, 65, 1200);
    EXPECT_GT(Metres(naive, r.start), 0.001);
    // No travel: the destination itself.
    const ReverseProjection zero = StartOfProjection(here, 0, 245);
    ASSERT_EQ(zero.failure, GeometryFailure::None);
    EXPECT_LT(Metres(zero.start, here), 1e-9);
    // Backwards travel, across the dateline, near and from the poles, half the earth.
    // clang-format off
    const struct {
        GeoPoint q;
        double d, azimuth;
    } cases[] = {
        {Pt(-12, 179.995), 2000, 90},
        {Pt(-12, 179.995), -2000, 90},
        {Pt(89.99, 0), 5000, 0},
        {Pt(89, 30), 111000, 180},   // from about the pole
        {Pt(-89.5, -60), 60000, 200},
        {Pt(30, 40), 1.9e7, 77},
        {Pt(0, 0), 2e7, 90},
    };
    // clang-format on
    for (const auto& k : cases) ExpectArrives(k.q, k.d, k.azimuth, StartOfProjection(k.q, k.d, k.azimuth));

    EXPECT_EQ(StartOfProjection(here, 2.1e7, 0).failure, GeometryFailure::DistanceOutOfRange);
    EXPECT_EQ(StartOfProjection(here, NAN, 0).failure, GeometryFailure::DistanceOutOfRange);
    EXPECT_EQ(StartOfProjection(here, 5, INFINITY).failure, GeometryFailure::AngleOutOfRange);
    EXPECT_EQ(StartOfProjection(Pt(95, 0), 5, 0).failure, GeometryFailure::PointOutOfRange);
}

}  // namespace
}  // namespace norvane
