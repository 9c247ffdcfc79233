#pragma once

// DigitSum and DigitalRoot: the digit sum of a text and the repeated digit sum of a number.

#include <cstdint>
#include <string_view>

namespace norvane {

// Returns the sum of the decimal digits 0-9 in `text`; every other byte counts nothing.
// Saturates at INT32_MAX (only a text of hundreds of millions of digits gets there).
std::int32_t DigitSum(std::string_view text);

// Returns (n - 1) rem 9 + 1 with the remainder truncated toward zero: 0 for 0, 1 to 9 for
// positive n (the repeated digit sum), and -8 to 0 for negative n.
std::int32_t DigitalRoot(std::int32_t n);

}  // namespace norvane
