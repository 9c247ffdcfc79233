#pragma once

// How every page and command reads a typed point, put together from the layers below the pages
// as the oracle of the calc_* targets: a text that is entirely an MGRS reference or a full Plus
// code through grids/, a Reverse Wherigo code or a British grid letter reference through their
// readers where the parser does not read it, every other text through NormalizeCoordText and
// Parse of the result; a text that reading refuses through the listing finder's one coordinate
// covering it.

#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "find/listing_finder.h"
#include "grids/grid_text.h"
#include "grids/reverse_wherigo.h"
#include "national/bng_reference.h"

#include <string>

namespace norvane::fuzz {

// Whether the pages' ordinary reading reads `text`; `shown` is the text it writes back (on
// failure too).
inline bool ReadOrdinarilyLikePages(GeoPoint& point, const std::string& text, std::string& shown)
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
    std::string normal = text;
    NormalizeCoordText(normal);
    const WherigoReading code = ReadReverseWherigo(text);
    if (code.status == WherigoStatus::Read) {
        point.lat = WherigoDegrees(code.latE5);
        point.lon = WherigoDegrees(code.lonE5);
        shown = code.code;
        return true;
    }
    GeoPoint parsed = point;
    const bool parserRead = Parse(parsed, normal);
    if (parserRead) point = parsed;
    if (code.status != WherigoStatus::NotACode) {  // a code whose digits do not check
        shown = parserRead ? normal : code.code;
        return parserRead;
    }
    shown = normal;
    if (parserRead) return true;
    Message message;
    if (ReadBngReference(text, lat, lon, written, message) != BngRead::Read) return false;
    point.lat = lat;
    point.lon = lon;
    shown = written;
    return true;
}

// Whether the pages read `text`; `shown` is the text they write back (on failure too): what the
// ordinary reading refuses they read as the finder's single coordinate, the text kept as typed.
inline bool ReadLikePages(GeoPoint& point, const std::string& text, std::string& shown)
{
    if (ReadOrdinarilyLikePages(point, text, shown)) return true;
    Finding finding;
    if (!FindSingleCoordinate(text, finding)) return false;
    point.lat = finding.point.lat;
    point.lon = finding.point.lon;
    shown = text;
    return true;
}

// The message a page gives in place of its own for a text it refused, given the text as written
// back: a grid reference that names no point by itself says why ("Cannot parse coords 9G8F+6X: a
// short Plus code needs its full form …"), so does a Reverse Wherigo code whose digits do not
// check; empty for every other text.
inline std::string GridRefusalLikePages(const std::string& shown)
{
    double lat = 0;
    double lon = 0;
    std::string written;
    Message why;
    if (ReadGridReference(shown, lat, lon, written, &why) == GridRead::Refused && !why.empty()) {
        return "Cannot parse coords " + written + ": " + EnglishText(why);
    }
    return WherigoMessage(ReadReverseWherigo(shown));
}

}  // namespace norvane::fuzz
