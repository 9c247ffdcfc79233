// Vincenty's inverse iteration gives up early where it plainly will not settle. That must
// change nothing where it does settle: the loop as it was before, running every pair to 200
// passes, is kept here as the oracle.

#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "geodesy/datum_catalogue.h"
#include "geodesy/geodesic_solvers.h"

namespace norvane {
namespace {

struct OldSolution {
    double distance, forwardAzimuth, reverseAzimuth;
    int passes;
    bool settled;
};

// The inverse formula with the iteration run until it settles or reaches 200 passes, literally
// as it stood before the early end.
OldSolution OldVincentyInverse(const GeoPoint& from, const GeoPoint& to)
{
    OldSolution solution{0, 0, 0, 0, true};
    const double lat1 = from.lat, lon1 = from.lon, lat2 = to.lat, lon2 = to.lon;
    if (lat1 == lat2 && lon1 == lon2) return solution;
    const double D = RadiansPerDegree;
    const double a = from.datum.a;
    const double f = 1 / from.datum.invFlattening;
    const double b = a * (1 - f);
    const double phi1 = lat1 * D, lambda1 = lon1 * D;
    const double phi2 = lat2 * D, lambda2 = lon2 * D;
    const double U1 = std::fabs(lat1) >= 90 ? phi1 : std::atan((1 - f) * std::tan(phi1));
    const double U2 = std::fabs(lat2) >= 90 ? phi2 : std::atan((1 - f) * std::tan(phi2));
    const double L = lambda2 - lambda1;
    double lambda = L;
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);
    double sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    bool settled = false;
    int passes = 0;
    while (passes < 200) {
        ++passes;
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        const double t1 = cosU2 * sinLambda;
        const double t2 = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        sinSigma = std::sqrt(t1 * t1 + t2 * t2);
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1 - sinAlpha * sinAlpha;
        cos2SigmaM = cos2Alpha == 0 ? 0 : cosSigma - 2 * sinU1 * sinU2 / cos2Alpha;
        const double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
        const double next =
            L + (1 - C) * f * sinAlpha *
                    (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1)));
        const bool moving = std::fabs(lambda - next) > 5e-14;
        lambda = next;
        if (!moving) {
            settled = true;
            break;
        }
    }
    const double uSq = cos2Alpha * (a * a - b * b) / (b * b);
    const double A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
    const double B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
    const double deltaSigma = B * sinSigma *
                              (cos2SigmaM + B / 4 *
                                                (cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1) -
                                                 B / 6 * cos2SigmaM * (4 * sinSigma * sinSigma - 3) *
                                                     (4 * cos2SigmaM * cos2SigmaM - 3)));
    solution.distance = b * A * (sigma - deltaSigma);
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    solution.forwardAzimuth =
        std::fmod(std::atan2(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda) / D + 360, 360);
    solution.reverseAzimuth =
        std::fmod(std::atan2(cosU1 * sinLambda, cosU1 * sinU2 * cosLambda - sinU1 * cosU2) / D + 180, 360);
    solution.passes = passes;
    solution.settled = settled && std::isfinite(solution.distance) &&
                       std::isfinite(solution.forwardAzimuth) && std::isfinite(solution.reverseAzimuth);
    return solution;
}

bool SameBits(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// Pairs next to the antipode (where the iteration settles slowly, cycles or crawls), farther off
// and anywhere, on several ellipsoids: each that settled before settles now, in as many passes
// and with the same bits; each that did not still does not, and most of those now stop early.
TEST(VincentyInverse, EarlyEndChangesNoAnswerThatSettles)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180), offset(-0.5, 0.5);
    const int ellipsoids[] = {0, 1, 8, 19, 57, 100, 121};
    int settled = 0, unsettled = 0, stoppedEarly = 0, slowSettled = 0;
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
        }
        if (i % 50 == 1) p.lat = 0;  // lines along or near the equator
        if (i % 4 == 0) p.datum = ParamsOf(Datums[static_cast<std::size_t>(ellipsoids[(i / 4) % 7])]);

        const OldSolution old = OldVincentyInverse(p, q);
        const detail::InverseSolution now = detail::VincentyInverse(p, q);
        ASSERT_EQ(now.settled, old.settled) << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
        if (old.settled) {
            ++settled;
            if (old.passes > 100) ++slowSettled;
            ASSERT_EQ(now.passes, old.passes) << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
            ASSERT_TRUE(SameBits(now.distance, old.distance) &&
                        SameBits(now.forwardAzimuth, old.forwardAzimuth) &&
                        SameBits(now.reverseAzimuth, old.reverseAzimuth))
                << p.lat << ' ' << p.lon << ' ' << q.lat << ' ' << q.lon;
        } else {
            ++unsettled;
            if (now.passes <= 40) ++stoppedEarly;
        }
    }
    // The sample reaches the cases that matter: slow settlers and many that never settle.
    EXPECT_GT(slowSettled, 300);
    EXPECT_GT(unsettled, 20000);
    EXPECT_GT(stoppedEarly, unsettled * 9 / 10);
    std::printf(
        "%d settled (%d after more than 100 passes), %d unsettled, %d of them given up "
        "within 40 passes\n",
        settled, slowSettled, unsettled, stoppedEarly);
}

}  // namespace
}  // namespace norvane
