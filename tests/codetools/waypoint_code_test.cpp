#include "codetools/waypoint_code.h"

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace norvane {
namespace {

// What the waypoint page shows for a typed input: the upper-cased input, the code and the
// number (both empty when the input stands for no number).
struct PageCase {
    std::string typed, input, waypoint, number;
};

PageCase Shown(std::string typed)
{
    PageCase shown{typed, "", "", ""};
    const std::uint32_t n = CodeToNumber(typed);
    shown.input = typed;
    if (n != 0) {
        shown.waypoint = NumberToCode(n);
        shown.number = std::to_string(n);
    }
    return shown;
}

TEST(WaypointCode, PageTable)
{
    const std::string huge(5000, '9');  // thousands of digits: no number, never an overflow
    // clang-format off
    const PageCase cases[] = {
        {"", "", "", ""},
        {"0", "0", "", ""},
        {"gc", "GC", "", ""},
        {"gc1a", "GC1A", "GC1A", "26"},
        {"0012", "0012", "GCC", "12"},
        {"255", "255", "GCFF", "255"},
        {"65535", "65535", "GCFFFF", "65535"},
        {"65536", "65536", "GCG000", "65536"},
        {"GCG000", "GCG000", "GCG000", "65536"},
        {"GCZZZZ", "GCZZZZ", "GCZZZZ", "512400"},      // 31^4 - 1 - 411120
        {"GCZZZZZ", "GCZZZZZ", "GCZZZZZ", "28218030"}, // 31^5 - 1 - 411120
        {"ABC", "ABC", "GCABC", "2748"},
        {"GCABC", "GCABC", "GCABC", "2748"},
        {"C", "C", "GCC", "12"},
        {"GCZZZ", "GCZZZ", "", ""},    // short codes are hexadecimal: Z ends the number at 0
        {"G", "G", "", ""},
        {"GC1G00", "GC1G00", "", ""},  // G is no hexadecimal digit (was GC1, 1)
        {"GC0X12", "GC0X12", "", ""},  // X is no hexadecimal digit (was GC12, 18)
        {"GC1AZ", "GC1AZ", "", ""},    // nor is Z (was GC1A, 26)
        {"GCFFFG", "GCFFFG", "", ""},  // a long code below G000 (was GCC5D1, 50641)
        {"GC1O0", "GC1O0", "", ""},    // O is not in the alphabet
        {"-5", "-5", "", ""},
        // Numbers and codes beyond the last code have none (were GCDRRX, 4294967295 and GC,
        // 4294556176, the code of another number or none at all).
        {"4294967296", "4294967296", "", ""},
        {"99999999999999999999", "99999999999999999999", "", ""},
        {huge, huge, "", ""},
        {"4294556175", "4294556175", "GC4V0KYR3", "4294556175"},  // the last code
        {"GC4V0KYR3", "GC4V0KYR3", "GC4V0KYR3", "4294556175"},
        {"4294556176", "4294556176", "", ""},  // 2^32 - 411120: the sum would wrap to 0
        {"GC4V0KYR4", "GC4V0KYR4", "", ""},
        {"GC00000", "GC00000", "", ""},
        {"GCZZZZZZZ", "GCZZZZZZZ", "", ""},
        {"GCDRRX", "GCDRRX", "", ""},  // was 13, read as hexadecimal D
        {"GCGCGC", "GCGCGC", "GCGCGC", "77576"},  // only one prefix comes off: the code GCGC
        {"gcgcgc", "GCGCGC", "GCGCGC", "77576"},
        {" GC1A", " GC1A", "", ""},             // nothing is trimmed
        {"GC1A ", "GC1A ", "", ""},
        {" 12", " 12", "", ""},
        {"12 ", "12 ", "", ""},
        {"gc-1", "GC-1", "", ""},
        {"gcil", "GCIL", "", ""},
        {"u", "U", "", ""},
        {"s", "S", "", ""},
        {"gc\xe4" "1", "GC\xe4" "1", "", ""},   // bytes above 127 stay as they are and are invalid
    };
    // clang-format on
    for (const PageCase& c : cases) {
        const PageCase shown = Shown(c.typed);
        EXPECT_EQ(shown.input, c.input) << '"' << c.typed << '"';
        EXPECT_EQ(shown.waypoint, c.waypoint) << '"' << c.typed << '"';
        EXPECT_EQ(shown.number, c.number) << '"' << c.typed << '"';
    }
}

// Every number up to 2^32 - 1 - 411120 reads back from its code, across the change from
// hexadecimal to base 31 and up to the last code before the offset wraps.
TEST(WaypointCode, RoundTrip)
{
    const std::uint32_t last = 4294967295u - CodeOffset;
    std::vector<std::uint32_t> numbers = {
        1, 15, 16, 255, 4095, 4096, 65534, 65535, 65536, 65537, 923521 - CodeOffset, last - 1, last};
    std::mt19937 random(11);
    std::uniform_int_distribution<std::uint32_t> any(1, last);
    for (int i = 0; i < 100000; ++i) numbers.push_back(any(random));
    for (std::uint32_t n = 1; n <= 70000; ++n) numbers.push_back(n);
    for (const std::uint32_t n : numbers) {
        std::string code = NumberToCode(n);
        ASSERT_EQ(code.compare(0, 2, "GC"), 0);
        const std::string written = code;
        ASSERT_EQ(CodeToNumber(code), n) << written;
        ASSERT_EQ(code, written);  // already upper case
    }
    // Past the last number the offset wraps: 4294967295 would be written GCDRRX, which is no
    // code (four characters not above FFFF, not all hexadecimal).
    std::string wrapped = NumberToCode(4294967295u);
    EXPECT_EQ(wrapped, "GCDRRX");
    EXPECT_EQ(CodeToNumber(wrapped), 0u);
    EXPECT_EQ(NumberToCode(last + 1), "GC");
}

// The code a page would show for a typed code, without "GC" and without leading zeros, as
// NumberToCode writes every number.
std::string Canonical(std::string code)
{
    if (code.compare(0, 2, "GC") == 0) code.erase(0, 2);
    const std::size_t first = code.find_first_not_of('0');
    return "GC" + (first == std::string::npos ? "" : code.substr(first));
}

// Any code that reads as a number is that number's code: every text of one to four characters
// of the alphabet (the hexadecimal codes, the change to base 31 at G000 and every four-character
// code below it), the codes around the first five-character one and around the last code, and
// random codes of five to nine characters.
TEST(WaypointCode, EveryCodeReadIsTheCodeOfItsNumber)
{
    const std::string alphabet = CodeAlphabet;
    std::vector<std::string> codes;
    for (std::size_t length = 1; length <= 4; ++length) {
        std::vector<std::size_t> digit(length, 0);
        for (;;) {
            std::string code;
            for (const std::size_t d : digit) code += alphabet[d];
            codes.push_back(code);
            std::size_t i = length;
            while (i > 0 && ++digit[i - 1] == alphabet.size()) digit[--i] = 0;
            if (i == 0) break;
        }
    }
    const auto around = [&codes](std::uint32_t n, std::uint32_t below, std::uint32_t above) {
        for (std::uint32_t k = n - below; k != n + above; ++k) codes.push_back(NumberToCode(k).substr(2));
    };
    around(923521 - CodeOffset, 5000, 5000);  // 10000, the first five-character code
    around(LastCodeNumber, 5000, 1);
    // Codes just past the last one: every code from it up by the last digit.
    const std::string lastCode = NumberToCode(LastCodeNumber).substr(2);
    for (std::size_t d = 0; d < alphabet.size(); ++d) codes.push_back(lastCode.substr(0, 6) + alphabet[d]);
    std::mt19937 random(25);
    std::uniform_int_distribution<std::size_t> length(5, 9), pick(0, alphabet.size() - 1);
    for (int i = 0; i < 100000; ++i) {
        std::string code;
        for (std::size_t k = length(random); k > 0; --k) code += alphabet[pick(random)];
        codes.push_back(code);
    }
    std::size_t read = 0;
    for (const std::string& code : codes) {
        for (const std::string& typed : {code, "GC" + code}) {
            std::string text = typed;
            const std::uint32_t n = CodeToNumber(text);
            if (n == 0) continue;
            ++read;
            ASSERT_LE(n, LastCodeNumber) << typed;
            // A purely decimal text is a number, not a code.
            if (typed.find_first_not_of("0123456789") == std::string::npos) continue;
            ASSERT_EQ(NumberToCode(n), Canonical(typed)) << typed;
        }
    }
    EXPECT_GT(read, 500000u);
}

// Every decimal number reads as itself up to the last code and as none beyond it.
TEST(WaypointCode, DecimalNumbersEndAtTheLastCode)
{
    for (std::uint64_t n = LastCodeNumber - 2000; n <= LastCodeNumber + 2000; ++n) {
        std::string text = std::to_string(n);
        ASSERT_EQ(CodeToNumber(text), n <= LastCodeNumber ? n : 0u) << n;
    }
    for (const char* text : {"4294967295", "4294967296", "18446744073709551615", "18446744073709551616"}) {
        std::string typed = text;
        EXPECT_EQ(CodeToNumber(typed), 0u) << text;
    }
}

}  // namespace
}  // namespace norvane

namespace norvane {
namespace {

// A second reading of the rules with the C library doing the hexadecimal (strtoul in base 16
// takes the optional 0X and stops at the first other character) and decimal saturation done
// by comparing digit strings.
std::uint32_t OracleCodeToNumber(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    const std::string alphabet = CodeAlphabet;
    bool digitsOnly = !text.empty();
    for (const char c : text) {
        if (alphabet.find(c) == std::string::npos || c == '\0') return 0;
        if (c < '0' || c > '9') digitsOnly = false;
    }
    if (text.empty()) return 0;
    if (digitsOnly) {
        const std::size_t first = text.find_first_not_of('0');
        if (first == std::string::npos) return 0;
        const std::string digits = text.substr(first);
        if (digits.size() > 10 || std::stoull(digits) > 4294967295u - CodeOffset) return 0;  // no code
        return static_cast<std::uint32_t>(std::stoull(digits));
    }
    if (text.rfind("GC", 0) == 0) text = text.substr(2);
    while (text.size() < 4) text = "0" + text;
    if (text.size() == 4 && text <= "FFFF") {
        if (text.find_first_not_of("0123456789ABCDEF") != std::string::npos) return 0;
        return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    }
    // In base 31 as a decimal string's length tells: beyond 2^32 (seven digits at most) or
    // below G000 there is no number.
    if (text.find_first_not_of('0') != std::string::npos) text = text.substr(text.find_first_not_of('0'));
    if (text.size() > 7) return 0;
    std::uint64_t value = 0;
    for (const char c : text) value = value * 31 + alphabet.find(c);
    if (value < 16u * 31u * 31u * 31u || value > 4294967295u) return 0;
    return static_cast<std::uint32_t>(value - CodeOffset);
}

TEST(WaypointCode, RandomTextsAgreeWithASecondReading)
{
    const std::string pool = "0123456789ABCDEFGHJKMNPQRTVWXYZabcdefgxzILOSUilosu GCgc-+.\xb0\xff";
    std::mt19937 random(3);
    std::uniform_int_distribution<std::size_t> length(0, 12), pick(0, pool.size() - 1), bias(0, 3);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const std::size_t n = length(random);
        for (std::size_t k = 0; k < n; ++k) {
            // Lean towards valid codes so that every branch is reached often.
            text.push_back(bias(random) == 0 ? pool[pick(random)] : pool[pick(random) % 31]);
        }
        if (bias(random) == 0) text.insert(0, "gc");
        std::string typed = text;
        ASSERT_EQ(CodeToNumber(typed), OracleCodeToNumber(text)) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace norvane
