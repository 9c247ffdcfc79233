#pragma once

// How every page and command reads a typed point, put together from the layers below the pages
// as the oracle of the calc_* targets: a text that is entirely an MGRS reference or a full Plus
// code through grids/, every other text through NormalizeCoordText and Parse of the result.

#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "grids/grid_text.h"

#include <string>

namespace norvane::fuzz {

// Whether the pages read `text`; `shown` is the text they write back (on failure too).
inline bool ReadLikePages(GeoPoint& point, const std::string& text, std::string& shown)
{
    double lat = 0;
    double lon = 0;
    std::string written;
    switch (ReadGridReference(text, lat, lon, written)) {
        case GridRead::Read:
            point.lat = lat;
            point.lon = lon;
            shown = written;
            return true;
        case GridRead::Refused: shown = written; return false;
        case GridRead::Other: break;
    }
    // The pages keep the normal form and read that (NormalizeAndParse): normalising again can
    // change a text ("3LALONT0A .7" shows as "3LAT0A .7", which reads as another UTM text), so
    // Parse of the typed text is not the oracle.
    shown = text;
    NormalizeCoordText(shown);
    return Parse(point, shown);
}

}  // namespace norvane::fuzz
