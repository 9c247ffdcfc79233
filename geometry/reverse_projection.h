#pragma once

// StartOfProjection: the start point from which a distance on an azimuth arrives at a destination.

#include "core/geo_point.h"
#include "geometry/geometry_failure.h"

namespace norvane {

struct ReverseProjection {
    GeometryFailure failure = GeometryFailure::None;
    GeoPoint start;  // the point from which the travel arrives
};

// The start point P from which travelling `distance` metres (up to TravelLimit either way) on
// the geodesic leaving P on `azimuth` (degrees clockwise from north at P) arrives at
// `destination` on WGS 84. Where several start points arrive, the one whose latitude is nearest
// that of the destination projected back on azimuth + 180 degrees. The answer is verified to
// arrive within GeometryTolerance. Fails when no start point arrives, for a distance out of
// range, a point beyond latitude +-90, a value not finite, and a solution that does not settle.
ReverseProjection StartOfProjection(const GeoPoint& destination, double distance, double azimuth);

}  // namespace norvane
