#pragma once

// CalculateCoordConversion: the Coord Conversion page's Go, one point in every notation.

#include "calc/calc_status.h"
#include "core/geo_point.h"
#include "core/message.h"

#include <string>

namespace norvane {

// Everything the "Coord Conversion" page shows after Go.
struct CoordConversionResult {
    CalcStatus status = CalcStatus::Skipped;
    Message message;        // on Failed: "Cannot parse coords %1", the normalised text
    std::string coordText;  // the text for the input box: normalised (Succeeded and Failed),
                            // unchanged when Skipped
    // The ten results (empty unless Succeeded), named after their formatters.
    std::string latDeg, lonDeg, deg;                    // "DDD.DDDD" row
    std::string latDegMin, lonDegMin, degMin;           // "DD MM.MMM" row
    std::string latDegMinSec, lonDegMinSec, degMinSec;  // "DD MM SS.SS" row
    std::string utm;                                    // "UTM" row
    // The grid rows below it (empty unless Succeeded and filled; all four empty for a latitude
    // beyond 90 degrees, which has no grid reference).
    std::string mgrs;        // 1 m, "32T MT 43515 61002"; UPS letters near the poles
    std::string plusCode;    // 11 digits, "8FVC9G8F+6XQ"
    std::string maidenhead;  // 4 pairs, "JN47fe23"
    std::string geohash;     // 10 characters
    GeoPoint point;          // the point read (Succeeded), for the exchange formats
    // Below the grid rows: the Reverse Wherigo code of the point truncated to five decimals,
    // "104181 924569 248105" (empty where the grid rows are, and for a latitude beyond 90).
    std::string reverseWherigo;
};

// Whether the grid rows are computed: the page shows them; `convert` writes only the ten
// results and need not pay for them.
enum class CoordGridRows { Filled, Left };

// The page's Go on the typed coordinate text: read it with ReadPoint into a default point (an
// MGRS reference, a full Plus code or a Reverse Wherigo code first, else the normal form parsed),
// write it in the nine angle notations, as UTM and, when asked, in the four grid notations and as
// a Reverse Wherigo code. Skipped for an empty text. A Reverse Wherigo code that is not valid
// fails with ReadPointRefusal's message instead of "Cannot parse coords".
CoordConversionResult CalculateCoordConversion(const std::string& coordText,
                                               CoordGridRows rows = CoordGridRows::Filled);

}  // namespace norvane
