#include "geometry/line_crossing.h"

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

// The crossing lies on both lines: the exact solver, travelling each line's signed distance,
// arrives at it; and within half the earth the azimuth from a start to the crossing is the
// line's own (or its reverse, behind the start) to 1e-9 degrees (see AzimuthTolerance).
void ExpectOnLineAtDistance(const GeoPoint& start, double azimuth, double distance, const GeoPoint& x)
{
    EXPECT_LT(Metres(Along(start, azimuth, distance), x), 1e-5)
        << start << " az " << azimuth << " s " << distance << " x " << x;
    if (std::fabs(distance) > 0.01 && std::fabs(distance) < 1.5e7) {
        const double expected = distance > 0 ? azimuth : azimuth + 180.0;
        EXPECT_LT(AzimuthGap(AzimuthTo(start, x), expected), testing::AzimuthTolerance(distance))
            << start << " az " << azimuth << " s " << distance << " x " << x;
        EXPECT_NEAR(Metres(start, x), std::fabs(distance), 1e-5);
    }
}

void ExpectSamePoint(const GeoPoint& p, const GeoPoint& q, double metres = 1e-5)
{
    EXPECT_LT(Metres(p, q), metres) << p << " vs " << q;
}

TEST(CrossingOfLines, LiesOnBothLinesForRandomLines)
{
    std::mt19937_64 random(12001);
    int flat = 0;
    for (int i = 0; i < 2000; ++i) {
        const GeoPoint a = RandomPoint(random);
        // Half the cases at geocaching scale, half anywhere on the earth.
        const GeoPoint b = i % 2 == 0 ? RandomNear(random, a, 20000.0) : RandomPoint(random);
        const double alpha = RandomAzimuth(random), beta = RandomAzimuth(random);
        const LineCrossing c = CrossingOfLines(a, alpha, b, beta);
        if (c.failure == GeometryFailure::SameLine) {  // a flat crossing: below 0.012 degrees
            ++flat;
            continue;
        }
        ASSERT_EQ(c.failure, GeometryFailure::None) << a << ' ' << alpha << ' ' << b << ' ' << beta;
        ExpectOnLineAtDistance(a, alpha, c.distanceA, c.point);
        ExpectOnLineAtDistance(b, beta, c.distanceB, c.point);
        ASSERT_TRUE(std::isfinite(c.point.lat) && c.point.lon >= -180 && c.point.lon < 180);
    }
    EXPECT_LE(flat, 2);  // random lines meet that flatly about once in 10000
}

// Two crossings lie about half a turn apart on each line (a little over 20000 km), so the
// nearer one has distances summing to no more than half a turn: a wrong choice shows as a sum
// near a whole turn.
TEST(CrossingOfLines, ChoosesTheNearerCrossing)
{
    std::mt19937_64 random(12002);
    int checked = 0;
    for (int i = 0; i < 500; ++i) {
        const GeoPoint a = RandomPoint(random), b = RandomPoint(random);
        const double alpha = RandomAzimuth(random), beta = RandomAzimuth(random);
        const LineCrossing c = CrossingOfLines(a, alpha, b, beta);
        if (c.failure != GeometryFailure::None) continue;
        ++checked;
        EXPECT_LE(std::fabs(c.distanceA) + std::fabs(c.distanceB), 2.01e7)
            << a << ' ' << alpha << ' ' << b << ' ' << beta;
    }
    EXPECT_GT(checked, 450);
}

// Swapping the lines swaps the distances and keeps the point; mirroring the inputs in the
// equator mirrors the answer; turning the earth about its axis turns the answer with it.
TEST(CrossingOfLines, SymmetricInputsGiveSymmetricAnswers)
{
    std::mt19937_64 random(12003);
    for (int i = 0; i < 500; ++i) {
        const GeoPoint a = RandomPoint(random);
        const GeoPoint b = RandomNear(random, a, 50000.0);
        const double alpha = RandomAzimuth(random), beta = RandomAzimuth(random);
        const LineCrossing c = CrossingOfLines(a, alpha, b, beta);
        if (c.failure != GeometryFailure::None) continue;

        const LineCrossing swapped = CrossingOfLines(b, beta, a, alpha);
        ASSERT_EQ(swapped.failure, GeometryFailure::None);
        ExpectSamePoint(c.point, swapped.point);
        EXPECT_NEAR(c.distanceA, swapped.distanceB, 1e-5);
        EXPECT_NEAR(c.distanceB, swapped.distanceA, 1e-5);

        const LineCrossing mirrored =
            CrossingOfLines(Pt(-a.lat, a.lon), 180.0 - alpha, Pt(-b.lat, b.lon), 180.0 - beta);
        ASSERT_EQ(mirrored.failure, GeometryFailure::None);
        ExpectSamePoint(Pt(-c.point.lat, c.point.lon), mirrored.point);
        EXPECT_NEAR(c.distanceA, mirrored.distanceA, 1e-5);

        const LineCrossing turned =
            CrossingOfLines(Pt(a.lat, a.lon + 137.25), alpha, Pt(b.lat, b.lon + 137.25), beta);
        ASSERT_EQ(turned.failure, GeometryFailure::None);
        ExpectSamePoint(Pt(c.point.lat, c.point.lon + 137.25), turned.point);
        EXPECT_NEAR(c.distanceB, turned.distanceB, 1e-5);
    }
}

TEST(CrossingOfLines, AheadAndBehind)
{
    // Two lines from points 1 km apart on the equator, converging northwards: the crossing is
    // ahead of both. Turn one bearing round and it lies behind that start.
    const GeoPoint a = Pt(0, 0), b = Pt(0, 0.01);
    const LineCrossing ahead = CrossingOfLines(a, 45, b, 315);
    ASSERT_EQ(ahead.failure, GeometryFailure::None);
    EXPECT_GT(ahead.distanceA, 0);
    EXPECT_GT(ahead.distanceB, 0);
    EXPECT_NEAR(ahead.distanceA, ahead.distanceB, 1e-6);  // mirror images about lon 0.005
    EXPECT_NEAR(ahead.point.lon, 0.005, 1e-12);
    const LineCrossing behind = CrossingOfLines(a, 45, b, 135);
    ASSERT_EQ(behind.failure, GeometryFailure::None);
    ExpectSamePoint(behind.point, ahead.point);
    EXPECT_NEAR(behind.distanceB, -ahead.distanceB, 1e-5);
    EXPECT_NEAR(behind.distanceA, ahead.distanceA, 1e-5);
}

// Two meridians meet at a pole: the one with the smaller sum of distances, or of two equally
// near, the one ahead.
TEST(CrossingOfLines, MeridiansMeetAtAPole)
{
    // clang-format off
    const struct {
        GeoPoint a;
        double alpha;
        GeoPoint b;
        double beta;
        double lat;
    } cases[] = {
        {Pt(0, 0), 0, Pt(0, 90), 0, 90},
        {Pt(0, 0), 180, Pt(0, 90), 180, -90},
        {Pt(10, 0), 0, Pt(-20, 45), 0, -90},          // 100 + 70 degrees behind, not 80 + 110 ahead
        {Pt(10, 179.5), 180, Pt(20, -179.5), 180, 90},  // 80 + 70 behind, not 100 + 110 ahead
        {Pt(-30, 10), 0, Pt(-30, 11), 180, 0},  // behind one of them
    };
    // clang-format on
    for (const auto& c : cases) {
        const LineCrossing x = CrossingOfLines(c.a, c.alpha, c.b, c.beta);
        ASSERT_EQ(x.failure, GeometryFailure::None) << c.a << ' ' << c.b;
        if (c.lat != 0) {
            EXPECT_NEAR(x.point.lat, c.lat, 1e-9) << c.a << ' ' << c.b;
            ExpectOnLineAtDistance(c.a, c.alpha, x.distanceA, x.point);
            ExpectOnLineAtDistance(c.b, c.beta, x.distanceB, x.point);
        }
    }
}

TEST(CrossingOfLines, SameLineIsAnError)
{
    const GeoPoint a = Pt(47.5, 8.25);
    const GeoPoint b = Along(a, 30, 5000);
    double sOnA = 0, azimuthAtB = 0, unused = 0;
    testing::Exact().Inverse(a.lat, a.lon, b.lat, b.lon, sOnA, unused, azimuthAtB);
    const struct {
        GeoPoint a;
        double alpha;
        GeoPoint b;
        double beta;
    } cases[] = {
        {a, 30, a, 30},                  // the very same line
        {a, 30, a, 210},                 // the same line the other way
        {a, 30, b, azimuthAtB},          // a second point of the line, heading on
        {a, 30, b, azimuthAtB + 180},    // and heading back
        {Pt(0, 0), 90, Pt(0, 100), 90},  // the equator
        {Pt(0, 0), 0, Pt(0, 180), 0},    // one meridian ellipse, from both sides
        {Pt(10, 20), 0, Pt(-40, 20), 180},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrossingOfLines(c.a, c.alpha, c.b, c.beta).failure, GeometryFailure::SameLine)
            << c.a << ' ' << c.alpha << ' ' << c.b << ' ' << c.beta;
    }
}

// Lines that meet at ever smaller angles: each either gives the crossing, on both lines, or
// says the lines are too nearly the same; never a point off them.
TEST(CrossingOfLines, NearlyParallelLinesGiveAnAnswerOrAnError)
{
    const GeoPoint a = Pt(52.1, 4.3);
    int answered = 0;
    for (const double spread : {1e3, 1.0, 1e-2, 1e-4})
        for (const double skew : {1.0, 1e-2, 1e-4, 1e-6, 1e-8, 1e-10, 0.0}) {
            // Start b `spread` metres across from a, then turn its line by `skew` degrees.
            const GeoPoint b = Along(a, 120, spread);
            const LineCrossing c = CrossingOfLines(a, 30, b, 30 + skew);
            if (c.failure == GeometryFailure::None) {
                ++answered;
                ExpectOnLineAtDistance(a, 30, c.distanceA, c.point);
                ExpectOnLineAtDistance(b, 30 + skew, c.distanceB, c.point);
            } else {
                EXPECT_TRUE(c.failure == GeometryFailure::SameLine) << spread << ' ' << skew;
            }
        }
    EXPECT_GT(answered, 10);
}

TEST(CrossingOfLines, AcrossTheDatelineAndNearThePoles)
{
    // clang-format off
    const struct {
        GeoPoint a;
        double alpha;
        GeoPoint b;
        double beta;
    } cases[] = {
        {Pt(10, 179.99), 90, Pt(10.01, -179.99), 225},
        {Pt(-45, -179.999), 10, Pt(-44.99, 179.999), 100},
        {Pt(89.9999, 45), 135, Pt(89.9999, 135), 180},  // 11 m from the pole, crossing at lon -45
        {Pt(-89.9999, 45), 10, Pt(-89.9999, -135), 80},
        {Pt(90, 0), 30, Pt(89, 10), 270},  // a line leaving the pole
        {Pt(0, 0), 90, Pt(1e-9, 179.9999), 300},  // nearly antipodal starts
    };
    // clang-format on
    for (const auto& c : cases) {
        const LineCrossing x = CrossingOfLines(c.a, c.alpha, c.b, c.beta);
        ASSERT_EQ(x.failure, GeometryFailure::None) << c.a << ' ' << c.b;
        ExpectOnLineAtDistance(c.a, c.alpha, x.distanceA, x.point);
        ExpectOnLineAtDistance(c.b, c.beta, x.distanceB, x.point);
    }
}

TEST(CrossingOfLinesThrough, MatchesTheAzimuthForm)
{
    std::mt19937_64 random(12004);
    for (int i = 0; i < 200; ++i) {
        const GeoPoint a1 = RandomPoint(random, 80), a2 = RandomNear(random, a1, 10000);
        const GeoPoint b1 = RandomNear(random, a1, 10000), b2 = RandomNear(random, b1, 10000);
        const LineCrossing c = CrossingOfLinesThrough(a1, a2, b1, b2);
        if (c.failure != GeometryFailure::None) continue;
        ExpectOnLineAtDistance(a1, AzimuthTo(a1, a2), c.distanceA, c.point);
        ExpectOnLineAtDistance(b1, AzimuthTo(b1, b2), c.distanceB, c.point);
        // The line through a2 and a1 is the same line, its distances counted from a2.
        const LineCrossing reversed = CrossingOfLinesThrough(a2, a1, b1, b2);
        ASSERT_EQ(reversed.failure, GeometryFailure::None);
        ExpectSamePoint(c.point, reversed.point);
        EXPECT_NEAR(reversed.distanceA, Metres(a1, a2) - c.distanceA, 1e-5);
    }
}

TEST(CrossingOfLines, BadInputs)
{
    const double nan = std::nan("");
    const GeoPoint p = Pt(1, 2), q = Pt(1.001, 2.001);
    EXPECT_EQ(CrossingOfLines(Pt(90.5, 0), 0, q, 0).failure, GeometryFailure::PointOutOfRange);
    EXPECT_EQ(CrossingOfLines(p, 0, Pt(nan, 0), 0).failure, GeometryFailure::PointOutOfRange);
    EXPECT_EQ(CrossingOfLines(p, 0, Pt(0, INFINITY), 0).failure, GeometryFailure::PointOutOfRange);
    EXPECT_EQ(CrossingOfLines(p, nan, q, 0).failure, GeometryFailure::AngleOutOfRange);
    EXPECT_EQ(CrossingOfLines(p, 0, q, -INFINITY).failure, GeometryFailure::AngleOutOfRange);
    EXPECT_EQ(CrossingOfLinesThrough(p, p, q, Pt(5, 5)).failure, GeometryFailure::CoincidentPoints);
    EXPECT_EQ(CrossingOfLinesThrough(p, q, q, Pt(1.001, 2.001000001)).failure,
              GeometryFailure::CoincidentPoints);
    // Huge but finite azimuths are whole turns plus a remainder.
    const LineCrossing turned = CrossingOfLines(p, 45 + 360 * 1e6, q, 300 - 360 * 1e6);
    const LineCrossing plain = CrossingOfLines(p, 45, q, 300);
    ASSERT_EQ(turned.failure, GeometryFailure::None);
    ExpectSamePoint(turned.point, plain.point);
}

}  // namespace
}  // namespace norvane
