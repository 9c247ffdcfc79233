#pragma once

#include "core/geo_point.h"

#include <string>

namespace norvane {

// The three angle notations of a point, for the latitude, the longitude or both. Each reads
// only lat and lon and never fails; values beyond the usual ranges are written as they are.

// "DDD.DDDD": signed decimal degrees with 8 decimals; both are joined by "," with no blank.
std::string FormatLatDeg(const GeoPoint& point);
std::string FormatLonDeg(const GeoPoint& point);
std::string FormatDeg(const GeoPoint& point);

// "DD MM.MMM": hemisphere letter, whole degrees, minutes with 3 decimals; both joined by ", ".
std::string FormatLatDegMin(const GeoPoint& point);
std::string FormatLonDegMin(const GeoPoint& point);
std::string FormatDegMin(const GeoPoint& point);

// "DD MM SS.SS": hemisphere letter, whole degrees, minutes, seconds with 2 decimals.
std::string FormatLatDegMinSec(const GeoPoint& point);
std::string FormatLonDegMinSec(const GeoPoint& point);
std::string FormatDegMinSec(const GeoPoint& point);

}  // namespace norvane
