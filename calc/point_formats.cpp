// PointFormat: the notations the Projection page can write its result in, as a choice table.

#include "calc/point_formats.h"

#include "core/coord_format.h"

namespace norvane {

// clang-format off
const std::array<PointFormat, PointFormatCount> PointFormats = {{
    // cliName  listText        write
    {"dm",  "DD MM.MMM",   FormatDegMin},
    {"deg", "DD.DDDDDDDD", FormatDeg},
    {"dms", "DD MM SS.SS", FormatDegMinSec},
}};
// clang-format on

}  // namespace norvane
