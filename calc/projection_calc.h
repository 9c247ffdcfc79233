#pragma once

// CalculateProjection: the Projection page's Go, the point reached from a start, distance and bearing.

#include "calc/calc_status.h"
#include "calc/typed_numbers.h"  // ReadLeadingNumber, which reads the distance
#include "core/geo_point.h"
#include "core/message.h"

#include <string>

namespace norvane {

// Everything the "Projection" page shows after Go.
struct ProjectionResult {
    CalcStatus status = CalcStatus::Skipped;
    // On Failed: ErrorParsingCoordinates (start point rejected) or ErrorParsingAngle (bearing
    // rejected), see calc/messages.h.
    Message message;
    // The text for the start point box: normalised, except after ErrorParsingCoordinates and
    // when Skipped, where it is as typed.
    std::string startPointText;
    std::string result;  // the projected point in the chosen notation (empty unless Succeeded)
    GeoPoint point;      // the projected point itself (Succeeded), for the exchange formats
};

// The page's Go. unitsIndex indexes DistanceUnits, formatIndex PointFormats, methodIndex
// GeodesicMethods; an index outside its table computes with row 0 (Miles, "DD MM.MMM",
// Vincenty). The distance is read by ReadLeadingNumber, the bearing by ParseAngle. Skipped when
// any of the three texts is empty.
ProjectionResult CalculateProjection(const std::string& startPointText, const std::string& distanceText,
                                     const std::string& bearingText, int unitsIndex, int formatIndex,
                                     int methodIndex);

}  // namespace norvane
