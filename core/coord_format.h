#pragma once

// A point's latitude and longitude written in the three angle notations (DDD.DDDD, DD MM.MMM, DD MM SS.SS).

#include "core/geo_point.h"

#include <string>

namespace norvane {

// The three angle notations of a point, for the latitude, the longitude or both. Each reads
// only lat and lon and never fails; values beyond the usual ranges are written as they are.
// Numbers are written as printf writes them in the "C" locale (%.8f, %06.3f, %05.2f, %02d);
// whole degrees of any size as the floor of the double with no decimals (1e10 gives
// 10000000000), NaN and infinity as "nan" and "inf". The hemisphere letter is N/E for
// v >= 0 (so for 0 and -0.0), S/W otherwise (also for NaN).

// "DDD.DDDD": signed decimal degrees with 8 decimals; both are joined by "," with no blank.
std::string FormatLatDeg(const GeoPoint& point);
std::string FormatLonDeg(const GeoPoint& point);
std::string FormatDeg(const GeoPoint& point);

// "DD MM.MMM": hemisphere letter, whole degrees, minutes with 3 decimals; both joined by ", ".
// Minutes of 59.9995 and more carry into the degrees ("N 48 00.000").
std::string FormatLatDegMin(const GeoPoint& point);
std::string FormatLonDegMin(const GeoPoint& point);
std::string FormatDegMin(const GeoPoint& point);

// "DD MM SS.SS": hemisphere letter, whole degrees, minutes, seconds with 2 decimals; both
// joined by ", ". Seconds of 59.995 and more carry into the minutes, 60 minutes into the
// degrees, and a minute is carried only once, so the text reads back to the point.
std::string FormatLatDegMinSec(const GeoPoint& point);
std::string FormatLonDegMinSec(const GeoPoint& point);
std::string FormatDegMinSec(const GeoPoint& point);

}  // namespace norvane
