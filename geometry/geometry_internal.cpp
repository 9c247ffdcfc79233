// Helpers the geometry tools share: unit vectors and directions, and a vector's latitude and longitude.

#include "geometry/geometry_internal.h"

#include <GeographicLib/Math.hpp>

namespace norvane::detail {

using GeographicLib::Math;

// Converts between degrees and vectors on a sphere whose z axis points to the north pole and x
// axis to latitude 0, longitude 0.
Vec3 UnitVector(double lat, double lon)
{
    double sinLat = 0.0, cosLat = 0.0, sinLon = 0.0, cosLon = 0.0;
    Math::sincosd(lat, sinLat, cosLat);
    Math::sincosd(lon, sinLon, cosLon);
    return {cosLat * cosLon, cosLat * sinLon, sinLat};
}

Vec3 UnitDirection(double lat, double lon, double azimuth)
{
    double sinLat = 0.0, cosLat = 0.0, sinLon = 0.0, cosLon = 0.0, sinAz = 0.0, cosAz = 0.0;
    Math::sincosd(lat, sinLat, cosLat);
    Math::sincosd(lon, sinLon, cosLon);
    Math::sincosd(azimuth, sinAz, cosAz);
    // The derivative of UnitVector by latitude; it keeps unit length even at a pole.
    const Vec3 north{-sinLat * cosLon, -sinLat * sinLon, cosLat};
    const Vec3 east{-sinLon, cosLon, 0.0};
    // Azimuth 90 gives 0 * north + 1 * east.
    return cosAz * north + sinAz * east;
}

void LatLonOf(Vec3 v, double& lat, double& lon)
{
    // Length cancels out, so v need not be a unit vector: (0, 0, 2) gives latitude 90.
    lat = Math::atan2d(v.z, std::hypot(v.x, v.y));
    lon = Math::atan2d(v.y, v.x);
}

}  // namespace norvane::detail
