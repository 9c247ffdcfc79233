// MidpointOf: the point halfway along the shortest geodesic between two points, and their distance.

#include "geometry/midpoint.h"

#include "geometry/geometry_internal.h"

#include <GeographicLib/GeodesicLine.hpp>

namespace norvane {

Midpoint MidpointOf(const GeoPoint& a, const GeoPoint& b)
{
    Midpoint out;
    if (!detail::IsUsable(a) || !detail::IsUsable(b)) {
        out.failure = GeometryFailure::PointOutOfRange;
        return out;
    }
    const GeographicLib::GeodesicLine line = detail::Wgs84().InverseLine(a.lat, a.lon, b.lat, b.lon);
    out.distance = line.Distance();
    double lat = 0.0, lon = 0.0;
    line.Position(0.5 * out.distance, lat, lon);
    out.point = detail::PointAt(lat, lon);
    return out;
}

}  // namespace norvane
