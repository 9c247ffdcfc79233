#include "core/c_number.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace norvane {

std::string FormatFixed(double value, int decimals)
{
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // 309 integer digits at most for a double, plus sign, point and decimals.
    std::vector<char> buffer(static_cast<size_t>(decimals) + 330);
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatFixedZeroFilled(double value, int width, int decimals)
{
    std::string text = FormatFixed(value, decimals);
    if (static_cast<int>(text.size()) >= width) return text;
    const size_t fill = static_cast<size_t>(width) - text.size();
    if (!std::isfinite(value)) return std::string(fill, ' ') + text;
    const size_t afterSign = (text[0] == '-') ? 1 : 0;
    text.insert(afterSign, fill, '0');
    return text;
}

}  // namespace norvane
