#pragma once

// The links of a point shown in a result box: a geo: URI and an OpenStreetMap address.

#include <string>

namespace norvane {

struct PointLinks {
    std::string geoUri;  // "geo:47.20833333,-122.5"
    std::string mapUrl;  // "https://www.openstreetmap.org/?mlat=47.20833333&mlon=-122.5#map=16/..."
};

// The links of `text` when it is one whole point in a notation ReadPoint reads (degrees,
// minutes, seconds, UTM, MGRS, Plus codes), read on WGS 84, or a candidate line of the Formula
// page ("B=3  N 47 12.345 E 8 26.789": the point after two blanks); both empty for every other text:
// a latitude or longitude alone, a distance, an azimuth, a point beyond the poles.
PointLinks PointLinksOf(const std::string& text);

}  // namespace norvane
