#pragma once

// Parse: a free-form coordinate text (UTM or latitude and longitude) read into a GeoPoint.

#include "core/geo_point.h"

#include <string>

namespace norvane {

// Reads a free-form coordinate text (UTM first, then latitude and longitude) into point.lat and
// point.lon. Returns false and leaves the point unchanged when the text is neither; a text with
// neither a comma nor a hemisphere letter between its angles is refused.
bool Parse(GeoPoint& point, const std::string& text);

// How the pages read a typed text: NormalizeCoordText on `text` (they show and keep that form),
// then Parse on it. Returns what Parse returns; the text is normalised either way.
bool NormalizeAndParse(GeoPoint& point, std::string& text);

// The UTM branch of Parse: zone digits (above 2147483647 read as 2147483647), a band letter
// directly after them, then easting and northing as digit runs, each with its decimals after a
// point, handed to FromUtm on point.datum. Returns false and leaves the point unchanged when the
// text has no such form, or when the point is not finite or lies beyond ±90 degrees latitude.
bool ParseUtm(GeoPoint& point, const std::string& text);

// The latitude/longitude branch of Parse, given the two halves: N/S and E/W letters anywhere
// in a half give its sign, ParseAngle reads the rest. Writes lat and lon only when both read
// and the latitude lies within ±90 degrees. A half in which a number is left unread (a digit
// after the seconds; in the longitude, numbers on both sides of its E or W) is refused.
bool ParseLatLon(GeoPoint& point, const std::string& latText, const std::string& lonText);

// Reads one angle (degrees, optional minutes and seconds, optional leading '-') in degrees.
// On failure `degrees` is set to 0 when the normalised text is empty or does not begin with a
// digit or '-', and left unchanged otherwise.
bool ParseAngle(const std::string& text, double& degrees);

}  // namespace norvane
