// DistanceUnit: the length units of the Distance and Projection pages, as a choice table.

#include "calc/distance_units.h"

namespace norvane {

// Units per metre, digit for digit as the pages have always used them: the yard and foot
// factors carry fifteen significant digits, and the nautical-mile factor is not the
// reciprocal of 1852 m. A "norvane" is pi kilometres.
// clang-format off
const std::array<DistanceUnit, DistanceUnitCount> DistanceUnits = {{
    // cliName  listText          abbreviation  perMetre
    {"mi", "Miles",          "mi", 0.000621371192237334},
    {"yd", "Yards",          "yd", 1.09361329833771},
    {"ft", "Feet",           "ft", 3.28083989501312},
    {"km", "km",             "km", 0.001},
    {"m",  "meters",         "m",  1.0},
    {"nm", "Nautical Miles", "nm", 0.000539947160442591},
    {"nv", "norvanes",       "nv", 0.0003183098861837907},
}};
// clang-format on

}  // namespace norvane
