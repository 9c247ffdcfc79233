// The Unicode characters read as a blank where a text was pasted from a web page or a document.

#include "core/unicode_blanks.h"

namespace norvane {

bool IsUnicodeBlank(std::uint32_t cp)
{
    switch (cp) {
        case 0x00A0:
        case 0x1680:
        case 0x202F:
        case 0x205F:
        case 0x3000:
        case 0xFEFF: return true;
        default: return cp >= 0x2000 && cp <= 0x200A;
    }
}

std::size_t UnicodeBlankAt(std::string_view text, std::size_t i)
{
    const auto byte = [text, i](std::size_t k) -> std::uint32_t {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    // Every blank is below U+10000: two or three bytes, decoded only when well-formed.
    const std::uint32_t lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF && (byte(1) & 0xC0) == 0x80) {
        return IsUnicodeBlank(((lead & 0x1F) << 6) | (byte(1) & 0x3F)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80) {
        return IsUnicodeBlank(((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F)) ? 3 : 0;
    }
    return 0;
}

}  // namespace norvane
