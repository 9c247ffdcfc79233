#pragma once

// ReadGridReference and GridTextsOf: grid references read from a typed text and written for a point.

#include "core/message.h"
#include "grids/grid_read.h"

#include <string>
#include <string_view>

namespace norvane {

// Reads a text that is entirely an MGRS reference (ReadMgrs) or entirely a full Plus code of 10
// or more digits (ReadPlusCode), WGS 84 degrees out, `written` the reference as it is written
// back (also when a text of either shape is Refused; `why`, when given, then holds the reason
// where the reader gives one, else it is left alone). Other for every other text, which the
// coordinate parser then reads; nothing is written then.
// Costs a few byte comparisons for most coordinate texts.
GridRead ReadGridReference(std::string_view text, double& lat, double& lon, std::string& written,
                           Message* why = nullptr);

// The grid references of one WGS 84 point, as the Coord Conversion page and `grids` show them.
struct GridTexts {
    std::string mgrs;        // FormatMgrs: 1 m, "32T MT 43515 61002"
    std::string utmUps;      // FormatUtmUps: "32n 443515 5261002"
    std::string plusCode;    // FormatPlusCode with 11 digits: "8FVC9G8F+6XQ"
    std::string maidenhead;  // FormatMaidenhead with 4 pairs: "JN47fe23"
    std::string geohash;     // FormatGeohash with 10 characters
};

// All five references of a point; all empty when the latitude is outside [-90, 90] or an angle
// is not finite (the coordinate parser reads such latitudes as typed).
GridTexts GridTextsOf(double lat, double lon);

// Whether GridTextsOf gives texts for this point.
bool HasGridTexts(double lat, double lon);

}  // namespace norvane
