#pragma once

// CalculateGrids: what `norvane-cli grids` answers for one coordinate text, its five grid references.

#include "calc/calc_status.h"
#include "core/message.h"
#include "grids/grid_text.h"

#include <string>

namespace norvane {

// Everything `norvane-cli grids` answers for one coordinate text.
struct GridsResult {
    CalcStatus status = CalcStatus::Skipped;
    // On Failed: "Cannot parse coords " + the text as written back (as the Coord Conversion
    // page says it; for a Reverse Wherigo code that is not valid, ReadPointRefusal's message), or
    // "No grid reference beyond the poles: " + that text for a latitude beyond 90 degrees, which
    // the parser accepts as typed.
    Message message;
    std::string coordText;  // the text as written back: normal form or grid reference (ReadPoint)
    GridTexts grids;        // empty unless Succeeded
    // Succeeded: the Reverse Wherigo code of the point truncated to five decimals.
    std::string reverseWherigo;
};

// Reads the text as every page does (ReadPoint) and writes the point in the five grid notations
// and as a Reverse Wherigo code.
// Skipped for an empty text.
GridsResult CalculateGrids(const std::string& coordText);

}  // namespace norvane
