// Vincenty's inverse iteration gives up early where it plainly will not settle. That must
// change nothing where it does settle: each answer it settles on is checked against Karney's
// geodesic (GeographicLib, exact to nanometres) on the same ellipsoid, pairs away from the
// antipode must all settle, and the slow settlers next to it must still be reached.

#include <cmath>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include "geodesy/datum_catalogue.h"
#include "geodesy/geodesic_solvers.h"
#include "geodesy_test_support.h"

namespace norvane {
namespace {

// Farther from the antipode than this (degrees on the sphere) the iteration settles on every
// ellipsoid of the catalogue; nearer it may not (this sample's unsettled pairs reach 0.7).
constexpr double SettlesBeyond = 1.0;
// Vincenty's series are good to a fraction of a millimetre, the slow settlers next to the
// antipode included (this sample's worst: 0.08 mm in distance, 0.09 mm at the end reached); an
// iteration ended too soon is off by metres.
constexpr double DistanceTolerance = 5e-4;  // metres
constexpr double EndTolerance = 5e-4;       // metres between the point reached and the one asked

// The same place with its latitude within [-90, 90], for a point next to the antipode that the
// offsets took beyond a pole: GeographicLib refuses such latitudes (and Vincenty's formula reads
// them its own way, which is the wide-input tests' business).
GeoPoint OverThePole(GeoPoint p)
{
    if (std::fabs(p.lat) > 90) {
        p.lat = std::copysign(180.0, p.lat) - p.lat;
        p.lon += 180;
    }
    return p;
}

// Pairs next to the antipode (where the iteration settles slowly, cycles or crawls), farther off
// and anywhere, on several ellipsoids: each answer settled on is the geodesic's; every pair away
// from the antipode settles; slow settlers (more than 100 passes) are still reached, and most of
// the pairs that do not settle are given up within 40 passes.
TEST(VincentyInverse, EarlyEndChangesNoAnswerThatSettles)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180), offset(-0.5, 0.5);
    const int ellipsoids[] = {0, 1, 8, 19, 57, 100, 121};
    int settled = 0, unsettled = 0, stoppedEarly = 0, slowSettled = 0;
    double worstDistance = 0, worstEnd = 0, nearestUnsettled = 0;
    for (int i = 0; i < 60000; ++i) {
        GeoPoint p, q;
        p.lat = lat(random);
        p.lon = lon(random);
        const double spread = i % 3 == 0 ? 0.6 : i % 3 == 1 ? 0.06 : 4.0;
        if (i % 10 == 9) {
            q.lat = lat(random);
            q.lon = lon(random);
        } else {
            q.lat = -p.lat + offset(random) * spread;
            q.lon = std::remainder(p.lon + 180 + offset(random) * spread, 360.0);
            q = OverThePole(q);
        }
        if (i % 50 == 1) p.lat = 0;  // lines along or near the equator
        if (i % 4 == 0) p.datum = ParamsOf(Datums[static_cast<std::size_t>(ellipsoids[(i / 4) % 7])]);

        const detail::InverseSolution now = detail::VincentyInverse(p, q);
        const double apart = testing::DegreesFromAntipode(p, q);
        if (!now.settled) {
            ++unsettled;
            if (now.passes <= 40) ++stoppedEarly;
            nearestUnsettled = std::fmax(nearestUnsettled, apart);
            ASSERT_LT(apart, SettlesBeyond) << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
            continue;
        }
        ++settled;
        if (now.passes > 100) ++slowSettled;
        const GeographicLib::Geodesic oracle(p.datum.a, 1 / p.datum.invFlattening);
        double s12 = 0;
        oracle.Inverse(p.lat, p.lon, q.lat, q.lon, s12);
        // The azimuth is judged by where it leads: near the antipode a tiny change of the
        // points turns it far, so the point reached is compared, not the angle.
        double reachedLat = 0, reachedLon = 0, miss = 0;
        oracle.Direct(p.lat, p.lon, now.forwardAzimuth, now.distance, reachedLat, reachedLon);
        oracle.Inverse(q.lat, q.lon, reachedLat, reachedLon, miss);
        worstDistance = std::fmax(worstDistance, std::fabs(now.distance - s12));
        worstEnd = std::fmax(worstEnd, miss);
        ASSERT_NEAR(now.distance, s12, DistanceTolerance)
            << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
        ASSERT_LT(miss, EndTolerance) << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
    }
    // The sample reaches the cases that matter: slow settlers and many that never settle. It has
    // 563 slow settlers; an early end with half its margin (judging against the cap instead of
    // twice it) gives up 7 of them.
    EXPECT_GE(slowSettled, 560);
    EXPECT_GT(unsettled, 20000);
    EXPECT_GT(stoppedEarly, unsettled * 9 / 10);
    std::printf(
        "%d settled (%d after more than 100 passes), %d unsettled, %d of them given up within 40 "
        "passes; worst distance %.3g m, worst end %.3g m, unsettled up to %.3g degrees from the "
        "antipode\n",
        settled, slowSettled, unsettled, stoppedEarly, worstDistance, worstEnd, nearestUnsettled);
}

}  // namespace
}  // namespace norvane
