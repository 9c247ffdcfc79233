// DigitSum and DigitalRoot: the digit sum of a text and the repeated digit sum of a number.

#include "codetools/digit_sum.h"

#include <cstdint>
#include <limits>

namespace norvane {

std::int32_t DigitSum(std::string_view text)
{
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    std::int64_t sum = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            sum += c - '0';
            if (sum > Max) return static_cast<std::int32_t>(Max);
        }
    }
    return static_cast<std::int32_t>(sum);
}

std::int32_t DigitalRoot(std::int32_t n)
{
    // In 64 bits so that n - 1 cannot overflow for the smallest n; C++ truncates toward zero.
    const std::int64_t wide = n;
    return static_cast<std::int32_t>((wide - 1) % 9 + 1);
}

}  // namespace norvane
