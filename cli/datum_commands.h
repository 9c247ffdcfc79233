#pragma once

// The hooks of norvane-cli's datum commands: datum's --from and --to, and the datums listing.

#include "cli/command_table.h"

namespace norvane {

// --from and --to, both required: datum names or catalogue indexes.
OwnOptionsReader DatumOptions(const CommandRow& row, CLI::App& command);

// Lists the datum catalogue, index TAB name, and ends.
OwnOptionsReader DatumListing(const CommandRow& row, CLI::App& command);

}  // namespace norvane
