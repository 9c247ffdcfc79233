#pragma once

// Geohash through GeographicLib: a point's geohash written, and a geohash read to its cell's centre.

#include <string>
#include <string_view>

namespace norvane {

// Geohash through GeographicLib's Geohash.

// The geohash of a point with `length` characters (1-18; others give an empty text), lower
// case: "u4pruydqqv" for length 10. Longitudes are taken modulo 360. Empty for a latitude
// outside [-90, 90] or an angle that is not finite.
std::string FormatGeohash(double lat, double lon, int length);

// Reads a geohash of 1-18 characters (any case, nothing around it) to the centre of its cell, in
// degrees. Returns false and writes nothing for any other text.
bool ReadGeohash(std::string_view text, double& lat, double& lon);

}  // namespace norvane
