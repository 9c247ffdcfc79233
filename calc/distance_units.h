#pragma once

// DistanceUnit: the length units of the Distance and Projection pages, as a choice table.

#include <array>
#include <cstddef>

namespace norvane {

// One length unit of the Distance and Projection pages (a choice table: see choice_table.h).
struct DistanceUnit {
    const char* cliName;       // norvane-cli's --units value
    const char* listText;      // the item of the pages' units lists
    const char* abbreviation;  // written after a shown distance ("mi", "m", ...)
    double perMetre;           // how many of this unit make one metre
};

inline constexpr std::size_t DistanceUnitCount = 7;

// The units in the order of the pages' unit lists: Miles, Yards, Feet, km, meters,
// Nautical Miles, norvanes. Index 0 is the default.
extern const std::array<DistanceUnit, DistanceUnitCount> DistanceUnits;

}  // namespace norvane
