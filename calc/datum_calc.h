#pragma once

// CalculateDatumConversion: the Datum Conversion page's Go, a point moved from one datum to another.

#include "calc/calc_status.h"
#include "core/geo_point.h"
#include "core/message.h"

#include <string>

namespace norvane {

// Everything the "Datum Conversion" page shows after Go. The coordinate box keeps the text
// as typed, so there is no text to write back.
struct DatumConversionResult {
    CalcStatus status = CalcStatus::Skipped;
    Message message;     // on Failed: ErrorParsingCoordinates (calc/messages.h), or for a
                         // Reverse Wherigo code that is not valid ReadPointRefusal's message
    std::string result;  // the converted point, "DD MM.MMM" notation (empty unless Succeeded)
    GeoPoint point;      // the converted point itself, on the target datum (Succeeded)
};

// The page's Go: parse the normalised text, parse it again into a point carrying the source
// datum (so UTM is read on that ellipsoid), convert to the target datum. Datum indexes are
// catalogue positions (calc/datum_choices.h); any other value computes with 0, "WGS-84".
// Skipped for an empty text.
DatumConversionResult CalculateDatumConversion(const std::string& coordText, int sourceDatumIndex,
                                               int targetDatumIndex);

}  // namespace norvane
