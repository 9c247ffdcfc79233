// FormatFixed: numbers written as printf writes them in the "C" locale, whatever the process locale.

#include "core/c_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace norvane {

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t PowersOfTen[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};
constexpr int FastDecimals = 9;

// "00" to "99", two characters each.
constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of value (at least one) backwards, ending at `end`; returns the
// first. 32-bit arithmetic where the value allows: its divisions by constants are cheaper.
char* WriteDigits(char* end, std::uint64_t value)
{
    char* p = end;
    while (value > 0xFFFFFFFFu) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    auto small = static_cast<std::uint32_t>(value);
    while (small >= 100) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * (small % 100), 2);
        small /= 100;
    }
    if (small >= 10) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * small, 2);
    } else {
        *--p = static_cast<char>('0' + small);
    }
    return p;
}

// Writes units / 10^Decimals with Decimals decimals backwards, ending at `end`; the divisor is
// a constant, so no division instruction is needed.
template <int Decimals>
char* WriteUnitsWith(char* end, std::uint64_t units)
{
    constexpr std::uint64_t power = PowersOfTen[Decimals];
    if constexpr (Decimals == 0) return WriteDigits(end, units);
    const std::uint64_t whole = units / power;
    auto part = static_cast<std::uint32_t>(units - whole * power);  // below 10^9
    char* p = end;
    for (int i = 0; i + 1 < Decimals; i += 2) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * (part % 100), 2);
        part /= 100;
    }
    if (Decimals % 2 != 0) *--p = static_cast<char>('0' + part);
    *--p = '.';
    return WriteDigits(p, whole);
}

char* WriteUnits(char* end, std::uint64_t units, int decimals)
{
    switch (decimals) {
        case 0: return WriteUnitsWith<0>(end, units);
        case 1: return WriteUnitsWith<1>(end, units);
        case 2: return WriteUnitsWith<2>(end, units);
        case 3: return WriteUnitsWith<3>(end, units);
        case 4: return WriteUnitsWith<4>(end, units);
        case 5: return WriteUnitsWith<5>(end, units);
        case 6: return WriteUnitsWith<6>(end, units);
        case 7: return WriteUnitsWith<7>(end, units);
        case 8: return WriteUnitsWith<8>(end, units);
        default: return WriteUnitsWith<9>(end, units);
    }
}

// printf("%0*.*f") for finite |value| < 2^53 and decimals 0-9, exactly: the binary value
// m * 2^e times 10^decimals is computed in 128-bit integers and rounded half to even, as the
// C library rounds the exact value. Writes backwards, ending at `end`, and returns the first
// character, or null when the value is outside the fast range. Many times cheaper than the
// general conversion, and the angle and distance texts need nothing else.
char* FormatFixedFast(char* end, double value, int width, int decimals)
{
    if (decimals < 0 || decimals > FastDecimals) return nullptr;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased >= 1023 + 53) return nullptr;  // |value| >= 2^53, infinity, NaN
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int shift = 1075 - biased;  // |value| = mantissa / 2^shift, shift >= 0
    if (biased == 0) {
        shift = 1074;  // subnormal or zero: far below half a unit, rounds to 0 below
    } else {
        mantissa |= std::uint64_t{1} << 52;
    }

    const std::uint64_t power = PowersOfTen[decimals];
    const Uint128 scaled = static_cast<Uint128>(mantissa) * power;  // < 2^83
    char* p = end;
    if (shift >= 19 && shift <= 63) {
        // The usual case (|value| below 2^34): the product's halves in 64-bit words, the
        // quotient below 2^64, the same half-to-even rounding.
        const auto high = static_cast<std::uint64_t>(scaled >> 64);  // < 2^19
        const auto low = static_cast<std::uint64_t>(scaled);
        std::uint64_t units = (high << (64 - shift)) | (low >> shift);
        const std::uint64_t remainder = low & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (remainder > half || (remainder == half && (units & 1) != 0)) ++units;
        p = WriteUnits(p, units, decimals);
        const long signWidth = negative ? 1 : 0;
        while (end - p + signWidth < width) *--p = '0';
        if (negative) *--p = '-';
        return p;
    }
    Uint128 units = 0;  // round(|value| * 10^decimals)
    if (shift == 0) {
        units = scaled;
    } else if (shift < 85) {
        units = scaled >> shift;
        const Uint128 remainder = scaled - (units << shift);
        const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
        if (remainder > half || (remainder == half && (units & 1) != 0)) ++units;
    }  // else below 2^83 / 2^85, under half a unit: 0

    if ((units >> 64) == 0) {
        p = WriteUnits(p, static_cast<std::uint64_t>(units), decimals);
    } else {
        std::uint64_t whole = static_cast<std::uint64_t>(units / power);
        std::uint64_t part = static_cast<std::uint64_t>(units % power);
        for (int i = 0; i < decimals; ++i) {
            *--p = static_cast<char>('0' + part % 10);
            part /= 10;
        }
        if (decimals > 0) *--p = '.';
        do {
            *--p = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
    }
    const long signWidth = negative ? 1 : 0;
    while (end - p + signWidth < width) *--p = '0';
    if (negative) *--p = '-';  // printf keeps the sign of -0 and of tiny negatives
    return p;
}

// Room for the fast conversion: 16 whole digits, point, 9 decimals, sign, and zero filling
// up to this width.
constexpr int FastWidth = 40;

}  // namespace

std::string FormatFixed(double value, int decimals)
{
    char buffer[FastWidth];
    if (char* first = FormatFixedFast(buffer + FastWidth, value, 0, decimals)) {
        return std::string(first, buffer + FastWidth);
    }
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // 309 integer digits at most for a double, plus sign, point and decimals.
    std::string text(static_cast<size_t>(decimals < 0 ? 0 : decimals) + 330, '\0');
    auto result = std::to_chars(&text[0], &text[0] + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(static_cast<size_t>(result.ptr - text.data()));
    return text;
}

std::string FormatFixedZeroFilled(double value, int width, int decimals)
{
    if (width <= FastWidth - 1) {
        char buffer[FastWidth];
        if (char* first = FormatFixedFast(buffer + FastWidth, value, width, decimals)) {
            return std::string(first, buffer + FastWidth);
        }
    }
    std::string text = FormatFixed(value, decimals);
    if (static_cast<int>(text.size()) >= width) return text;
    const size_t fill = static_cast<size_t>(width) - text.size();
    if (!std::isfinite(value)) return std::string(fill, ' ') + text;
    const size_t afterSign = (text[0] == '-') ? 1 : 0;
    text.insert(afterSign, fill, '0');
    return text;
}

}  // namespace norvane
