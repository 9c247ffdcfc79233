#include "geometry/circumcentre.h"

#include "geometry_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace norvane {
namespace {

using testing::Along;
using testing::Metres;
using testing::Pt;
using testing::RandomNear;
using testing::RandomPoint;

// The exact solver's three distances from the centre agree with each other and the radius.
void ExpectEquidistant(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, const Circumcentre& r)
{
    ASSERT_EQ(r.failure, GeometryFailure::None) << a << ' ' << b << ' ' << c;
    EXPECT_NEAR(Metres(r.point, a), r.radius, 1e-5) << a << ' ' << b << ' ' << c;
    EXPECT_NEAR(Metres(r.point, b), r.radius, 1e-5) << a << ' ' << b << ' ' << c;
    EXPECT_NEAR(Metres(r.point, c), r.radius, 1e-5) << a << ' ' << b << ' ' << c;
}

TEST(CentreOfThree, EquidistantForRandomTriangles)
{
    std::mt19937_64 random(12201);
    int thin = 0;
    for (int i = 0; i < 600; ++i) {
        const GeoPoint a = RandomPoint(random);
        // A third at geocaching scale, a third across a continent, a third anywhere.
        const double reach = i % 3 == 0 ? 2000.0 : i % 3 == 1 ? 2e6 : 0.0;
        const GeoPoint b = reach > 0 ? RandomNear(random, a, reach) : RandomPoint(random);
        const GeoPoint c = reach > 0 ? RandomNear(random, a, reach) : RandomPoint(random);
        const Circumcentre r = CentreOfThree(a, b, c);
        if (r.failure == GeometryFailure::NearlyCollinear) {
            ++thin;
            continue;
        }
        ExpectEquidistant(a, b, c, r);
        // The nearer of the two centres: under a quarter of the earth round.
        EXPECT_LT(r.radius, 1.0005e7);
    }
    EXPECT_LE(thin, 6);  // slivers whose centre rounding alone moves by 0.1 mm
}

// The order of the points does not matter; mirrored in the equator the answer mirrors;
// turned about the axis it turns. Each answer is within the tolerance of the exact one; most
// are far closer, but slivers whose centre lies thousands of kilometres away are not.
TEST(CentreOfThree, SymmetricInputsGiveSymmetricAnswers)
{
    std::mt19937_64 random(12202);
    int borderline = 0;
    // A sliver at the edge of NearlyCollinear may fall on either side of it when rearranged.
    const auto expectSame = [&](const Circumcentre& other, const GeoPoint& expected, double radius) {
        if (other.failure == GeometryFailure::NearlyCollinear) {
            ++borderline;
            return;
        }
        ASSERT_EQ(other.failure, GeometryFailure::None);
        EXPECT_LT(Metres(other.point, expected), 1e-4) << expected;
        EXPECT_NEAR(other.radius, radius, 1e-4);
    };
    for (int i = 0; i < 200; ++i) {
        const GeoPoint a = RandomPoint(random, 85);
        const GeoPoint b = RandomNear(random, a, 50000), c = RandomNear(random, a, 50000);
        const Circumcentre r = CentreOfThree(a, b, c);
        if (r.failure != GeometryFailure::None) continue;
        expectSame(CentreOfThree(c, a, b), r.point, r.radius);
        expectSame(CentreOfThree(b, c, a), r.point, r.radius);
        expectSame(CentreOfThree(c, b, a), r.point, r.radius);
        expectSame(CentreOfThree(Pt(-a.lat, a.lon), Pt(-b.lat, b.lon), Pt(-c.lat, c.lon)),
                   Pt(-r.point.lat, r.point.lon), r.radius);
        expectSame(CentreOfThree(Pt(a.lat, a.lon - 99.5), Pt(b.lat, b.lon - 99.5), Pt(c.lat, c.lon - 99.5)),
                   Pt(r.point.lat, r.point.lon - 99.5), r.radius);
    }
    EXPECT_LE(borderline, 3);
}

// Points placed at a known distance round a known centre give that centre back.
TEST(CentreOfThree, RecoversAKnownCentre)
{
    // clang-format off
    const struct {
        GeoPoint centre;
        double radius, azimuths[3];
    } cases[] = {
        {Pt(47.3, 8.5), 1234.5, {0, 100, 250}},
        {Pt(-33.9, 151.2), 800e3, {10, 20, 200}},     // three points bunched on one side
        {Pt(0, 180), 5e6, {0, 120, 240}},             // on the dateline
        {Pt(89.99, 45), 3000, {0, 90, 180}},          // round the north pole
        {Pt(-90, 0), 10000, {0, 90, 180}},            // at the south pole
        {Pt(10, 20), 9.9e6, {0, 90, 180}},            // nearly a quarter of the earth
        {Pt(60, -30), 0.5, {0, 120, 240}},            // half a metre
    };
    // clang-format on
    for (const auto& c : cases) {
        const GeoPoint p[3] = {Along(c.centre, c.azimuths[0], c.radius),
                               Along(c.centre, c.azimuths[1], c.radius),
                               Along(c.centre, c.azimuths[2], c.radius)};
        const Circumcentre r = CentreOfThree(p[0], p[1], p[2]);
        ExpectEquidistant(p[0], p[1], p[2], r);
        EXPECT_LT(Metres(r.point, c.centre), 1e-5) << c.centre;
        EXPECT_NEAR(r.radius, c.radius, 1e-5) << c.centre;
    }
}

// Three points on one geodesic: on the equator both poles are equally far, and the northern
// one is the answer; on a meridian the two points of the equator a quarter turn away.
TEST(CentreOfThree, PointsOnOneGeodesic)
{
    const Circumcentre equator = CentreOfThree(Pt(0, 0), Pt(0, 10), Pt(0, 25));
    ExpectEquidistant(Pt(0, 0), Pt(0, 10), Pt(0, 25), equator);
    EXPECT_NEAR(equator.point.lat, 90, 1e-9);
    EXPECT_NEAR(equator.radius, 10001965.729, 1e-3);  // the quarter meridian

    // On a meridian: near the equator a quarter turn away (the ellipsoid shifts it a little).
    const Circumcentre meridian = CentreOfThree(Pt(10, 30), Pt(20, 30), Pt(35, 30));
    ExpectEquidistant(Pt(10, 30), Pt(20, 30), Pt(35, 30), meridian);
    EXPECT_NEAR(meridian.point.lat, 0, 0.1);
    EXPECT_NEAR(std::fabs(meridian.point.lon - 30), 90, 0.5);

    // On a long geodesic, and a centimetre off it: the centre is far away but exact.
    const GeoPoint a = Pt(51.5, -0.1), b = Along(a, 70, 3e6), c0 = Along(a, 70, 5e6);
    ExpectEquidistant(a, b, c0, CentreOfThree(a, b, c0));
    const GeoPoint c = Along(c0, 160, 0.01);
    ExpectEquidistant(a, b, c, CentreOfThree(a, b, c));

    // A few kilometres long and a centimetre off the line: rounding a nanometre across moves
    // the centre, 5000 km away, by millimetres; that is said rather than answered.
    const GeoPoint d = Along(a, 70, 3000), e = Along(Along(a, 70, 7000), 160, 0.01);
    EXPECT_EQ(CentreOfThree(a, d, e).failure, GeometryFailure::NearlyCollinear);
}

TEST(CentreOfThree, BadInputs)
{
    const GeoPoint a = Pt(1, 2), b = Pt(1.5, 2.5), c = Pt(1, 3);
    EXPECT_EQ(CentreOfThree(a, a, c).failure, GeometryFailure::CoincidentPoints);
    EXPECT_EQ(CentreOfThree(a, b, Along(b, 45, 0.0005)).failure, GeometryFailure::CoincidentPoints);
    EXPECT_EQ(CentreOfThree(a, b, Pt(100, 3)).failure, GeometryFailure::PointOutOfRange);
    EXPECT_EQ(CentreOfThree(Pt(0, std::nan("")), b, c).failure, GeometryFailure::PointOutOfRange);
    // Two points 2 mm apart are distinct: the centre lies on their bisector, exactly.
    const GeoPoint near = Along(a, 45, 0.002);
    ExpectEquidistant(a, near, c, CentreOfThree(a, near, c));
}

}  // namespace
}  // namespace norvane
