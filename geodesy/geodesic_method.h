#pragma once

namespace norvane {

// The method selector of the Distance and Projection pages, stored under "Vincenty". The
// fixed underlying type makes every int a valid value, so a stored selector may be cast.
enum GeodesicMethod : int { Vincenty = 0, GreatCircle = 1, RhumbLine = 2 };

// Returns the method a stored or typed selector stands for: 1 and 2 select the spherical
// methods, every other value (negative and out-of-range ones included) the ellipsoid.
GeodesicMethod GeodesicMethodOf(int value);

}  // namespace norvane
