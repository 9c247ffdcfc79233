#pragma once

// ReadPoint: a typed point text read as every page and command reads one (grid references included).

#include "core/geo_point.h"
#include "core/message.h"

#include <string>

namespace norvane {

// The ordinary reading of a typed point text. A text that is entirely an MGRS
// reference or entirely a full Plus code of 10 or more digits (grids/grid_text.h) gives the
// centre of the square or cell it names, in WGS 84 degrees (the point's datum is left as it
// is), and `text` becomes the reference as written back ("31U DQ 48251 11932"); an MGRS-shaped
// text that names no square fails, `text` then written the same way. A text that is entirely a
// valid Reverse Wherigo code (grids/reverse_wherigo.h) reads as its point, `text` becoming
// "104181 924569 248105"; one of that shape that is not valid (check digits) reads as the
// ordinary reading reads it if that reading accepts it, else fails with `text` written as a code.
// Every other text reads exactly as NormalizeCoordText and Parse read it, and `text` becomes its
// normal form, on failure too. Returns false when the text does not read; the point is then
// unchanged.
// A text that is entirely a British National Grid letter reference ("tq 3008 8024", a shape the
// ordinary reading refuses) gives the centre of the square it names through OSTN15, ETRS89 taken
// as WGS 84, `text` becoming "TQ 3008 8024"; one naming no square, or outside the grid, fails.
bool ReadPointOrdinarily(GeoPoint& point, std::string& text);

// ReadPointOrdinarily, and where that refuses a text, the listing finder's reading
// (find/listing_finder.h): a text in which the finder finds exactly one coordinate covering all
// of it (blanks at either end aside) reads as that coordinate, `text` then left as typed. Every
// text the ordinary reading accepts reads as it does; a text both refuse is written back as the
// ordinary reading writes it.
bool ReadPoint(GeoPoint& point, std::string& text);

// Why ReadPoint refused a text, given the text as it wrote it back, when the reason is more than
// "does not read": "Reverse Wherigo check digits do not match: 580498 850012 847837" for a
// Reverse Wherigo code that is not valid; "Cannot parse coords 9G8F+6X ZURICH: a short Plus code
// needs its full form (such as 8FVC9G8F+6X)" or "Cannot parse coords 38V MS 12345 12345: Block MS
// not in zone/band 38V" for a grid reference that names no point (grids/grid_text.h); empty for
// every other text.
Message ReadPointRefusal(const std::string& text);

}  // namespace norvane
