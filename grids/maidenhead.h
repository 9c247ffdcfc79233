#pragma once

// The Maidenhead locator: a point's locator written, and a locator read to its cell's centre.

#include <string>
#include <string_view>

namespace norvane {

// The Maidenhead locator of the radio amateurs, written from the published system: pairs of
// longitude-then-latitude characters, a field (A-R: 20 by 10 degrees), a square (0-9: 2 by 1
// degrees), a subsquare (a-x: 5 by 2.5 minutes) and an extended square (0-9: 30 by 15 seconds).

// The locator of a point with `pairs` pairs (1-4; others give an empty text), fields in upper
// case and subsquares in lower case: "JN47fe23". Longitudes are taken modulo 360; latitude 90
// falls into the northernmost row; a point within a micrometre below a cell edge counts as on
// it. Empty for a latitude outside [-90, 90] or an angle that is not finite.
std::string FormatMaidenhead(double lat, double lon, int pairs);

// Reads a locator of 1-4 pairs (any case, nothing around it) to the centre of its cell, in
// degrees. Returns false and writes nothing for any other text.
bool ReadMaidenhead(std::string_view text, double& lat, double& lon);

}  // namespace norvane
