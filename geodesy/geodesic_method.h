#pragma once

// GeodesicMethod: the three ways of solving a geodesic problem (Vincenty, great circle, rhumb line).

namespace norvane {

// The three ways of solving a geodesic problem. The fixed underlying type makes every int a
// valid value; Distance and Project solve any value but GreatCircle and RhumbLine by Vincenty.
enum GeodesicMethod : int { Vincenty = 0, GreatCircle = 1, RhumbLine = 2 };

}  // namespace norvane
