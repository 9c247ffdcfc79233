#pragma once

// PointFormat: the notations the Projection page can write its result in, as a choice table.

#include <array>
#include <cstddef>
#include <string>

namespace norvane {

struct GeoPoint;

// One notation the Projection page can write its result in (a choice table: see
// choice_table.h).
struct PointFormat {
    const char* cliName;                          // norvane-cli's --format value
    const char* listText;                         // the item of the page's format list
    std::string (*write)(const GeoPoint& point);  // the two-angle formatter
};

inline constexpr std::size_t PointFormatCount = 3;

// "DD MM.MMM" (FormatDegMin), "DD.DDDDDDDD" (FormatDeg), "DD MM SS.SS" (FormatDegMinSec).
// Index 0 is the default.
extern const std::array<PointFormat, PointFormatCount> PointFormats;

}  // namespace norvane
