// Grid texts of the national systems: written in whole metres, read with the forms people type.
#pragma once

#include "national/national_systems.h"

#include "core/message.h"

#include <string>
#include <string_view>

namespace norvane {

// The grid text of a point, whole metres rounded half away from zero, easting first, no
// thousands separators: "TQ 30080 80240" (British), "O 15904 34671" (Irish), "2600000 1200000"
// (the others). A British or Irish point outside the lettered squares is written as numbers.
std::string FormatNationalText(const NationalSystem& system, double easting, double northing);

// Reads a grid text of `system` into metres, easting first. Accepts two numbers with an
// optional decimal fraction, separated by blanks, a comma, a slash or a semicolon; ' and ’ as
// thousands separators inside a number (and groups of three digits split by blanks when a
// comma, slash or semicolon separates the two numbers: "2 600 000 / 1 200 000"); an optional
// label per number, E/N, R/H (Rechtswert/Hochwert) or X/Y as the system names its axes (Y is
// the easting in the Swiss, German and Austrian grids, X elsewhere), with an optional "=" or
// ":", so that labelled numbers may come in either order. British and Irish letter references
// ("TQ 30080 80240", "tq3008080240", "O 159 346") with 0-5 + 0-5 digits of equal length, any
// case, blanks optional, read as the centre of the square they name. Fails with `message`
// saying what was expected, e.g. "Swiss LV95 eastings lie between 2,480,000 and 2,840,000".
bool ReadNationalText(const NationalSystem& system, std::string_view text, double& easting, double& northing,
                      Message& message);

// Whether the whole text is a British National Grid letter reference ("TQ 30080 80240"): two
// letters then 0-10 digits, blanks optional. Says nothing about whether the letters name a
// square (ReadNationalText does).
bool IsBngLetterShape(std::string_view text);

}  // namespace norvane
