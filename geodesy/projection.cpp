// The direct problem: the point reached from a start, distance and bearing, by each geodesic method.

#include "geodesy/projection.h"

#include <cmath>

#include "geodesy/mercator_term.h"
#include "geodesy/vincenty_series.h"

namespace norvane {

namespace {

// Vincenty's direct iteration refines a small correction and settles in a few passes; only
// for distances of a million kilometres and more can the last bit flicker for ever.
constexpr int DirectPassCap = 200;

// The end point of every projection: default datum and radius, latitude clamped, longitude
// in [-180, 180).
GeoPoint EndPoint(double latRadians, double lonRadians)
{
    GeoPoint end;
    end.lat = ClampLatitude(latRadians / RadiansPerDegree);
    end.lon = NormalizeLongitude(lonRadians / RadiansPerDegree);
    return end;
}

}  // namespace

GeoPoint ProjectGreatCircle(const GeoPoint& start, double metres, double bearingDegrees)
{
    const double R = start.radius;
    const double phi1 = start.lat * RadiansPerDegree;
    const double lambda1 = start.lon * RadiansPerDegree;
    const double theta = bearingDegrees * RadiansPerDegree;
    const double delta = metres / R;

    // A course ending at or beside a pole can round the sine just past 1.
    double sinPhi2 = std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta);
    if (sinPhi2 > 1.0) sinPhi2 = 1.0;
    if (sinPhi2 < -1.0) sinPhi2 = -1.0;
    const double phi2 = std::asin(sinPhi2);
    const double dLambda = std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                      std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    const double lambda2 = lambda1 + dLambda;
    return EndPoint(phi2, lambda2);
}

GeoPoint ProjectRhumbLine(const GeoPoint& start, double metres, double bearingDegrees)
{
    const double R = start.radius;
    const double phi1 = start.lat * RadiansPerDegree;
    const double lambda1 = start.lon * RadiansPerDegree;
    const double theta = bearingDegrees * RadiansPerDegree;
    const double delta = metres / R;

    const double phi2 = phi1 + delta * std::cos(theta);
    const double dPhi = phi2 - phi1;
    double q;
    if (std::fabs(dPhi) < EastWestThreshold()) {
        q = std::cos(phi1);
    } else {
        q = dPhi / std::log(MercatorRatio(phi2, phi1));
    }
    double lambda2 = lambda1 + delta * std::sin(theta) / q;

    GeoPoint end = EndPoint(phi2, lambda2);
    // A course that runs over a pole has no Mercator term there (the logarithm of a negative
    // quotient) and a point at the pole has no longitude; the start longitude is the honest
    // finite answer. Reaching the south pole exactly fails the same way.
    const double endLat = phi2 / RadiansPerDegree;
    if (std::isfinite(phi1) && std::isfinite(lambda1) && std::isfinite(phi2) &&
        (endLat > 90 || endLat < -90 || !std::isfinite(end.lon))) {
        end.lon = NormalizeLongitude(start.lon);
    }
    return end;
}

GeoPoint ProjectVincenty(const GeoPoint& start, double metres, double bearingDegrees)
{
    const double a = start.datum.a;
    const double f = 1 / start.datum.invFlattening;
    const double b = a * (1 - f);
    const double phi1 = start.lat * RadiansPerDegree;
    const double lambda1 = start.lon * RadiansPerDegree;
    const double theta = bearingDegrees * RadiansPerDegree;
    const double sinTheta = std::sin(theta), cosTheta = std::cos(theta);

    // The pole rule of the inverse method: at +-90 the tangent is huge and of the wrong sign
    // (RadiansPerDegree is a hair above pi/180), which would start the line at the opposite pole.
    const bool atPole = std::fabs(start.lat) >= 90;
    const double tanU1 = atPole ? std::tan(phi1) : (1 - f) * std::tan(phi1);
    const double U1 = atPole ? phi1 : std::atan(tanU1);
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);

    const double sinAlpha = cosU1 * sinTheta;
    const double cosAlpha = std::sqrt(1 - sinAlpha * sinAlpha);
    const double cos2Alpha = cosAlpha * cosAlpha;
    const VincentyCoefficients series = CoefficientsFor(cos2Alpha, a, b);

    const double sigma0 = metres / (b * series.A);
    double sigma = sigma0;
    // Only 2 sigma_1 + sigma enters below, through its cosine, so atan (not atan2) will do.
    const double twoSigma1 = 2 * std::atan(tanU1 / cosTheta);

    for (int pass = 0; pass < DirectPassCap; ++pass) {
        const double previous = sigma;
        const double cos2SigmaM = std::cos(twoSigma1 + sigma);
        const double sinSigma = std::sin(sigma), cosSigma = std::cos(sigma);
        sigma = sigma0 + DeltaSigma(series.B, sinSigma, cosSigma, cos2SigmaM);
        if (!(std::fabs(sigma - previous) > ConvergenceTolerance)) break;
    }

    const double sinSigma = std::sin(sigma), cosSigma = std::cos(sigma);
    const double cos2SigmaM = std::cos(twoSigma1 + sigma);
    const double t = sinU1 * sinSigma - cosU1 * cosSigma * cosTheta;
    const double phi2 = std::atan2(sinU1 * cosSigma + cosU1 * sinSigma * cosTheta,
                                   (1 - f) * std::sqrt(sinAlpha * sinAlpha + t * t));
    const double lambda = std::atan2(sinSigma * sinTheta, cosU1 * cosSigma - sinU1 * sinSigma * cosTheta);
    const double L = lambda - LongitudeExcess(f, sinAlpha, cos2Alpha, sigma, sinSigma, cosSigma, cos2SigmaM);
    return EndPoint(phi2, lambda1 + L);
}

GeoPoint Project(GeodesicMethod method, const GeoPoint& start, double metres, double bearingDegrees)
{
    switch (method) {
        case GreatCircle: return ProjectGreatCircle(start, metres, bearingDegrees);
        case RhumbLine: return ProjectRhumbLine(start, metres, bearingDegrees);
        default: return ProjectVincenty(start, metres, bearingDegrees);
    }
}

}  // namespace norvane
