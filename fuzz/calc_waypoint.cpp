// The GC Waypoint Number page's calculation on a typed text: the upper-cased input, and a code
// and number that belong together.

#include "calc/waypoint_calc.h"
#include "codetools/waypoint_code.h"
#include "fuzz/fuzz_support.h"

#include <charconv>
#include <string>

using namespace norvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = fuzz::Text(data, size);
    const WaypointResult r = CalculateWaypoint(text);
    std::string upper = text;
    const std::uint32_t n = CodeToNumber(upper);
    NORVANE_FUZZ_CHECK(r.inputText == upper);
    if (n == 0) {
        NORVANE_FUZZ_CHECK(r.waypoint.empty() && r.number.empty());
        return 0;
    }
    NORVANE_FUZZ_CHECK(r.waypoint == NumberToCode(n));
    std::uint32_t shown = 0;
    const auto read = std::from_chars(r.number.data(), r.number.data() + r.number.size(), shown);
    NORVANE_FUZZ_CHECK(read.ec == std::errc() && read.ptr == r.number.data() + r.number.size() && shown == n);
    // The number typed back gives the same code.
    const WaypointResult again = CalculateWaypoint(r.number);
    NORVANE_FUZZ_CHECK(again.waypoint == r.waypoint && again.number == r.number);
    return 0;
}
