// Trimming a text: the white space around it taken off.
#pragma once

#include <string_view>

namespace norvane {

// The text without its leading and trailing runs of ASCII white space (ascii::IsSpace): a view
// into `text`, empty when it holds nothing else. Bytes 128-255 are never white space.
std::string_view Trimmed(std::string_view text);

}  // namespace norvane
