// GeometryFailure: why a geometry tool gave no answer, and the text that says so.

#include "geometry/geometry_failure.h"

namespace norvane {

// Picks a fixed English sentence for a failure through one switch with no default label, so a
// compiler that warns about unhandled enumerators can point out a newly added one. Each result is
// a string literal: it stays valid for the whole run and must not be freed.
const char* Describe(GeometryFailure failure)
{
    switch (failure) {
        case GeometryFailure::None: return "";
        case GeometryFailure::PointOutOfRange: return "A point lies beyond latitude 90°";
        case GeometryFailure::DistanceOutOfRange:
            // The same bound as TravelLimit, 2e7 m, typed by hand in km: change both together.
            return "Distance out of range (at most 20000 km either way)";
        case GeometryFailure::AngleOutOfRange: return "Azimuth is not a number";
        // Likewise RadiusLimit, 1e7 m.
        case GeometryFailure::RadiusOutOfRange: return "Radius out of range (0 to 10000 km)";
        case GeometryFailure::CoincidentPoints: return "Two of the points coincide";
        case GeometryFailure::SameLine:
            return "The lines are the same or meet too flatly to fix their crossing";
        case GeometryFailure::SameCircle: return "The circles are the same";
        case GeometryFailure::NearlyCollinear:
            return "The points lie too nearly on one line to fix their centre";
        case GeometryFailure::MeanAtCentre:
            return "The points balance out at the earth's centre: no centroid";
        case GeometryFailure::PointCount: return "A centroid needs 2 to 1000 points";
        case GeometryFailure::Ambiguous: return "Two points fit the circles equally well";
        case GeometryFailure::NoStartPoint: return "No start point arrives there";
        case GeometryFailure::NotSettled: return "The solution does not settle";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

}  // namespace norvane
