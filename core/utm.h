#pragma once

#include "core/geo_point.h"

#include <string>

namespace norvane {

// The 20 latitude band letters from 80 S northwards, 8 degrees each ("X" reaches 84 N).
inline constexpr char UtmBandLetters[] = "CDEFGHJKLMNPQRSTUVWX";

// The UTM zone of the point, with the Norway and Svalbard exceptions; the longitude is not
// normalised first, so longitudes below -180 give zones of 0 or less.
int UtmZone(const GeoPoint& point);

// The latitude band letter, or 'Z' outside 80 S to 84 N.
char UtmBand(const GeoPoint& point);

// The grid reference on the point's own ellipsoid, e.g. "31N E 500000 N 0".
std::string FormatUtm(const GeoPoint& point);

// Sets lat and lon from a grid reference on the point's ellipsoid. Returns false and changes
// nothing when the band (either case) is not one of UtmBandLetters.
bool FromUtm(GeoPoint& point, int zone, char band, double easting, double northing);

}  // namespace norvane
