// The inverse problem: distance and azimuths between two points by Vincenty, great circle or rhumb line.

#include "geodesy/distance.h"

#include <cmath>

#include "geodesy/geodesic_solvers.h"
#include "geodesy/mercator_term.h"

namespace norvane {

double DistanceVincenty(const GeoPoint& from, const GeoPoint& to, double& forwardAzimuth,
                        double& reverseAzimuth)
{
    detail::InverseSolution solution = detail::VincentyInverse(from, to);
    if (!solution.settled) solution = detail::KarneyInverse(from, to);
    forwardAzimuth = solution.forwardAzimuth;
    reverseAzimuth = solution.reverseAzimuth;
    return solution.distance;
}

double DistanceGreatCircle(const GeoPoint& from, const GeoPoint& to, double& forwardAzimuth,
                           double& reverseAzimuth)
{
    const double R = from.radius;
    const double phi1 = from.lat * RadiansPerDegree;
    const double phi2 = to.lat * RadiansPerDegree;
    const double delta = (from.lon - to.lon) * RadiansPerDegree;

    // Rounding can carry the cosine of a tiny arc just past 1, where acos has no value;
    // limited, such pairs come out as 0 and go to the flat formula below.
    double cosArc = std::cos(phi1) * std::cos(phi2) * std::cos(delta) + std::sin(phi1) * std::sin(phi2);
    if (cosArc > 1.0) cosArc = 1.0;
    if (cosArc < -1.0) cosArc = -1.0;
    double d = std::acos(cosArc) * R;

    forwardAzimuth =
        std::atan2(std::cos(phi2) * std::sin(-delta),
                   std::cos(phi1) * std::sin(phi2) - std::cos(-delta) * std::sin(phi1) * std::cos(phi2)) /
        RadiansPerDegree;
    if (forwardAzimuth < 0) forwardAzimuth += 360;
    reverseAzimuth =
        std::atan2(std::cos(phi1) * std::sin(delta),
                   std::sin(phi1) * std::cos(phi2) - std::sin(phi2) * std::cos(phi1) * std::cos(delta)) /
        RadiansPerDegree;
    if (reverseAzimuth < 0) reverseAzimuth += 360;

    // Below a centimetre acos has lost most of its digits; the flat-earth distance has not.
    if (d < 0.01) {
        const double dPhi = phi1 - phi2;
        const double east = std::cos(phi2) * delta;
        d = R * std::sqrt(dPhi * dPhi + east * east);
    }
    return d;
}

double DistanceRhumbLine(const GeoPoint& from, const GeoPoint& to, double& forwardAzimuth,
                         double& reverseAzimuth)
{
    const double R = from.radius;
    const double phi1 = from.lat * RadiansPerDegree;
    const double phi2 = to.lat * RadiansPerDegree;
    const double dLambda = (to.lon - from.lon) * RadiansPerDegree;
    const double dPhi = phi2 - phi1;

    double q;
    if (std::fabs(dPhi) < EastWestThreshold()) {
        q = std::cos(phi1);
        forwardAzimuth = dLambda > 0 ? 90 : 270;
    } else {
        const double dPsi = std::log(MercatorRatio(phi2, phi1));
        if (std::isnan(dPsi) && !std::isnan(dPhi)) {
            // The Mercator latitude of a pole is infinite. With the quarter-turn constant a
            // hair below pi/4 the north pole still gives a finite tangent, but the south pole
            // (and a latitude beyond a pole) gives a negative ratio and no logarithm. The
            // limit is the meridian course: q = 0, due north or due south.
            q = 0;
            forwardAzimuth = dPhi > 0 ? 0 : 180;
        } else {
            q = dPhi / dPsi;
            forwardAzimuth = std::atan2(dLambda, dPsi) / RadiansPerDegree;
        }
    }
    const double d = R * std::sqrt(q * q * dLambda * dLambda + dPhi * dPhi);

    if (forwardAzimuth < 0) forwardAzimuth += 360;
    reverseAzimuth = forwardAzimuth - 180;
    if (reverseAzimuth < 0) reverseAzimuth += 360;
    return d;
}

double Distance(GeodesicMethod method, const GeoPoint& from, const GeoPoint& to, double& forwardAzimuth,
                double& reverseAzimuth)
{
    switch (method) {
        case GreatCircle: return DistanceGreatCircle(from, to, forwardAzimuth, reverseAzimuth);
        case RhumbLine: return DistanceRhumbLine(from, to, forwardAzimuth, reverseAzimuth);
        default: return DistanceVincenty(from, to, forwardAzimuth, reverseAzimuth);
    }
}

}  // namespace norvane
