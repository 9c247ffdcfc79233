#pragma once

// Helpers the geometry tools share; not for other folders.

#include "core/geo_point.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>

namespace norvane::detail {

// All tools work on WGS 84 whatever datum a point carries.
inline const GeographicLib::Geodesic& Wgs84()
{
    return GeographicLib::Geodesic::WGS84();
}

// The mean earth radius, only for turning the angles of the spherical first guesses into
// metres; every answer is then solved on the ellipsoid.
inline constexpr double MeanRadius = 6371008.8;

// A latitude within +-90 and a finite longitude: what GeographicLib accepts.
inline bool IsUsable(const GeoPoint& p)
{
    return std::isfinite(p.lat) && std::isfinite(p.lon) && p.lat >= -90.0 && p.lat <= 90.0;
}

// Any finite longitude brought into [-180, 180) by an exact remainder, so that 1e300 keeps
// its true place in the turn.
inline double ReducedLongitude(double lon)
{
    const double y = GeographicLib::Math::AngNormalize(lon);
    return y >= 180.0 ? y - 360.0 : y;
}

// A result point with its longitude in [-180, 180) and the default datum.
inline GeoPoint PointAt(double lat, double lon)
{
    GeoPoint p;
    p.lat = lat;
    p.lon = ReducedLongitude(lon);
    return p;
}

// Geodesic distance in metres between two points.
inline double DistanceBetween(const GeoPoint& a, const GeoPoint& b)
{
    double s12 = 0.0;
    Wgs84().Inverse(a.lat, a.lon, b.lat, b.lon, s12);
    return s12;
}

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

inline Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double k, Vec3 a)
{
    return {k * a.x, k * a.y, k * a.z};
}
inline double Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(Vec3 a)
{
    return std::sqrt(Dot(a, a));
}

// The point on the unit sphere at this latitude and longitude (degrees), and the unit vector
// leaving it on this azimuth. Used for first guesses only. At a pole the azimuth counts from
// the meridian of the given longitude, as GeographicLib counts it.
Vec3 UnitVector(double lat, double lon);
Vec3 UnitDirection(double lat, double lon, double azimuth);

// Latitude and longitude (degrees) of the direction of v; v must not be zero.
void LatLonOf(Vec3 v, double& lat, double& lon);

// A root of f in [lo, hi] by Newton's method kept inside a shrinking bracket (bisection where
// a Newton step would leave it or slow down). f(x, value, slope) writes f and its derivative;
// the values at lo and hi must differ in sign (or one be 0). Stops when a step is shorter
// than `tolerance`; false when the ends do not bracket a root, a value is not finite, or 200
// steps did not settle.
template <typename F>
bool SolveBracketed(F f, double lo, double hi, double guess, double tolerance, double& root)
{
    double flo = 0.0, fhi = 0.0, slope = 0.0;
    f(lo, flo, slope);
    f(hi, fhi, slope);
    if (!std::isfinite(flo) || !std::isfinite(fhi)) return false;
    if (flo == 0.0) {
        root = lo;
        return true;
    }
    if (fhi == 0.0) {
        root = hi;
        return true;
    }
    if ((flo < 0.0) == (fhi < 0.0)) return false;
    double below = flo < 0.0 ? lo : hi;  // f < 0 here
    double above = flo < 0.0 ? hi : lo;  // f > 0 here
    double x = (guess > std::fmin(lo, hi) && guess < std::fmax(lo, hi)) ? guess : 0.5 * (lo + hi);
    double step = std::fabs(hi - lo);
    double lastStep = step;
    double value = 0.0;
    f(x, value, slope);
    for (int i = 0; i < 200; ++i) {
        if (!std::isfinite(value)) return false;
        if (value == 0.0) {
            root = x;
            return true;
        }
        if (value < 0.0) {
            below = x;
        } else {
            above = x;
        }
        const double newton = x - value / slope;
        const bool inside = std::isfinite(newton) && (newton - below) * (newton - above) < 0.0;
        // Newton only while it stays in the bracket and halves its steps at least as fast as
        // bisection would; a flat or wild slope falls back to halving the bracket.
        if (inside && std::fabs(value / slope) < 0.5 * lastStep) {
            lastStep = step;
            step = std::fabs(value / slope);
            x = newton;
        } else {
            lastStep = step;
            step = 0.5 * std::fabs(above - below);
            x = 0.5 * (above + below);
        }
        if (step < tolerance) {
            root = x;
            return true;
        }
        f(x, value, slope);
    }
    return false;
}

}  // namespace norvane::detail
