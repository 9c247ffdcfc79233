#pragma once

// CrossingsOfCircles: where two geodesic circles on WGS 84 meet, or the point halfway across their gap.

#include "core/geo_point.h"
#include "geometry/geometry_failure.h"

namespace norvane {

struct CircleCrossings {
    GeometryFailure failure = GeometryFailure::None;
    int count = 0;       // 0, 1 (the circles touch) or 2
    GeoPoint points[2];  // the first `count` hold the crossings, the northern first
    GeoPoint nearest;    // with count 0: the point halfway across the gap between the circles
};

// Where the circle of geodesic radius r1 about c1 meets the circle of radius r2 about c2 on
// WGS 84 (radii in metres, 0 to RadiusLimit). Circles that miss or overlap by no more than
// GeometryTolerance touch at one point. Circles that do not meet get the point halfway across
// their gap on the geodesic through c1 and c2: r1 + (d - r1 - r2) / 2 from c1 for circles
// apart (d the distance c1-c2), and for one circle inside the other halfway between them on
// the same geodesic, beyond c2 for the second inside the first, behind c1 for the first
// inside the second; for concentric circles due north of c1. Each crossing is verified to lie
// on both circles within GeometryTolerance. Fails for circles that coincide, a radius out of
// range, a point beyond latitude +-90, a value not finite, and a solution that does not settle.
CircleCrossings CrossingsOfCircles(const GeoPoint& c1, double r1, const GeoPoint& c2, double r2);

}  // namespace norvane
