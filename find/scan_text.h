#pragma once

// The finder's reading of a pasted text: one byte per character, marks and blanks unified, HTML
// tags gone, every character tied to the bytes it came from.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::find_detail {

// The bytes of the reading besides printable ASCII.
inline constexpr char DegreeMark = '\x01';  // ° º ˚ &deg; &#176;
inline constexpr char OtherChar = '\x7f';   // any other character, control or not ASCII
// A minute mark (' ′ ’) reads as '\'', a second mark (" ″ ”) as '"', every blank (tab, no-break
// and the other Unicode spaces) as ' ', every line break as '\n', ü and Ü as u and U, the middle
// dot · as '|'.

struct ScanText {
    std::string chars;                 // the reading, one byte per character
    std::vector<std::uint32_t> begin;  // per character: its first byte in the text
};

// The most of a text that is read: offsets are 32 bits, so a text beyond 4 GiB is read to here.
inline constexpr std::size_t MaxScanBytes = 0xFFFFFFFFu;

// Reads `text` as above. Tags are a '<' followed by a letter, '/', '!' or '?' up to the next '>'
// within 2,000 bytes and before any other '<'; any other '<' is a character. Linear.
ScanText ReadScanText(std::string_view text);

// One past the last byte of the character that starts at text[b] (a character of the reading:
// an entity and a CR LF are one).
std::size_t CharacterEnd(std::string_view text, std::size_t b);

// The bytes of the UTF-8 character at text[i] (1 for a byte that starts no valid character).
std::size_t CharacterLength(std::string_view text, std::size_t i);

// What the characters [from, to) of the reading show: their bytes as typed, an entity as what it
// stands for, tags left out.
std::string ShownText(std::string_view text, const ScanText& scan, std::size_t from, std::size_t to);

}  // namespace norvane::find_detail
