#pragma once

// The direct problem: the point reached from a start, distance and bearing, by each geodesic method.

#include "core/geo_point.h"
#include "geodesy/geodesic_method.h"

namespace norvane {

// The direct problem: the point reached from `start` after `metres` on the initial bearing
// `bearingDegrees` (clockwise from north, any size and sign; negative metres travel
// backwards). The result carries the default datum and radius whatever `start` carries; its
// latitude is clamped to [-90, 90] and its longitude normalised to [-180, 180).

// On the ellipsoid of `start`, Vincenty's direct formula.
GeoPoint ProjectVincenty(const GeoPoint& start, double metres, double bearingDegrees);

// Along a great circle of the sphere of radius start.radius.
GeoPoint ProjectGreatCircle(const GeoPoint& start, double metres, double bearingDegrees);

// Along a rhumb line on the sphere of radius start.radius. A course that runs over a pole
// ends at that pole with the start longitude.
GeoPoint ProjectRhumbLine(const GeoPoint& start, double metres, double bearingDegrees);

// The operation `method` selects; any value but GreatCircle and RhumbLine selects Vincenty.
GeoPoint Project(GeodesicMethod method, const GeoPoint& start, double metres, double bearingDegrees);

}  // namespace norvane
