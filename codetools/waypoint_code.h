#pragma once

#include <cstdint>
#include <string>

namespace norvane {

// The 31 digits of the long codes: 0-9 and A-Z without I, L, O, S and U.
inline constexpr char CodeAlphabet[] = "0123456789ABCDEFGHJKMNPQRTVWXYZ";
// Numbers up to this are written as hexadecimal codes.
inline constexpr std::uint32_t HexCodeLimit = 65535;
// The long code G000 (16 * 31^3) stands for 65536.
inline constexpr std::uint32_t CodeOffset = 411120;

// Upper-cases `text` in place (a-z only), then returns the number it stands for: a decimal
// number (above 4294967295 reads as 4294967295) or a waypoint code with or without "GC".
// Returns 0 for an empty or invalid text; all arithmetic wraps modulo 2^32.
std::uint32_t CodeToNumber(std::string& text);

// Returns the canonical code of n: "GC" and upper-case hexadecimal up to 65535, "GC" and
// base 31 of n + 411120 (mod 2^32) above ("GC" alone when that sum is 0).
std::string NumberToCode(std::uint32_t n);

}  // namespace norvane
