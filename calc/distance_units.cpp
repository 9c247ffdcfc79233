#include "calc/distance_units.h"

namespace norvane {

// Units per metre, digit for digit as the pages have always used them: the yard and foot
// factors carry fifteen significant digits, and the nautical-mile factor is not the
// reciprocal of 1852 m. A "norvane" is pi kilometres.
const std::array<DistanceUnit, DistanceUnitCount> DistanceUnits = {{
    {"mi", 0.000621371192237334},   // Miles
    {"yd", 1.09361329833771},       // Yards
    {"ft", 3.28083989501312},       // Feet
    {"km", 0.001},                  // km
    {"m",  1.0},                    // meters
    {"nm", 0.000539947160442591},   // Nautical Miles
    {"nv", 0.0003183098861837907},  // norvanes
}};

const DistanceUnit* DistanceUnitAt(int index)
{
    if (index < 0 || index >= static_cast<int>(DistanceUnitCount)) return nullptr;
    return &DistanceUnits[static_cast<std::size_t>(index)];
}

}  // namespace norvane
