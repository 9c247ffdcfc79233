// Trimming a text: the white space around it taken off.
#include "core/text_trim.h"

#include "core/ascii.h"

namespace norvane {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && ascii::IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && ascii::IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace norvane
