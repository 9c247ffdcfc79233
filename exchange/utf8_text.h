#pragma once

// UTF-8 checks the exchange writers share.

#include <cstddef>
#include <string>
#include <string_view>

namespace norvane {

// U+FFFD, written in place of each byte that is not part of a well-formed UTF-8 sequence.
inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at text[i] (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// `text` with each byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string WellFormedUtf8(std::string_view text);

}  // namespace norvane
