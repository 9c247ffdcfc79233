#pragma once

// Open Location Code (Plus codes): a point's code written, and a full code read to its cell.

#include "core/message.h"
#include "grids/grid_read.h"

#include <string>
#include <string_view>

namespace norvane {

// Open Location Code ("Plus code"), written from the published algorithm: 20 symbols
// "23456789CFGHJMPQRVWX", five latitude/longitude pairs of base-20 digits, then up to five digits
// of a 5 x 4 grid, "+" after the eighth digit, "0" as padding before it.

// Whether `c` (any case) is one of the 20 symbols a code's digits are written with.
bool IsPlusCodeDigit(char c);

// The code of a point with `length` digits: 2, 4, 6, 8 or 10-15 (longer requests give 15; any
// other length an empty text), upper case: "8FVC9G8F+6XQ" for length 11. The latitude is clipped
// to [-90, 90] (90 falls into the northernmost cell), the longitude taken modulo 360; a point
// within a few nanometres below a cell edge counts as on it, so a decimal typed exactly on an
// edge falls into the cell north or east of it. Empty for a NaN or infinite angle.
std::string FormatPlusCode(double lat, double lon, int length);

// Whether `code` (nothing around it; any case) is a valid full code: "+" after eight digits,
// padding only as an even run directly before a final "+", at least two digits after "+" if any,
// and first digits within the latitude and longitude ranges.
bool IsFullPlusCode(std::string_view code);

// The cell a full code names, in degrees (south-west and north-east corners) and the number of
// digits that define it (at most 15: later digits are ignored).
struct PlusCodeArea {
    double latLo = 0.0;
    double lonLo = 0.0;
    double latHi = 0.0;
    double lonHi = 0.0;
    int length = 0;
};

// Decodes a valid full code (IsFullPlusCode). Returns false and leaves `area` unchanged otherwise.
bool DecodePlusCode(std::string_view code, PlusCodeArea& area);

// Reads a text that is entirely a full code of 10 or more digits (ASCII blanks around it, any
// case). Read: lat and lon set to the centre of its cell, `written` to the code in upper case.
// Refused: a text whose first word is a short code ("9G8F+6X Zurich"), a code of fewer than 10
// digits ("8FVC9G00+", "8FVC9G8F+") or a full code with words after it; `written` is the text in
// upper case with single blanks, `why` (when given) the reason, worded to follow the text in a
// message. Any other text is Other and nothing is written.
GridRead ReadPlusCode(std::string_view text, double& lat, double& lon, std::string& written,
                      Message* why = nullptr);

}  // namespace norvane
