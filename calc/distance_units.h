#pragma once

#include <array>
#include <cstddef>

namespace norvane {

// One length unit of the Distance and Projection pages.
struct DistanceUnit {
    const char* abbreviation;  // written after a shown distance ("mi", "m", ...)
    double perMetre;           // how many of this unit make one metre
};

inline constexpr std::size_t DistanceUnitCount = 7;

// The units in the order of the pages' unit lists: Miles, Yards, Feet, km, meters,
// Nautical Miles, norvanes. Index 0 is the default.
extern const std::array<DistanceUnit, DistanceUnitCount> DistanceUnits;

// Returns the unit at `index`, or nullptr when index is outside 0-6 (e.g. a stale setting).
const DistanceUnit* DistanceUnitAt(int index);

}  // namespace norvane
