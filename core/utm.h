#pragma once

// UTM on a point's own ellipsoid: zone, band letter, and the grid reference written and read.

#include "core/geo_point.h"

#include <string>

namespace norvane {

// The 20 latitude band letters from 80 S northwards, 8 degrees each ("X" reaches 84 N).
inline constexpr char UtmBandLetters[] = "CDEFGHJKLMNPQRSTUVWX";

// The UTM zone of the point, with the Norway and Svalbard exceptions; the longitude is not
// normalised first, so longitudes below -180 give zones of 0 or less (any finite longitude
// gives -58..60). A NaN or infinite longitude gives 0.
int UtmZone(const GeoPoint& point);

// The latitude band letter, or 'Z' outside 80 S to 84 N; a latitude below 0 is always in a
// southern band (C to M), as its northing is.
char UtmBand(const GeoPoint& point);

// The grid reference on the point's own ellipsoid, e.g. "31N E 500000 N 0": zone, band, then
// easting and northing in whole metres (rounded half up); computed for any latitude, band 'Z'
// included, and NaN or infinity written as "nan" or "inf".
std::string FormatUtm(const GeoPoint& point);

// Sets lat and lon (degrees) from a grid reference on the point's ellipsoid; bands N to X are
// northern. Zone, easting and northing have no limits and the longitude is not normalised.
// Returns false and changes nothing when the band (either case) is not one of UtmBandLetters.
bool FromUtm(GeoPoint& point, int zone, char band, double easting, double northing);

}  // namespace norvane
