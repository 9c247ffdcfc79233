// Every tool on inputs drawn from the edges: poles, the dateline, huge longitudes and
// azimuths, zero and extreme distances, coincident and antipodal points. Each call must end
// (the iterations are bounded) with either a failure or finite results in range.

#include "geometry/centroid.h"
#include "geometry/circle_crossing.h"
#include "geometry/circle_fit.h"
#include "geometry/circumcentre.h"
#include "geometry/line_circle.h"
#include "geometry/line_crossing.h"
#include "geometry/midpoint.h"
#include "geometry/reverse_projection.h"

#include "geometry_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace norvane {
namespace {

using testing::Pt;

// Draws points, azimuths and distances half from tables of extreme values and half from even
// spreads, then feeds them to the geometry tools and checks what comes back. The draws share one
// seeded engine, so a run repeats on the same build, and adding or removing a draw changes the
// inputs of the checks after it. Two further tests use fixed inputs: one compares each answer with
// that for the same places whole turns away, the other checks the failure messages.
class Wild {
public:
    explicit Wild(unsigned seed) : random_(seed) {}

    // Successive points are related on purpose: the antipode case negates the latitude and adds
    // 180 to the longitude without reducing it, so (10, 20) gives (-10, 200) and then (10, 380),
    // the first place again. Only the last two cases update last_, so the antipode may not be that
    // of the point just returned.
    GeoPoint Point()
    {
        static const double lats[] = {90, -90, 0, 89.99999999, -89.999999, 45, 1e-300, -0.0};
        // Both tables need eight entries to match Pick(8).
        static const double lons[] = {180, -180, 0, 179.99999999, -179.9999999, 1e6, -1e300, 540};
        switch (Pick(4)) {
            case 0: return Pt(lats[Pick(8)], lons[Pick(8)]);
            case 1: return Pt(Uniform(-90, 90), lons[Pick(8)]);
            case 2: return last_ = Pt(-last_.lat, last_.lon + 180);  // the antipode of the last
            default: return last_ = Pt(Uniform(-90, 90), Uniform(-180, 180));
        }
    }

    double Azimuth()
    {
        static const double values[] = {0, 90, 180, -180, 270, 1e15, -1e300, 360};
        return Pick(2) == 0 ? values[Pick(8)] : Uniform(-720, 720);
    }

    double Distance(double limit)
    {
        // Not static, unlike the other tables, because two entries depend on the limit of the
        // call. The fmin below cuts the larger fixed entries to it: with a limit of 9000, 1e7
        // becomes 9000.
        const double values[] = {0, 1e-12, 1e-4, 1, limit, limit * 0.999999, 2.00375e7, 1e7};
        return Pick(2) == 0 ? std::fmin(values[Pick(8)], limit) : Uniform(0, limit);
    }

    // Gives 0 to n - 1; n must be positive.
    int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }

private:
    std::mt19937_64 random_;
    // Gives the antipode case a point to work from if it is drawn first.
    GeoPoint last_ = Pt(10, 20);
};

void ExpectUsable(const GeoPoint& p)
{
    EXPECT_TRUE(p.lat >= -90 && p.lat <= 90) << p;
    // Half open, so the dateline must come back as -180. A NaN fails these comparisons too.
    EXPECT_TRUE(p.lon >= -180 && p.lon < 180) << p;
}

TEST(GeometryTools, WildInputsEndWithAnAnswerOrAFailure)
{
    Wild w(12501);
    for (int i = 0; i < 300; ++i) {
        const GeoPoint a = w.Point(), b = w.Point(), c = w.Point(), d = w.Point();

        const Midpoint m = MidpointOf(a, b);
        if (m.failure == GeometryFailure::None) ExpectUsable(m.point);

        const Circumcentre cc = CentreOfThree(a, b, c);
        if (cc.failure == GeometryFailure::None) {
            ExpectUsable(cc.point);
            EXPECT_TRUE(std::isfinite(cc.radius));
        }

        const GeoPoint set[] = {a, b, c, d};
        // Takes the first two, three or four points of the set.
        const Centroid ce = CentroidOf(set, 2 + w.Pick(3));
        if (ce.failure == GeometryFailure::None) {
            ExpectUsable(ce.vectorMean);
            ExpectUsable(ce.plainMean);
        }

        const LineCrossing lc = CrossingOfLines(a, w.Azimuth(), b, w.Azimuth());
        if (lc.failure == GeometryFailure::None) {
            ExpectUsable(lc.point);
            EXPECT_TRUE(std::isfinite(lc.distanceA) && std::isfinite(lc.distanceB));
        }
        const LineCrossing through = CrossingOfLinesThrough(a, b, c, d);
        if (through.failure == GeometryFailure::None) ExpectUsable(through.point);

        const LineCircleCrossings lci = CrossingsOfLineAndCircle(a, w.Azimuth(), b, w.Distance(RadiusLimit));
        for (int k = 0; k < lci.count; ++k) {
            ExpectUsable(lci.points[k]);
            EXPECT_TRUE(std::isfinite(lci.distances[k]));
        }

        const CircleCrossings cci =
            CrossingsOfCircles(a, w.Distance(RadiusLimit), b, w.Distance(RadiusLimit));
        for (int k = 0; k < cci.count; ++k) ExpectUsable(cci.points[k]);
        // Circles that do not meet are no failure here: the answer is then in nearest, which must
        // be usable as well.
        if (cci.failure == GeometryFailure::None && cci.count == 0) ExpectUsable(cci.nearest);

        const GeoPoint centres[3] = {a, b, c};
        const double radii[3] = {w.Distance(RadiusLimit), w.Distance(RadiusLimit), w.Distance(RadiusLimit)};
        const CircleFit fit = FitOfCircles(centres, radii);
        if (fit.failure == GeometryFailure::None) {
            ExpectUsable(fit.point);
            EXPECT_TRUE(std::isfinite(fit.largestLeftover));
        }

        const ReverseProjection rp = StartOfProjection(a, w.Distance(TravelLimit), w.Azimuth());
        if (rp.failure == GeometryFailure::None) ExpectUsable(rp.start);
    }
}

// A longitude whole turns away (here a trillion) is the same place, in every tool.
TEST(GeometryTools, LongitudesWholeTurnsAwayAreTheSamePlace)
{
    // Exact in a double, as are the sums below (their longitudes are sixteenths).
    const double turns = 360.0 * 1e12;
    const GeoPoint a = Pt(47.1, 8.25), b = Pt(47.2, 8.3125), c = Pt(47.15, 8.375);
    const GeoPoint fa = Pt(47.1, 8.25 + turns), fb = Pt(47.2, 8.3125 - turns);
    // At this size doubles are an eighth apart, and 8.375 is 67 eighths, so the sum is still
    // exact.
    const GeoPoint fc = Pt(47.15, 8.375 + 2 * turns);
    const auto same = [](const GeoPoint& p, const GeoPoint& q) {
        EXPECT_LT(testing::Metres(p, q), 1e-6) << p << ' ' << q;
    };
    same(MidpointOf(a, b).point, MidpointOf(fa, fb).point);
    same(CentreOfThree(a, b, c).point, CentreOfThree(fa, fb, fc).point);
    // The three longitudes are shifted by different numbers of turns, so averaging them unreduced
    // would land about 240 degrees off.
    const GeoPoint set[] = {a, b, c}, farSet[] = {fa, fb, fc};
    same(CentroidOf(set, 3).vectorMean, CentroidOf(farSet, 3).vectorMean);
    same(CentroidOf(set, 3).plainMean, CentroidOf(farSet, 3).plainMean);
    same(CrossingOfLines(a, 10, b, 200).point, CrossingOfLines(fa, 10, fb, 200).point);
    // Both lines start at a, and 200 is not 10 + 180, so they are distinct lines that cross at a
    // itself.
    same(CrossingOfLines(a, 10, a, 200).point,
         CrossingOfLines(a, 10, Pt(a.lat, a.lon - turns), 200 + turns).point);
    // The line passes about 8.4 km from c, inside the 9 km radius, so there is a crossing to
    // compare. Using points[0] also expects the same order of crossings from both calls.
    same(CrossingsOfLineAndCircle(a, 10, c, 9000).points[0],
         CrossingsOfLineAndCircle(fa, 10, fc, 9000).points[0]);
    same(CrossingsOfCircles(a, 9000, c, 9000).points[0], CrossingsOfCircles(fa, 9000, fc, 9000).points[0]);
    const GeoPoint centres[3] = {a, b, c}, farCentres[3] = {fa, fb, fc};
    const double radii[3] = {5000, 6000, 7000};
    same(FitOfCircles(centres, radii).point, FitOfCircles(farCentres, radii).point);
    same(StartOfProjection(a, 1200, 245).start, StartOfProjection(fa, 1200, 245).start);
    same(StartOfProjection(a, 1200, 245).start, StartOfProjection(a, 1200, 245 - turns).start);
}

TEST(GeometryTools, EveryFailureHasAMessage)
{
    // Relies on the failures being numbered consecutively between these two; one added after
    // NotSettled needs the bound moved.
    for (int f = static_cast<int>(GeometryFailure::PointOutOfRange);
         f <= static_cast<int>(GeometryFailure::NotSettled); ++f) {
        EXPECT_STRNE(Describe(static_cast<GeometryFailure>(f)), "") << f;
    }
    EXPECT_STREQ(Describe(GeometryFailure::None), "");
}

}  // namespace
}  // namespace norvane
