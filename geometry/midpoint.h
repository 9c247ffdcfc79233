#pragma once

// MidpointOf: the point halfway along the shortest geodesic between two points, and their distance.

#include "core/geo_point.h"
#include "geometry/geometry_failure.h"

namespace norvane {

struct Midpoint {
    GeometryFailure failure = GeometryFailure::None;
    GeoPoint point;         // halfway along the shortest geodesic from a to b
    double distance = 0.0;  // metres from a to b
};

// The midpoint of a and b on WGS 84 and their distance. Where two shortest geodesics join a
// and b (exactly antipodal points), the one GeographicLib's inverse solution takes. Fails
// only for a point beyond latitude +-90 or not finite.
Midpoint MidpointOf(const GeoPoint& a, const GeoPoint& b);

}  // namespace norvane
