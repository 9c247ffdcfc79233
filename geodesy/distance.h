#pragma once

// The inverse problem: distance and azimuths between two points by Vincenty, great circle or rhumb line.

#include "core/geo_point.h"
#include "geodesy/geodesic_method.h"

namespace norvane {

// The inverse problem from `from` to `to`. Each returns the distance in metres and writes the
// forward azimuth (at `from`, towards `to`) and the reverse azimuth (at `to`, back towards
// `from`), in degrees clockwise from north. Of `to` only lat and lon are read. None fails;
// for finite inputs the results are finite.

// On the ellipsoid of `from` (datum.a, datum.invFlattening), Vincenty's inverse formula.
// Where it does not settle (nearly antipodal points) or cannot answer, Karney's geodesic on
// the same ellipsoid answers instead. Azimuths lie in [0, 360).
double DistanceVincenty(const GeoPoint& from, const GeoPoint& to, double& forwardAzimuth,
                        double& reverseAzimuth);

// Along the great circle of the sphere of radius from.radius. Below 1 cm a flat
// approximation gives the distance (0 for coincident points).
double DistanceGreatCircle(const GeoPoint& from, const GeoPoint& to, double& forwardAzimuth,
                           double& reverseAzimuth);

// Along the rhumb line (constant bearing) on the sphere of radius from.radius. The longitude
// difference is not reduced: 179 to -179 runs 358 degrees westwards.
double DistanceRhumbLine(const GeoPoint& from, const GeoPoint& to, double& forwardAzimuth,
                         double& reverseAzimuth);

// The operation `method` selects; any value but GreatCircle and RhumbLine selects Vincenty.
double Distance(GeodesicMethod method, const GeoPoint& from, const GeoPoint& to, double& forwardAzimuth,
                double& reverseAzimuth);

}  // namespace norvane
