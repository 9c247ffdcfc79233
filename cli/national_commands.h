// The hook of norvane-cli's national command: --to, --from and --list.
#pragma once

#include "cli/command_table.h"

namespace norvane {

// --to SYSTEM (WGS 84 text to grid) or --from SYSTEM (grid text to WGS 84), one of them; --list
// prints the systems (name, list text, EPSG code, area) and ends.
OwnOptionsReader NationalOptions(const CommandRow& row, CLI::App& command);

// Answers one request: --to the grid text, easting, northing; --from the point; then the
// transformation and its accuracy.
void AnswerNational(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);

}  // namespace norvane
