// Typed numbers: a distance as the page and as the command line read it, and a bearing wholly an angle.
#include "calc/typed_numbers.h"

#include "core/ascii.h"
#include "core/coord_text.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace norvane {

using namespace ascii;

namespace {

// The leading number's value; `end` is where it ends, 0 when there is none.
double ReadNumberPrefix(const std::string& text, std::size_t& end)
{
    end = 0;
    const char* const s = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IsSpace(s[i])) ++i;

    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;

    // Decimal magnitude of the mantissa: digits before the first significant digit in the
    // fraction count down, significant integer digits count up. Only needed to tell overflow
    // from underflow when the value is out of range.
    long magnitude = 0;
    bool significant = false;
    std::size_t digits = 0;
    while (i < n && IsDigit(s[i])) {
        if (s[i] != '0') significant = true;
        if (significant) ++magnitude;
        ++digits;
        ++i;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            if (!significant) {
                if (s[i] != '0') {
                    significant = true;
                } else {
                    --magnitude;
                }
            }
            ++digits;
            ++i;
        }
    }
    if (digits == 0) {
        return 0.0;  // no number at all: strtod converts nothing and gives 0
    }
    end = i;

    // An exponent counts only when at least one digit follows "e", "e+" or "e-".
    long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(s[j])) {
            while (j < n && IsDigit(s[j])) {
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');  // saturate
                ++j;
            }
            if (negativeExponent) exponent = -exponent;
            end = j;
        }
    }

    double value = 0.0;
    const auto parsed = std::from_chars(s + mantissaStart, s + end, value, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        value = (significant && magnitude + exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (parsed.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double ReadLeadingNumber(const std::string& text)
{
    std::size_t end = 0;
    return ReadNumberPrefix(text, end);
}

bool ReadWholeNumber(const std::string& text, double& value)
{
    std::size_t end = 0;
    const double read = ReadNumberPrefix(text, end);
    if (end == 0) return false;
    for (std::size_t i = end; i < text.size(); ++i) {
        if (!IsSpace(text[i])) return false;
    }
    value = read;
    return true;
}

bool IsWholeAngle(const std::string& text)
{
    std::string normal = text;
    NormalizeCoordText(normal);
    const std::size_t n = normal.size();
    std::size_t i = 0;
    if (i < n && normal[i] == '-') ++i;
    // Degrees, minutes, seconds: each digits with at most one point, one blank between them
    // (the normal form has no other blanks).
    for (int part = 0; part < 3; ++part) {
        std::size_t digits = 0;
        std::size_t points = 0;
        for (; i < n && (IsDigit(normal[i]) || normal[i] == '.'); ++i) {
            if (normal[i] == '.') {
                ++points;
            } else {
                ++digits;
            }
        }
        if (digits == 0 || points > 1) return false;
        if (i == n) return true;
        if (normal[i] != ' ') return false;
        ++i;
    }
    return false;  // ParseAngle would ignore whatever follows the seconds
}

}  // namespace norvane
