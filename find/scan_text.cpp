// The finder's reading of a pasted text: UTF-8 decoded, marks and blanks unified, tags skipped.

#include "find/scan_text.h"

#include "core/ascii.h"
#include "core/unicode_blanks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace norvane::find_detail {

namespace {

// A tag may be this long; a '<' in prose ("a < b") then costs at most this much looking ahead.
constexpr std::size_t MaxTagLength = 2000;

struct Entity {
    const char* name;
    char reading;
};
// clang-format off
constexpr Entity Entities[] = {
    {"&deg;",   DegreeMark},
    {"&#176;",  DegreeMark},
    {"&nbsp;",  ' '},
    {"&amp;",   '&'},
    {"&quot;",  '"'},
    {"&#39;",   '\''},
};
// clang-format on

// The reading of one code point above ASCII.
char ReadingOf(std::uint32_t cp)
{
    switch (cp) {
        case 0x00B0:  // degree sign
        case 0x00BA:  // masculine ordinal, typed for the degree sign
        case 0x02DA:  // ring above
            return DegreeMark;
        case 0x2032:  // prime
        case 0x2019:  // right single quotation mark
            return '\'';
        case 0x2033:  // double prime
        case 0x201D:  // right double quotation mark
            return '"';
        case 0x00B7: return '|';  // middle dot, written between the halves by some apps
        case 0x00FC: return 'u';  // ü, for Süd
        case 0x00DC: return 'U';
        default: break;
    }
    return IsUnicodeBlank(cp) ? ' ' : OtherChar;
}

// Decodes the character at text[i]: its length, and its code point (for invalid bytes 0xFFFD).
std::size_t Decode(std::string_view text, std::size_t i, std::uint32_t& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned b = byte(i);
    cp = 0xFFFD;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t least = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, value = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, value = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, value = b & 0x07, least = 0x10000;
    } else {
        return 1;
    }
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned c = byte(i + k);
        if ((c & 0xC0) != 0x80) return 1;
        value = (value << 6) | (c & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 1;
    cp = value;
    return length;
}

// The length of the tag at text[i] (a '<'), or 0 when it starts none.
std::size_t TagLength(std::string_view text, std::size_t i)
{
    if (i + 1 >= text.size()) return 0;
    const char next = text[i + 1];
    if (!ascii::IsLetter(next) && next != '/' && next != '!' && next != '?') return 0;
    const std::size_t stop = std::min(text.size(), i + MaxTagLength);
    for (std::size_t k = i + 1; k < stop; ++k) {
        if (text[k] == '>') return k + 1 - i;
        if (text[k] == '<') return 0;
    }
    return 0;
}

}  // namespace

std::size_t CharacterLength(std::string_view text, std::size_t i)
{
    std::uint32_t cp = 0;
    return Decode(text, i, cp);
}

// The length of the entity at text[i], or 0; `reading` what it stands for.
std::size_t EntityLength(std::string_view text, std::size_t i, char& reading)
{
    for (const Entity& entity : Entities) {
        const std::size_t length = std::strlen(entity.name);
        if (text.compare(i, length, entity.name) == 0) {
            reading = entity.reading;
            return length;
        }
    }
    return 0;
}

std::size_t CharacterEnd(std::string_view text, std::size_t b)
{
    char reading = 0;
    if (text[b] == '&') {
        if (const std::size_t length = EntityLength(text, b, reading)) return b + length;
    }
    if (text[b] == '\r' && b + 1 < text.size() && text[b + 1] == '\n') return b + 2;
    return b + CharacterLength(text, b);
}

ScanText ReadScanText(std::string_view text)
{
    if (text.size() > MaxScanBytes) text = text.substr(0, MaxScanBytes);
    const std::size_t n = text.size();
    ScanText scan;
    scan.chars.resize(n);
    scan.begin.resize(n);
    char* chars = scan.chars.data();
    std::uint32_t* begin = scan.begin.data();
    std::size_t count = 0;
    const auto add = [&](char c, std::size_t from) {
        chars[count] = c;
        begin[count] = static_cast<std::uint32_t>(from);
        ++count;
    };
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '<' && c != '&') {
            add(c, i);
            ++i;
            continue;
        }
        if (c == '<') {
            if (const std::size_t tag = TagLength(text, i)) {
                i += tag;
                continue;
            }
        } else if (c == '&') {
            char reading = 0;
            if (const std::size_t length = EntityLength(text, i, reading)) {
                add(reading, i);
                i += length;
                continue;
            }
        }
        if (b < 0x80) {
            if (c == '\r') {
                add('\n', i);
                i += i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
                continue;
            }
            char reading = c;
            if (c == '\t' || c == '\v' || c == '\f') {
                reading = ' ';
            } else if (c != '\n' && (b < 0x20 || b == 0x7F)) {
                reading = OtherChar;
            }
            add(reading, i);
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t length = Decode(text, i, cp);
        add(ReadingOf(cp), i);
        i += length;
    }
    scan.chars.resize(count);
    scan.begin.resize(count);
    return scan;
}

std::string ShownText(std::string_view text, const ScanText& scan, std::size_t from, std::size_t to)
{
    std::string shown;
    for (std::size_t k = from; k < to; ++k) {
        const std::size_t b = scan.begin[k];
        const std::size_t e = CharacterEnd(text, b);
        if (text[b] == '&' && e - b > 1) {
            const char c = scan.chars[k];
            shown += c == DegreeMark ? std::string("\xC2\xB0") : std::string(1, c);
        } else {
            shown.append(text.substr(b, e - b));
        }
    }
    return shown;
}

}  // namespace norvane::find_detail
