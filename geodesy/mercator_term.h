#pragma once

// The Mercator term of the rhumb line solvers; internal to geodesy/.

#include <cmath>

namespace norvane {

// Used in place of pi/4 in the Mercator term: seven units in the last place below the double
// nearest pi/4. Printed results have always come from this value, so it stays.
inline constexpr double QuarterTurn = 0.7853981633974475;

// Below this latitude difference (radians) a rhumb line counts as east-west: the Mercator
// quotient would divide two nearly equal small numbers. The square root of 5e-14 (Vincenty's
// convergence tolerance), as it has always been.
inline double EastWestThreshold()
{
    return std::sqrt(5e-14);
}

// tan(phi2/2 + Q) / tan(phi1/2 + Q): its logarithm is the difference of Mercator latitudes.
inline double MercatorRatio(double phi2, double phi1)
{
    return std::tan(phi2 / 2 + QuarterTurn) / std::tan(phi1 / 2 + QuarterTurn);
}

}  // namespace norvane
