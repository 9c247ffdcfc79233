#pragma once

// GeodesicMethodChoice: the ways of solving the Distance and Projection problems, as a choice table.

#include "geodesy/geodesic_method.h"

#include <array>
#include <cstddef>

namespace norvane {

// One way of solving the Distance and Projection pages' geodesic problems (a choice table:
// see choice_table.h). The pages show these as a row of radio buttons and store the index
// under "Vincenty"; with no button checked they store -1, which computes as row 0.
struct GeodesicMethodChoice {
    const char* cliName;   // norvane-cli's --method value
    const char* listText;  // the radio button's text
    GeodesicMethod method;
};

inline constexpr std::size_t GeodesicMethodCount = 3;

// High Accuracy (Vincenty on the ellipsoid), Great Circle, Rhumb Line. Index 0 is the default.
extern const std::array<GeodesicMethodChoice, GeodesicMethodCount> GeodesicMethods;

}  // namespace norvane
