/*
 * Turns an option's text into a list index, trying the exact, case-sensitive names first and then
 * a plain decimal number below the list's length. Each reader ends in the same digit fallback, and
 * `index` is written only on success, so a refused text leaves the caller's value alone.
 */
#include "cli/choices.h"

#include "geodesy/datum_catalogue.h"
#include "calc/distance_units.h"

#include <charconv>
#include <cstddef>

namespace norvane {

namespace {

// Digits only (no sign, no blanks), value below `count`.
bool ParseIndex(const std::string& text, std::size_t count, int& index) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    // The digit check above means from_chars consumes the whole text, so its end pointer needs no
    // test. "007" gives 7; a number too large for unsigned long sets ec and is refused.
    unsigned long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || value >= count) return false;
    index = static_cast<int>(value);
    return true;
}

template <std::size_t N>
bool ParseNamed(const std::string& text, const char* const (&names)[N], int& index) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return ParseIndex(text, N, index);
}

}  // namespace

bool ParseUnitsChoice(const std::string& text, int& index) {
    for (std::size_t i = 0; i < DistanceUnitCount; ++i) {
        if (text == DistanceUnits[i].abbreviation) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return ParseIndex(text, DistanceUnitCount, index);
}

bool ParseMethodChoice(const std::string& text, int& index) {
    // A name's position is the index returned: "rhumb" gives 2.
    static const char* const names[] = {"vincenty", "great-circle", "rhumb"};
    return ParseNamed(text, names, index);
}

bool ParseFormatChoice(const std::string& text, int& index) {
    static const char* const names[] = {"dm", "deg", "dms"};
    return ParseNamed(text, names, index);
}

bool ParseDatumChoice(const std::string& text, int& index) {
    for (std::size_t i = 0; i < DatumCount; ++i) {
        if (text == Datums[i].name) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return ParseIndex(text, DatumCount, index);
}

}  // namespace norvane
