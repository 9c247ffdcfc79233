// The National Grid page's calculation, shared with `norvane-cli national`.
#pragma once

#include "calc/calc_status.h"
#include "core/message.h"

#include <cstddef>
#include <string>

namespace norvane {

// The page's two radio buttons / the CLI's --to and --from.
enum class NationalDirection { ToGrid = 0, FromGrid = 1 };

// What the page shows and the CLI prints after one run.
struct NationalResult {
    CalcStatus status = CalcStatus::Skipped;
    Message message;        // Failed: what went wrong ("... lies outside the area of ..."); Skipped:
                            // "Missing: Coordinate"
    std::string coordText;  // the input as read back: a point's normal form, a grid text as written
    std::string gridText;   // "TQ 30080 80240"
    double easting = 0.0, northing = 0.0;  // metres, the full numbers behind the grid text
    double lat = 0.0, lon = 0.0;           // WGS 84 (taken as ETRS89), degrees
    std::string degMin, deg;               // the point as Coord Conversion writes it
    std::string operationName;             // PROJ's name of the operation used
    double accuracy = -1.0;                // metres; negative when PROJ gives none
    Message operation;                     // for the page: name, grids, "about 0.03 m"
};

// The systems' list (page) in table order: the number of systems; list text of system i.
std::size_t NationalSystemCount();
const char* NationalSystemListText(std::size_t index);

// Index of a CLI system name ("bng"), or false.
bool FindNationalSystemIndex(const std::string& name, std::size_t& index);

// One run: `text` read as a WGS 84 point (every form ReadPoint reads) for ToGrid, or as a grid
// text of the system for FromGrid; the other side computed through the system's official
// operation. Skipped for an empty text; Failed with the message for an unreadable text, a
// point outside the system's area or a refused approximation; a stale index reads as 0.
NationalResult CalculateNational(const std::string& text, std::size_t system, NationalDirection direction);

}  // namespace norvane
