#include "calc/waypoint_calc.h"

#include "codetools/waypoint_code.h"

#include <charconv>

namespace norvane {

WaypointResult CalculateWaypoint(const std::string& inputText)
{
    WaypointResult out;
    out.inputText = inputText;
    const std::uint32_t number = CodeToNumber(out.inputText);  // upper-cases the input
    if (number != 0) {
        out.waypoint = NumberToCode(number);
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        out.number.assign(digits, written.ptr);
    }
    return out;
}

}  // namespace norvane
