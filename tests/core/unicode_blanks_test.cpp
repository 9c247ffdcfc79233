// The Unicode blanks: the list itself, and the UTF-8 reading of it against every code point of the
// Basic Multilingual Plane encoded independently.

#include "core/unicode_blanks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace norvane {
namespace {

std::string Utf8(std::uint32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

TEST(UnicodeBlanks, TheList)
{
    for (std::uint32_t cp : {0xA0u, 0x1680u, 0x2000u, 0x2005u, 0x200Au, 0x202Fu, 0x205Fu, 0x3000u, 0xFEFFu}) {
        EXPECT_TRUE(IsUnicodeBlank(cp)) << std::hex << cp;
    }
    // ASCII white space is the callers' own; zero-width space and the line separators are none.
    for (std::uint32_t cp : {0x20u, 0x09u, 0xA1u, 0x1FFFu, 0x200Bu, 0x2028u, 0x2029u, 0x3001u, 0xFEFEu}) {
        EXPECT_FALSE(IsUnicodeBlank(cp)) << std::hex << cp;
    }
}

TEST(UnicodeBlanks, ReadAtEveryCodePointOfThePlane)
{
    for (std::uint32_t cp = 0; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;  // not encodable
        const std::string text = "x" + Utf8(cp) + "y";
        const std::size_t expected = IsUnicodeBlank(cp) ? text.size() - 2 : 0;
        ASSERT_EQ(UnicodeBlankAt(text, 1), expected) << std::hex << cp;
        // Cut short, it is no blank.
        ASSERT_EQ(UnicodeBlankAt(text.substr(0, text.size() - 2), 1), 0u) << std::hex << cp;
    }
    EXPECT_EQ(UnicodeBlankAt("\xC2\xA0", 2), 0u);  // past the end
}

}  // namespace
}  // namespace norvane
