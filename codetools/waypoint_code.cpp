// Waypoint codes: GC codes (hexadecimal or base 31) and the numbers they stand for, both ways.

#include "codetools/waypoint_code.h"

#include <algorithm>

namespace norvane {

namespace {

constexpr int AlphabetSize = sizeof(CodeAlphabet) - 1;
static_assert(AlphabetSize == 31, "the long codes are base 31");
static_assert(CodeOffset == 16u * 31u * 31u * 31u - 65536u, "G000 stands for 65536");

// The digit value of c in the code alphabet, or -1 when c is not in it.
int CodeDigit(char c)
{
    for (int i = 0; i < AlphabetSize; ++i) {
        if (CodeAlphabet[i] == c) return i;
    }
    return -1;
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a decimal text of digits only; 0 (no number) above LastCodeNumber, however long the
// text: such a number has no code, and saturating it showed the code of another one.
std::uint32_t ReadDecimal(const std::string& digits)
{
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > LastCodeNumber) return 0;
    }
    return static_cast<std::uint32_t>(value);
}

// Reads four characters as hexadecimal digits; 0 (no number) when one is not a hexadecimal
// digit: GC1AZ is no code, and stopping at the Z answered GC1A.
std::uint32_t ReadHex(const std::string& text)
{
    std::uint32_t value = 0;
    for (const char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) return 0;
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Reads a long code in base 31; 0 (no number) below G000, which stands for the first long
// number, and beyond the code of LastCodeNumber, where the number would wrap around 2^32.
std::uint32_t ReadBase31(const std::string& code)
{
    constexpr std::uint64_t First = std::uint64_t{HexCodeLimit} + 1 + CodeOffset;  // G000
    constexpr std::uint64_t Last = std::uint64_t{LastCodeNumber} + CodeOffset;
    std::uint64_t value = 0;
    for (const char c : code) {
        value = value * 31u + static_cast<std::uint64_t>(CodeDigit(c));
        if (value > Last) return 0;
    }
    if (value < First) return 0;
    return static_cast<std::uint32_t>(value - CodeOffset);
}

}  // namespace

std::uint32_t CodeToNumber(std::string& text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (text.empty()) return 0;

    bool digitsOnly = true;
    bool valid = true;
    for (const char c : text) {
        if (IsDecimalDigit(c)) continue;
        digitsOnly = false;
        if (CodeDigit(c) < 0) valid = false;
    }
    if (!valid) return 0;
    if (digitsOnly) return ReadDecimal(text);

    std::string code = text;
    if (code.size() >= 2 && code[0] == 'G' && code[1] == 'C') code.erase(0, 2);
    if (code.size() < 4) code.insert(0, 4 - code.size(), '0');

    // Codes of up to four characters not above FFFF are hexadecimal; std::string compares
    // char by char, and every character here is ASCII, so signedness plays no part.
    if (code.size() == 4 && code <= "FFFF") return ReadHex(code);
    return ReadBase31(code);
}

std::string NumberToCode(std::uint32_t n)
{
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string digits;
    if (n <= HexCodeLimit) {
        do {
            digits.push_back(HexDigits[n % 16u]);
            n /= 16u;
        } while (n != 0);
    } else {
        std::uint32_t c = n + CodeOffset;  // unsigned: wraps modulo 2^32
        while (c != 0) {
            digits.push_back(CodeAlphabet[c % 31u]);
            c /= 31u;
        }
    }
    std::reverse(digits.begin(), digits.end());
    return "GC" + digits;
}

}  // namespace norvane
