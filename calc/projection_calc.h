#pragma once

#include "calc/calc_status.h"

#include <string>

namespace norvane {

// Everything the "Projection" page shows after Go.
struct ProjectionResult {
    CalcStatus status = CalcStatus::Skipped;
    // On Failed: "Error Parsing Coordinates" (start point rejected) or "Error Parsing Angle"
    // (bearing rejected).
    std::string message;
    // The text for the start point box: normalised, except after "Error Parsing Coordinates"
    // and when Skipped, where it is as typed.
    std::string startPointText;
    std::string result;  // the projected point in the chosen notation (empty unless Succeeded)
};

// The page's Go. unitsIndex 0-6 (any other value computes with 0, "Miles"); formatIndex
// 0 "DD MM.MMM", 1 "DD.DDDDDDDD", 2 "DD MM SS.SS" (any other value 0); methodIndex a
// GeodesicMethod (1 great circle, 2 rhumb line, any other value Vincenty). The distance is read
// by ReadLeadingNumber, the bearing by ParseAngle. Skipped when any of the three texts is empty.
ProjectionResult CalculateProjection(const std::string& startPointText,
                                     const std::string& distanceText,
                                     const std::string& bearingText, int unitsIndex,
                                     int formatIndex, int methodIndex);

// Reads a typed number as the C library's strtod does in the "C" locale, whatever the process
// locale: leading ASCII blanks skipped, then the longest prefix forming a decimal number with
// optional sign, point and exponent; 0 when there is none ("1,5" gives 1, "12km" gives 12).
// Overflow gives +-infinity.
double ReadLeadingNumber(const std::string& text);

}  // namespace norvane
