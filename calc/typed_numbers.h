// Typed numbers: a distance as the page and as the command line read it, and a bearing wholly an angle.
#pragma once

#include <string>

namespace norvane {

// Reads a typed number as the C library's strtod does in the "C" locale, whatever the process
// locale: leading ASCII blanks skipped, then the longest prefix forming a decimal number with
// optional sign, point and exponent; 0 when there is none ("1,5" gives 1, "12km" gives 12).
// Overflow gives +-infinity.
double ReadLeadingNumber(const std::string& text);

// norvane-cli's stricter readings, where a script must hear of a typo instead of computing with
// part of a number; the page keeps the readings above.

// Reads the number as ReadLeadingNumber does, but only when ASCII blanks are all the text holds
// besides it ("12", " 1e3 "; not "12km", "1,5", "abc" or ""). Returns false otherwise and leaves
// `value` unchanged.
bool ReadWholeNumber(const std::string& text, double& value);

// Whether ParseAngle reads all of the text: in its normal form an optional '-' and one, two or
// three numbers (degrees, minutes, seconds), each digits with at most one point ("45", "-7.5",
// "45 30", "45° 30' 10\""; not "45,5", "1.2.5", "N 45", "45 30 10 20"). The ranges are left to
// ParseAngle.
bool IsWholeAngle(const std::string& text);

}  // namespace norvane
