// The ellipsoidal inverse solvers: Vincenty's formula and Karney's geodesic where it does not settle.

#include "geodesy/geodesic_solvers.h"

#include <cmath>
#include <limits>
#include <optional>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>

#include "geodesy/vincenty_series.h"

namespace norvane::detail {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Brings an azimuth in degrees into [0, 360); -0 and values that round to 360 become 0.
double AzimuthInTurn(double degrees)
{
    return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

// Karney's solver for one ellipsoid. Building it costs more than a solution, and calls come
// for the same ellipsoid again and again, so the last one is kept.
const GeographicLib::Geodesic* GeodesicFor(double a, double f)
{
    // GeographicLib throws on these; our callers get NaN instead.
    const double b = a * (1 - f);
    if (!(std::isfinite(a) && a > 0 && std::isfinite(b) && b > 0)) return nullptr;
    struct Cache {
        double a = NaN, f = NaN;
        std::optional<GeographicLib::Geodesic> geodesic;
    };
    static thread_local Cache cache;
    if (!cache.geodesic || cache.a != a || cache.f != f) {
        try {
            cache.geodesic.emplace(a, f);
        } catch (...) {
            cache.geodesic.reset();
            return nullptr;
        }
        cache.a = a;
        cache.f = f;
    }
    return &*cache.geodesic;
}

// One end of the line as Karney's solver must see it. Vincenty takes a latitude beyond +-90
// as a reduced latitude past the pole, i.e. the point at reduced latitude 180 - lat on the
// opposite meridian; there the local north of the formulas points south, so the azimuth at
// that end turns through 180 degrees.
struct KarneyEnd {
    double lat, lon;
    bool turned;
};

KarneyEnd ForKarney(double lat, double lon, double f)
{
    if (!(std::fabs(lat) > 90) || !std::isfinite(lat)) return {lat, lon, false};
    const double u = lat * RadiansPerDegree;
    const double sinU = std::sin(u);
    const double cosU = std::cos(u);
    const bool turned = cosU < 0;
    return {GeographicLib::Math::atan2d(sinU, (1 - f) * std::fabs(cosU)), turned ? lon + 180 : lon, turned};
}

// True when the iteration plainly will not settle by VincentyPassCap, judged after pass `passes`
// from its last two steps (the change of lambda in radians). Next to the antipode it either
// settles, each step smaller than the one before, or it cycles (a step as large as the one
// before, mostly from the second pass on) or crawls (a ratio of steps near 1). A pair that
// settles by the cap never took a step as large as the one before, and the pass at which its
// step, shrinking at its latest ratio, would reach the tolerance was never estimated beyond
// 260 (checked on 1.3e7 pairs next to the antipode, on eight ellipsoids); the limit here is
// twice the cap. So every pair that settles gives the same answer bit for bit, and most that
// do not are handed to the fallback after a few passes instead of 200.
bool WillNotSettle(int passes, double step, double previousStep)
{
    // Below this a step is too close to rounding noise (an ulp of lambda is 4.4e-16 near pi)
    // for its ratio to mean anything; those few passes run on to the cap as before.
    constexpr double NoiseFloor = 1e-12;
    if (!(previousStep > NoiseFloor)) return false;
    if (step >= previousStep) return true;
    // The first passes can shrink slowly and then speed up.
    constexpr int FirstPassJudged = 10;
    if (passes < FirstPassJudged) return false;
    const double projectedPass =
        passes + std::log(ConvergenceTolerance / step) / std::log(step / previousStep);
    return projectedPass > 2 * VincentyPassCap;
}

}  // namespace

InverseSolution VincentyInverse(const GeoPoint& from, const GeoPoint& to)
{
    InverseSolution solution;
    const double lat1 = from.lat, lon1 = from.lon, lat2 = to.lat, lon2 = to.lon;
    if (lat1 == lat2 && lon1 == lon2) return solution;

    const double a = from.datum.a;
    const double f = 1 / from.datum.invFlattening;
    const double b = a * (1 - f);

    const double phi1 = lat1 * RadiansPerDegree, lambda1 = lon1 * RadiansPerDegree;
    const double phi2 = lat2 * RadiansPerDegree, lambda2 = lon2 * RadiansPerDegree;
    // At a pole the tangent is huge and of either sign (RadiansPerDegree is a hair above
    // pi/180); the reduced latitude of a pole is the pole.
    const double U1 = std::fabs(lat1) >= 90 ? phi1 : std::atan((1 - f) * std::tan(phi1));
    const double U2 = std::fabs(lat2) >= 90 ? phi2 : std::atan((1 - f) * std::tan(phi2));

    const double L = lambda2 - lambda1;
    double lambda = L;
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

    double sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    bool settled = false;
    int passes = 0;
    double previousStep = std::numeric_limits<double>::infinity();
    while (passes < VincentyPassCap) {
        ++passes;
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        const double t1 = cosU2 * sinLambda;
        const double t2 = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        sinSigma = std::sqrt(t1 * t1 + t2 * t2);
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1 - sinAlpha * sinAlpha;
        // A line along the equator: sin U1 = sin U2 = 0 and cos^2 alpha = 0, where the term
        // tends to 0 (cos 2 sigma_m only matters multiplied by terms that vanish with it).
        cos2SigmaM = cos2Alpha == 0 ? 0 : cosSigma - 2 * sinU1 * sinU2 / cos2Alpha;
        const double next =
            L + LongitudeExcess(f, sinAlpha, cos2Alpha, sigma, sinSigma, cosSigma, cos2SigmaM);
        const double step = std::fabs(lambda - next);
        lambda = next;
        if (!(step > ConvergenceTolerance)) {
            settled = true;
            break;
        }
        if (WillNotSettle(passes, step, previousStep)) break;
        previousStep = step;
    }

    const VincentyCoefficients series = CoefficientsFor(cos2Alpha, a, b);
    const double deltaSigma = DeltaSigma(series.B, sinSigma, cosSigma, cos2SigmaM);
    solution.distance = b * series.A * (sigma - deltaSigma);

    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    solution.forwardAzimuth = std::fmod(
        std::atan2(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda) / RadiansPerDegree + 360,
        360);
    solution.reverseAzimuth = std::fmod(
        std::atan2(cosU1 * sinLambda, cosU1 * sinU2 * cosLambda - sinU1 * cosU2) / RadiansPerDegree + 180,
        360);
    solution.passes = passes;
    // sin sigma = 0 for distinct points (or a pass that never settled) leaves NaN or nonsense.
    solution.settled = settled && std::isfinite(solution.distance) &&
                       std::isfinite(solution.forwardAzimuth) && std::isfinite(solution.reverseAzimuth);
    return solution;
}

InverseSolution KarneyInverse(const GeoPoint& from, const GeoPoint& to)
{
    InverseSolution solution;
    solution.settled = false;
    const double f = 1 / from.datum.invFlattening;
    const GeographicLib::Geodesic* geodesic = GeodesicFor(from.datum.a, f);
    if (geodesic == nullptr) {
        solution.distance = solution.forwardAzimuth = solution.reverseAzimuth = NaN;
        return solution;
    }
    const KarneyEnd end1 = ForKarney(from.lat, from.lon, f);
    const KarneyEnd end2 = ForKarney(to.lat, to.lon, f);
    double s12 = NaN, azi1 = NaN, azi2 = NaN;
    geodesic->Inverse(end1.lat, end1.lon, end2.lat, end2.lon, s12, azi1, azi2);
    solution.distance = s12;
    solution.forwardAzimuth = AzimuthInTurn(azi1 + (end1.turned ? 180 : 0));
    // Vincenty reports the direction back towards the first point: the arrival azimuth turned.
    solution.reverseAzimuth = AzimuthInTurn(azi2 + 180 + (end2.turned ? 180 : 0));
    solution.settled = std::isfinite(s12) && std::isfinite(azi1) && std::isfinite(azi2);
    return solution;
}

}  // namespace norvane::detail
