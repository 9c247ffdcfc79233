#pragma once

// CrossingOfLines: the crossing of two geodesic lines on WGS 84 (start and azimuth, or two points).

#include "core/geo_point.h"
#include "geometry/geometry_failure.h"

namespace norvane {

struct LineCrossing {
    GeometryFailure failure = GeometryFailure::None;
    GeoPoint point;          // where the two geodesics cross
    double distanceA = 0.0;  // metres from the first line's start, negative behind it
    double distanceB = 0.0;  // metres from the second line's start, negative behind it
};

// The crossing of the geodesic leaving a on azimuthA (degrees clockwise from north) with the
// geodesic leaving b on azimuthB, both extended both ways on WGS 84. Of their crossings the
// one whose distances along the two lines have the smallest sum of absolute values; of two
// equally near, the one further ahead. Two meridians meet at a pole. The answer is verified to
// lie on both lines within GeometryTolerance. Fails for the same geodesic twice, for lines
// meeting so flatly that rounding could move their crossing by more than the tolerance, a point
// beyond latitude +-90, a value not finite, and a solution that does not settle.
LineCrossing CrossingOfLines(const GeoPoint& a, double azimuthA, const GeoPoint& b, double azimuthB);

// The crossing of the geodesic through a1 and a2 with the geodesic through b1 and b2, each line
// the shortest geodesic between its two points extended both ways; distances count from a1
// (positive towards a2) and b1 (positive towards b2). Also fails when a line's two points are
// closer than CoincidenceLimit.
LineCrossing CrossingOfLinesThrough(const GeoPoint& a1, const GeoPoint& a2, const GeoPoint& b1,
                                    const GeoPoint& b2);

}  // namespace norvane
