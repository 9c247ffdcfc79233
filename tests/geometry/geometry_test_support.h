#pragma once

// Points, oracles and checks shared by the geometry tests. The oracles are GeographicLib's
// exact geodesics (elliptic integrals), a different algorithm from the series the tools use.

#include "core/geo_point.h"

#include <GeographicLib/GeodesicExact.hpp>
#include <GeographicLib/GeodesicLineExact.hpp>

#include <cmath>
#include <ostream>
#include <random>

namespace norvane::testing {

inline GeoPoint Pt(double lat, double lon)
{
    GeoPoint p;
    p.lat = lat;
    p.lon = lon;
    return p;
}

inline const GeographicLib::GeodesicExact& Exact()
{
    return GeographicLib::GeodesicExact::WGS84();
}

// Metres between two points, and the azimuth at p towards q, by the exact solver.
inline double Metres(const GeoPoint& p, const GeoPoint& q)
{
    double s12 = 0.0;
    Exact().Inverse(p.lat, p.lon, q.lat, q.lon, s12);
    return s12;
}

inline double AzimuthTo(const GeoPoint& p, const GeoPoint& q)
{
    double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
    Exact().Inverse(p.lat, p.lon, q.lat, q.lon, s12, azi1, azi2);
    return azi1;
}

// The point s metres along the geodesic leaving p on `azimuth`, by the exact solver.
inline GeoPoint Along(const GeoPoint& p, double azimuth, double s)
{
    GeoPoint out;
    Exact().Direct(p.lat, p.lon, azimuth, s, out.lat, out.lon);
    return out;
}

// Difference of two azimuths in degrees, across the seam, in [0, 180].
inline double AzimuthGap(double x, double y)
{
    const double d = std::fmod(std::fabs(x - y), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// How closely an azimuth from a point to another `metres` away can be checked: 1e-9 degrees,
// except within 60 m where that is finer than the rounding of the coordinates (a nanometre),
// and a micrometre across is the test instead.
inline double AzimuthTolerance(double metres)
{
    return std::fmax(1e-9, 1e-6 / std::fabs(metres) * 57.29577951308232);
}

inline GeoPoint RandomPoint(std::mt19937_64& random, double maxLat = 90.0)
{
    std::uniform_real_distribution<double> lat(-maxLat, maxLat), lon(-180.0, 180.0);
    return Pt(lat(random), lon(random));
}

// A point within `metres` of p in a random direction.
inline GeoPoint RandomNear(std::mt19937_64& random, const GeoPoint& p, double metres)
{
    std::uniform_real_distribution<double> azimuth(-180.0, 180.0), fraction(0.0, 1.0);
    return Along(p, azimuth(random), metres * fraction(random));
}

inline double RandomAzimuth(std::mt19937_64& random)
{
    return std::uniform_real_distribution<double>(0.0, 360.0)(random);
}

}  // namespace norvane::testing

namespace norvane {
inline std::ostream& operator<<(std::ostream& os, const GeoPoint& p)
{
    const auto precision = os.precision(15);
    os << '(' << p.lat << ", " << p.lon << ')';
    os.precision(precision);
    return os;
}
}  // namespace norvane
