// ConvertDatum: a point moved between two datums by the standard Molodensky formulas.

#include "geodesy/datum_transform.h"

#include <cmath>

namespace norvane {

GeoPoint ConvertDatum(const GeoPoint& point, const DatumParams& source, const DatumParams& target)
{
    const double phi = point.lat * RadiansPerDegree;
    const double lambda = point.lon * RadiansPerDegree;
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);

    const double a = source.a;
    const double f = 1 / source.invFlattening;
    const double e2 = 1 - (1 - f) * (1 - f);
    const double w2 = 1 - e2 * sinPhi * sinPhi;
    const double N = a / std::sqrt(w2);                 // prime vertical radius
    const double M = a * (1 - e2) / std::pow(w2, 1.5);  // meridian radius

    // Each datum's shift takes it to WGS 84, so source to target is source shift minus target
    // shift; the differences below are target minus source, hence the signs.
    const double dX = target.dx - source.dx;
    const double dY = target.dy - source.dy;
    const double dZ = target.dz - source.dz;
    const double da = target.a - source.a;
    const double df = 1 / target.invFlattening - f;

    const double dPhi =
        (sinPhi * cosLambda * dX + sinPhi * sinLambda * dY - cosPhi * dZ + da * e2 * N * sinPhi * cosPhi / a +
         df * (M / (1 - f) + N * (1 - f)) * sinPhi * cosPhi) /
        M;
    const double dLambda = (sinLambda * dX - cosLambda * dY) / (N * cosPhi);

    GeoPoint result;
    result.lat = ClampLatitude((phi + dPhi) / RadiansPerDegree);
    // At a pole N cos(phi) is (nearly) zero and the longitude term means nothing: keep it.
    result.lon = std::fabs(point.lat) == 90 ? NormalizeLongitude(point.lon)
                                            : NormalizeLongitude((lambda + dLambda) / RadiansPerDegree);
    return result;
}

}  // namespace norvane
