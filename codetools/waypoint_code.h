#pragma once

// Waypoint codes: GC codes (hexadecimal or base 31) and the numbers they stand for, both ways.

#include <cstdint>
#include <string>

namespace norvane {

// The 31 digits of the long codes: 0-9 and A-Z without I, L, O, S and U.
inline constexpr char CodeAlphabet[] = "0123456789ABCDEFGHJKMNPQRTVWXYZ";
// Numbers up to this are written as hexadecimal codes.
inline constexpr std::uint32_t HexCodeLimit = 65535;
// The long code G000 (16 * 31^3) stands for 65536.
inline constexpr std::uint32_t CodeOffset = 411120;
// The last number with a code: past it, n + CodeOffset no longer fits in 32 bits.
inline constexpr std::uint32_t LastCodeNumber = 4294967295u - CodeOffset;

// Upper-cases `text` in place (a-z only), then returns the number it stands for: a decimal
// number from 1 to LastCodeNumber, or a waypoint code with or without "GC" (up to four
// hexadecimal digits, or base 31 from G000 up to the code of LastCodeNumber). Returns 0 for an
// empty text, for one that is not a code (a letter beyond F in a short code, a long code below
// G000) and for a number or code beyond LastCodeNumber: never a truncated or wrapped number.
std::uint32_t CodeToNumber(std::string& text);

// Returns the canonical code of n: "GC" and upper-case hexadecimal up to 65535, "GC" and
// base 31 of n + 411120 above. Only numbers up to LastCodeNumber have a code; beyond it the
// sum wraps modulo 2^32 ("GC" alone when it is 0).
std::string NumberToCode(std::uint32_t n);

}  // namespace norvane
