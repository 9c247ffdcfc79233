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

// Reads a decimal text of digits only; anything above 4294967295 is 4294967295, however long
// the text.
std::uint32_t ReadDecimal(const std::string& digits)
{
    constexpr std::uint64_t Max = 4294967295u;
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > Max) return static_cast<std::uint32_t>(Max);
    }
    return static_cast<std::uint32_t>(value);
}

// Reads a hexadecimal text as the C library's unsigned conversion in base 16 does: an optional
// "0X", then hexadecimal digits up to the first other character; none read gives 0.
std::uint32_t ReadHex(const std::string& text)
{
    std::size_t i = 0;
    if (text.size() > 2 && text[0] == '0' && text[1] == 'X' && HexDigit(text[2]) >= 0) i = 2;
    std::uint32_t value = 0;
    for (; i < text.size() && HexDigit(text[i]) >= 0; ++i) {
        value = value * 16u + static_cast<std::uint32_t>(HexDigit(text[i]));
    }
    return value;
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

    std::uint32_t value = 0;
    for (const char c : code) {
        value = value * 31u + static_cast<std::uint32_t>(CodeDigit(c));
    }
    return value - CodeOffset;  // unsigned: wraps modulo 2^32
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
