#pragma once

// The two inverse solvers behind DistanceVincenty, apart, for the tests and benchmarks that
// compare them. Pages and tools use geodesy/distance.h.

#include "core/geo_point.h"

namespace norvane::detail {

struct InverseSolution {
    double distance = 0.0;        // metres
    double forwardAzimuth = 0.0;  // degrees in [0, 360)
    double reverseAzimuth = 0.0;  // degrees in [0, 360)
    int passes = 0;               // iterations of Vincenty's loop (0 for the other solver)
    bool settled = true;          // false: the cap was reached or the answer is not finite
};

// Vincenty's iteration settles in a handful of passes except next to the antipode, where it
// crawls or cycles; by 200 passes it has either settled or will not. Where it plainly will not
// settle by then it is given up sooner, usually within a few passes.
inline constexpr int VincentyPassCap = 200;

// Vincenty's inverse formula on from's ellipsoid, with the pass cap, the early end of an
// iteration that will not settle, and the equator guard (cos 2 sigma_m = 0 where
// cos^2 alpha = 0). Check `settled` before trusting the answer.
InverseSolution VincentyInverse(const GeoPoint& from, const GeoPoint& to);

// Karney's geodesic (GeographicLib) on from's ellipsoid for the same two points, with the
// azimuths in Vincenty's conventions. A latitude beyond +-90 is read the way Vincenty reads it
// (reduced latitude = latitude). NaN results for an ellipsoid GeographicLib rejects.
InverseSolution KarneyInverse(const GeoPoint& from, const GeoPoint& to);

}  // namespace norvane::detail
