#pragma once

// CentreOfThree: the point of WGS 84 equidistant from three points, and that distance.

#include "core/geo_point.h"
#include "geometry/geometry_failure.h"

namespace norvane {

struct Circumcentre {
    GeometryFailure failure = GeometryFailure::None;
    GeoPoint point;       // equally far from the three points along geodesics
    double radius = 0.0;  // that distance, metres
};

// The point of WGS 84 equidistant from a, b and c, and that distance. Of the two such points
// (one on each side of the earth) the nearer, with the smaller radius; where both are equally
// near, as the poles are for three points on the equator, the northern one. The answer is
// verified: its three distances agree to GeometryTolerance. Fails for two points closer than
// CoincidenceLimit, for points so nearly on one short line that double rounding alone moves
// the centre by more than GeometryTolerance (NearlyCollinear), a point beyond latitude +-90 or
// not finite, and a solution that does not settle.
Circumcentre CentreOfThree(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c);

}  // namespace norvane
