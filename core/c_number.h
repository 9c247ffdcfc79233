#pragma once

// FormatFixed: numbers written as printf writes them in the "C" locale, whatever the process locale.

#include <string>

namespace norvane {

// Numbers written as the C library writes them in the "C" locale, whatever locale the process
// is in: point as decimal separator, no grouping, exact rounding of the 64-bit value.

// Returns value as printf("%.*f", decimals, value) writes it; NaN and infinity as "nan",
// "-nan", "inf", "-inf".
std::string FormatFixed(double value, int decimals);

// Returns value as printf("%0*.*f", width, decimals, value) writes it: finite values are
// zero-filled after the sign up to width characters; NaN and infinity are blank-filled.
std::string FormatFixedZeroFilled(double value, int width, int decimals);

}  // namespace norvane
