#include "calc/choice_table.h"

#include <charconv>

namespace norvane {

bool ReadChoiceIndex(std::string_view text, std::size_t count, int& index)
{
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    unsigned long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || value >= count) return false;
    index = static_cast<int>(value);
    return true;
}

}  // namespace norvane
