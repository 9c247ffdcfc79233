// Integers written as decimal text, the same in every locale.
#pragma once

#include <charconv>
#include <string>
#include <type_traits>

namespace norvane {

// The value in decimal digits, a '-' before a negative one, no grouping ("-1234"), as
// std::to_chars writes it whatever the process locale.
template <typename Integer>
std::string IntText(Integer value)
{
    static_assert(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, "an integer type");
    char digits[24];  // 20 digits of the widest 64-bit value and its sign
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

}  // namespace norvane
