#pragma once

#include <string>

namespace norvane {

// Readers of the option values; each returns false for a value it does not know.

// "mi" "yd" "ft" "km" "m" "nm" "nv" (the units' abbreviations) or the list index 0-6.
bool ParseUnitsChoice(const std::string& text, int& index);

// "vincenty" "great-circle" "rhumb" or 0/1/2 (the GeodesicMethod).
bool ParseMethodChoice(const std::string& text, int& index);

// "dm" "deg" "dms" or 0/1/2 (the Projection page's format list).
bool ParseFormatChoice(const std::string& text, int& index);

// A catalogue position 0-123 or a datum's exact name.
bool ParseDatumChoice(const std::string& text, int& index);

}  // namespace norvane
