#pragma once

#include "calc/calc_status.h"

#include <string>

namespace norvane {

// Everything the "Distance" page shows after Go.
struct DistanceResult {
    CalcStatus status = CalcStatus::Skipped;
    // The page shows no message on failure; Failed always comes with an empty message.
    std::string message;
    // The texts for the two input boxes: normalised when Succeeded, as typed otherwise.
    std::string point1Text, point2Text;
    std::string distance;        // e.g. "1.500000 km" (metres x unit factor, six decimals, abbreviation)
    std::string forwardAzimuth;  // e.g. "45.000000°"
    std::string reverseAzimuth;
};

// The page's Go. unitsIndex is the units list's index (0-6; any other value computes with
// index 0, "Miles"); methodIndex is the GeodesicMethod (1 great circle, 2 rhumb line, any
// other value Vincenty). Skipped when either text is empty; Failed when either does not parse.
DistanceResult CalculateDistance(const std::string& point1Text, const std::string& point2Text,
                                 int unitsIndex, int methodIndex);

}  // namespace norvane
