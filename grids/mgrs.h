#pragma once

// MGRS and UTM/UPS of WGS 84 points through GeographicLib, written and read as GeoConvert does.

#include "core/message.h"
#include "grids/grid_read.h"

#include <string>
#include <string_view>

namespace norvane {

// MGRS and UTM/UPS of WGS 84 points through GeographicLib (MGRS, UTMUPS, GeoCoords), so every
// text agrees with GeographicLib's GeoConvert. Angles in degrees; a latitude outside [-90, 90]
// or an angle that is not finite has no reference (empty text); longitudes are taken modulo 360.

// The MGRS reference at 1 m (easting and northing truncated, as GeoConvert -m writes them) with
// one blank between zone, square, easting and northing: "32T MT 43515 61002"; at and beyond
// 84° N and 80° S the UPS form "Z AH 00000 00000".
std::string FormatMgrs(double lat, double lon);

// The UTM or UPS reference in whole metres as GeoConvert -u writes it: zone and hemisphere,
// easting, northing ("32n 443515 5261002"); UPS has the hemisphere alone ("n 2000000 2000000").
std::string FormatUtmUps(double lat, double lon);

// Reads a text that is entirely an MGRS reference: ASCII blanks around it and between its parts,
// any case; a UTM zone 1-60 (one or two digits) directly followed by a band letter C-X, or a
// UPS zone letter A, B, Y or Z; a 100 km square of two letters; then an even number of 0-10
// digits, as one run or as two runs of equal length; two runs of five digits may each carry
// decimals of a metre ("12S TC 52999.999 86999.999"). Read: lat and lon set to the centre of the
// square the reference names (with decimals: the point itself), `written` to the reference in
// upper case with one blank between its parts ("31U DQ 48251 11932"). Refused: of that shape,
// but GeographicLib names no square by it (letters I or O, a square outside the zone, a band that
// does not fit: `why`, when given, then holds GeographicLib's reason, "Row letter I not in UTM set
// ABCDEFGHJKLMNPQRSTUV"), or decimals after fewer than five digits or after one run (`why` says
// so); only `written` (and `why`) is set. Other: any other text; nothing is written.
GridRead ReadMgrs(std::string_view text, double& lat, double& lon, std::string& written,
                  Message* why = nullptr);

}  // namespace norvane
