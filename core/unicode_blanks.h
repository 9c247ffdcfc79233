// The Unicode characters read as a blank where a text was pasted from a web page or a document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace norvane {

// Whether code point `cp` is one of the blanks beyond ASCII: U+00A0 no-break space, U+1680,
// U+2000-U+200A, U+202F, U+205F, U+3000 and U+FEFF (a byte-order mark or zero-width no-break
// space, which copies from editors and web pages carry). ASCII white space is not among them.
bool IsUnicodeBlank(std::uint32_t cp);

// The length in bytes of the UTF-8 encoding of such a blank starting at text[i] (2 or 3); 0 when
// none starts there (i past the end included).
std::size_t UnicodeBlankAt(std::string_view text, std::size_t i);

}  // namespace norvane
