#pragma once

// Random points and comparisons shared by the geodesy tests.

#include <cmath>
#include <random>

#include <GeographicLib/Geodesic.hpp>

#include "core/geo_point.h"

namespace norvane::testing {

// Difference of two azimuths in degrees, across the 0/360 seam.
inline double AzimuthGap(double x, double y)
{
    double d = std::fmod(std::fabs(x - y), 360.0);
    return d > 180 ? 360 - d : d;
}

// A point on the default datum.
inline GeoPoint Point(double lat, double lon)
{
    GeoPoint p;
    p.lat = lat;
    p.lon = lon;
    return p;
}

inline GeoPoint RandomPoint(std::mt19937_64& random, double maxLat = 90)
{
    std::uniform_real_distribution<double> lat(-maxLat, maxLat), lon(-180, 180);
    GeoPoint p;
    p.lat = lat(random);
    p.lon = lon(random);
    return p;
}

// Angular distance in degrees on the unit sphere between p and the antipode of q.
inline double DegreesFromAntipode(const GeoPoint& p, const GeoPoint& q)
{
    const double r = 3.14159265358979323846 / 180;
    const double lat = -q.lat * r, lon = (q.lon + 180) * r;
    const double c =
        std::sin(p.lat * r) * std::sin(lat) + std::cos(p.lat * r) * std::cos(lat) * std::cos(p.lon * r - lon);
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) / r;
}

inline const GeographicLib::Geodesic& Wgs84Oracle()
{
    static const GeographicLib::Geodesic geodesic(6378137.0, 1 / 298.257223563);
    return geodesic;
}

// Metres between two points on WGS 84, by Karney's solver.
inline double MetresApart(const GeoPoint& p, const GeoPoint& q)
{
    double s12 = 0;
    Wgs84Oracle().Inverse(p.lat, p.lon, q.lat, q.lon, s12);
    return s12;
}

}  // namespace norvane::testing
