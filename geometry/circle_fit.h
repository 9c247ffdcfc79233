#pragma once

// FitOfCircles: the point of WGS 84 that best fits three geodesic circles (least squares).

#include "core/geo_point.h"
#include "geometry/geometry_failure.h"

namespace norvane {

struct CircleFit {
    GeometryFailure failure = GeometryFailure::None;
    GeoPoint point;                // where the sum of squared misses is least
    double largestLeftover = 0.0;  // the largest |distance - radius| there, metres
};

// The point of WGS 84 that best fits three circles of geodesic radius radii[i] (metres, 0 to
// RadiusLimit) about centres[i]: the least sum of squares of (distance to the centre - radius).
// Every crossing or nearest approach of two of the circles starts a search for a least sum;
// the least of those is the answer, located to well within GeometryTolerance. Fails when
// another point more than 1 m away fits to within 1 mm as well (centres on one geodesic give
// two mirror answers), for a radius out of range, a point beyond latitude +-90, a value not
// finite, and a solution that does not settle.
CircleFit FitOfCircles(const GeoPoint (&centres)[3], const double (&radii)[3]);

}  // namespace norvane
