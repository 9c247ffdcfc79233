// CalculateWaypoint: the GC Waypoint Number page's Go, a waypoint code and its number either way.

#include "calc/waypoint_calc.h"

#include "codetools/waypoint_code.h"
#include "core/int_text.h"

namespace norvane {

WaypointResult CalculateWaypoint(const std::string& inputText)
{
    WaypointResult out;
    out.inputText = inputText;
    const std::uint32_t number = CodeToNumber(out.inputText);  // upper-cases the input
    if (number != 0) {
        out.waypoint = NumberToCode(number);
        out.number = IntText(number);
    }
    return out;
}

}  // namespace norvane
