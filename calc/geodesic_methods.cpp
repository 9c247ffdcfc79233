// GeodesicMethodChoice: the ways of solving the Distance and Projection problems, as a choice table.

#include "calc/geodesic_methods.h"

namespace norvane {

// clang-format off
const std::array<GeodesicMethodChoice, GeodesicMethodCount> GeodesicMethods = {{
    // cliName        listText         method
    {"vincenty",     "High Accuracy", Vincenty},
    {"great-circle", "Great Circle",  GreatCircle},
    {"rhumb",        "Rhumb Line",    RhumbLine},
}};
// clang-format on

}  // namespace norvane
