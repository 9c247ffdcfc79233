#pragma once

// CrossingsOfLineAndCircle: where a geodesic line meets a geodesic circle on WGS 84.

#include "core/geo_point.h"
#include "geometry/geometry_failure.h"

namespace norvane {

struct LineCircleCrossings {
    GeometryFailure failure = GeometryFailure::None;
    int count = 0;                     // 0, 1 (the line touches the circle) or 2
    GeoPoint points[2];                // the first `count` hold the crossings, nearest to the start first
    double distances[2] = {0.0, 0.0};  // metres along the line from its start, negative behind
};

// Where the geodesic leaving a on `azimuth` (degrees clockwise from north), extended both ways
// on WGS 84, meets the circle of geodesic radius `radius` metres (0 to RadiusLimit) about
// `centre`: the pair of crossings either side of the line's nearest point to the centre, that
// point taken within half a turn of a. A line that misses or cuts the circle by no more than
// GeometryTolerance touches it at that nearest point. Each crossing is verified to lie at the
// radius within GeometryTolerance. Fails for a radius out of range, a point beyond latitude
// +-90, a value not finite, and a solution that does not settle.
LineCircleCrossings CrossingsOfLineAndCircle(const GeoPoint& a, double azimuth, const GeoPoint& centre,
                                             double radius);

}  // namespace norvane
