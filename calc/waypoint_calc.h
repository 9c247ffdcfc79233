#pragma once

// CalculateWaypoint: the GC Waypoint Number page's Go, a waypoint code and its number either way.

#include <string>

namespace norvane {

// Everything the "GC Waypoint Number" page shows after Go. The page never fails and never
// skips: every Go (an empty input included) writes these three texts and saves them.
struct WaypointResult {
    std::string inputText;  // the input, upper-cased (a-z only)
    std::string waypoint;   // the canonical code, e.g. "GCG000"; empty when the number is 0
    std::string number;     // the number in decimal, e.g. "65536"; empty when it is 0
};

// The page's Go on the typed code or decimal number.
WaypointResult CalculateWaypoint(const std::string& inputText);

}  // namespace norvane
