#pragma once

// GeometryFailure: why a geometry tool gave no answer, and the text that says so.

namespace norvane {

// Why a geometry tool gave no answer. Every tool's result carries one; with None its other
// fields hold the answer, otherwise they are left at their defaults.
enum class GeometryFailure {
    None,
    PointOutOfRange,     // a latitude beyond +-90 degrees, or a coordinate that is not finite
    DistanceOutOfRange,  // a distance that is not finite or beyond the tool's range
    AngleOutOfRange,     // an azimuth that is not finite
    RadiusOutOfRange,    // a radius below 0 or above RadiusLimit
    CoincidentPoints,    // two points that must differ are closer than CoincidenceLimit
    SameLine,            // the lines are one geodesic, or meet too flatly to fix their crossing
    SameCircle,          // the circles coincide everywhere to within the tolerance
    NearlyCollinear,     // three points so nearly on one line that rounding moves their centre
    MeanAtCentre,        // the points' geocentric mean is too near the earth's centre
    PointCount,          // fewer than 2 or more than 1000 points for a centroid
    Ambiguous,           // two clearly distinct points fit the circles equally well
    NoStartPoint,        // no start point arrives at the given point
    NotSettled,          // the solution did not settle within its bounded iterations
};

// A short sentence for the user, e.g. "Two of the points coincide".
const char* Describe(GeometryFailure failure);

// Every answer is verified to this tolerance (metres) before it is returned, and circles or a
// line and a circle that miss or overlap by no more than this count as touching at one point.
inline constexpr double GeometryTolerance = 1e-4;

// Points closer than this (metres) count as one point where a tool needs distinct points.
inline constexpr double CoincidenceLimit = 1e-3;

// The largest radius a circle may have (metres): a quarter of the earth. Beyond it a circle
// bends back round the far side and its crossings with a line are no longer a pair about the
// line's nearest point to the centre.
inline constexpr double RadiusLimit = 1e7;

// The longest distance a reverse projection travels (metres): about half the earth round.
inline constexpr double TravelLimit = 2e7;

}  // namespace norvane
