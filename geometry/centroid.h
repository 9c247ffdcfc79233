#pragma once

// CentroidOf: the geocentric mean and the plain mean of up to 1000 points on WGS 84.

#include "core/geo_point.h"
#include "geometry/geometry_failure.h"

#include <cstddef>

namespace norvane {

inline constexpr std::size_t CentroidMinPoints = 2;
inline constexpr std::size_t CentroidMaxPoints = 1000;

struct Centroid {
    GeometryFailure failure = GeometryFailure::None;
    GeoPoint vectorMean;  // below the mean of the points' geocentric X, Y, Z on WGS 84
    GeoPoint plainMean;   // mean latitude, mean longitude across the narrowest longitude span
};

// The centroid of `count` points (2 to 1000, at height 0): the geodetic latitude and longitude
// of their mean geocentric position, and the plain mean of their latitudes and longitudes.
// The longitudes are averaged over the smallest arc that holds them all, so 179 and -179
// average to 180 (written -180); of two equally small arcs the one reached first going east
// from -180. Fails for a count out of range, a point beyond latitude +-90 or not finite, and
// when the mean position lies within 1 km of the earth's centre (points that balance out,
// such as two antipodes), where its direction is not defined to the tolerance.
Centroid CentroidOf(const GeoPoint* points, std::size_t count);

}  // namespace norvane
