#pragma once

// CalculateDistance: the Distance page's Go, distance and azimuths between two typed points.

#include "calc/calc_status.h"
#include "core/message.h"

#include <string>

namespace norvane {

// Everything the "Distance" page shows after Go.
struct DistanceResult {
    CalcStatus status = CalcStatus::Skipped;
    // The page shows no message on failure; Failed always comes with an empty message.
    Message message;
    // The texts for the two input boxes: normalised when Succeeded, as typed otherwise.
    std::string point1Text, point2Text;
    std::string distance;        // e.g. "1.500000 km" (metres x unit factor, six decimals, abbreviation)
    std::string forwardAzimuth;  // e.g. "45.000000°"
    std::string reverseAzimuth;
    // The same three as numbers alone, for answers that write the unit apart: "1.500000" in
    // `unit` ("km"), "45.000000" and the reverse azimuth in degrees.
    std::string distanceNumber, forwardAzimuthNumber, reverseAzimuthNumber;
    const char* unit = "";
};

// The page's Go. unitsIndex indexes DistanceUnits, methodIndex GeodesicMethods; an index
// outside its table computes with row 0 (Miles, Vincenty). Skipped when either text is empty;
// Failed when either does not parse.
DistanceResult CalculateDistance(const std::string& point1Text, const std::string& point2Text, int unitsIndex,
                                 int methodIndex);

// The same into `out`, every member set; its strings keep their storage from call to call, so
// a batch that reuses one result allocates nothing per request.
void CalculateDistance(const std::string& point1Text, const std::string& point2Text, int unitsIndex,
                       int methodIndex, DistanceResult& out);

}  // namespace norvane
