#pragma once

#include "calc/calc_status.h"

#include <string>

namespace norvane {

// Everything the "Coord Conversion" page shows after Go.
struct CoordConversionResult {
    CalcStatus status = CalcStatus::Skipped;
    std::string message;    // on Failed: CannotParseCoordsPrefix + the normalised text
    std::string coordText;  // the text for the input box: normalised (Succeeded and Failed),
                            // unchanged when Skipped
    // The ten results (empty unless Succeeded), named after their formatters.
    std::string latDeg, lonDeg, deg;                     // "DDD.DDDD" row
    std::string latDegMin, lonDegMin, degMin;            // "DD MM.MMM" row
    std::string latDegMinSec, lonDegMinSec, degMinSec;   // "DD MM SS.SS" row
    std::string utm;                                     // "UTM" row
};

// The page's Go on the typed coordinate text: normalise a copy, parse it into a default point,
// write it in the nine angle notations and as UTM. Skipped for an empty text.
CoordConversionResult CalculateCoordConversion(const std::string& coordText);

}  // namespace norvane
