#pragma once

#include "calc/calc_status.h"

#include <string>

namespace norvane {

// Everything the "Projection" page shows after Go.
struct ProjectionResult {
    CalcStatus status = CalcStatus::Skipped;
    // On Failed: ErrorParsingCoordinates (start point rejected) or ErrorParsingAngle (bearing
    // rejected), see calc/messages.h.
    std::string message;
    // The text for the start point box: normalised, except after ErrorParsingCoordinates and
    // when Skipped, where it is as typed.
    std::string startPointText;
    std::string result;  // the projected point in the chosen notation (empty unless Succeeded)
};

// The page's Go. unitsIndex indexes DistanceUnits, formatIndex PointFormats, methodIndex
// GeodesicMethods; an index outside its table computes with row 0 (Miles, "DD MM.MMM",
// Vincenty). The distance is read by ReadLeadingNumber, the bearing by ParseAngle. Skipped when
// any of the three texts is empty.
ProjectionResult CalculateProjection(const std::string& startPointText, const std::string& distanceText,
                                     const std::string& bearingText, int unitsIndex, int formatIndex,
                                     int methodIndex);

// Reads a typed number as the C library's strtod does in the "C" locale, whatever the process
// locale: leading ASCII blanks skipped, then the longest prefix forming a decimal number with
// optional sign, point and exponent; 0 when there is none ("1,5" gives 1, "12km" gives 12).
// Overflow gives +-infinity.
double ReadLeadingNumber(const std::string& text);

// norvane-cli's stricter readings, where a script must hear of a typo instead of computing with
// part of a number; the page keeps the readings above.

// Reads the number as ReadLeadingNumber does, but only when ASCII blanks are all the text holds
// besides it ("12", " 1e3 "; not "12km", "1,5", "abc" or ""). Returns false otherwise and leaves
// `value` unchanged.
bool ReadWholeNumber(const std::string& text, double& value);

// Whether ParseAngle reads all of the text: in its normal form an optional '-' and one, two or
// three numbers (degrees, minutes, seconds), each digits with at most one point ("45", "-7.5",
// "45 30", "45° 30' 10\""; not "45,5", "1.2.5", "N 45", "45 30 10 20"). The ranges are left to
// ParseAngle.
bool IsWholeAngle(const std::string& text);

}  // namespace norvane
