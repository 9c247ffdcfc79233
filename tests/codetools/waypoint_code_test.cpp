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
    const std::string huge(5000, '9');  // thousands of digits saturate, never overflow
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
        {"GC1G00", "GC1G00", "GC1", "1"},
        {"GC0X12", "GC0X12", "GC12", "18"},
        {"GC1O0", "GC1O0", "", ""},    // O is not in the alphabet
        {"-5", "-5", "", ""},
        {"4294967296", "4294967296", "GCDRRX", "4294967295"},
        {"99999999999999999999", "99999999999999999999", "GCDRRX", "4294967295"},
        {huge, huge, "GCDRRX", "4294967295"},
        {"4294556176", "4294556176", "GC", "4294556176"},  // 2^32 - 411120: the sum wraps to 0
        {"GC00000", "GC00000", "GC", "4294556176"},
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
    // Past the last number the offset wraps: 4294967295 is written GCDRRX, and DRRX, four
    // characters not above FFFF, reads back as hexadecimal D.
    std::string wrapped = NumberToCode(4294967295u);
    EXPECT_EQ(wrapped, "GCDRRX");
    EXPECT_EQ(CodeToNumber(wrapped), 13u);
    EXPECT_EQ(NumberToCode(last + 1), "GC");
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
        if (digits.size() > 10 || (digits.size() == 10 && digits > "4294967295")) return 4294967295u;
        return static_cast<std::uint32_t>(std::stoull(digits));
    }
    if (text.rfind("GC", 0) == 0) text = text.substr(2);
    while (text.size() < 4) text = "0" + text;
    if (text.size() == 4 && text <= "FFFF")
        return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    std::uint64_t value = 0;
    for (const char c : text) value = (value * 31 + alphabet.find(c)) % 4294967296u;
    return static_cast<std::uint32_t>((value + 4294967296u - CodeOffset) % 4294967296u);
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
