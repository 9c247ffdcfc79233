// The hook of norvane-cli's formula command: --ok.
#pragma once

#include "cli/command_table.h"

namespace norvane {

// --ok: only the candidates that succeeded are written, and a request succeeds when at least one
// of its candidates did.
OwnOptionsReader FormulaOptions(const CommandRow& row, CLI::App& command);

}  // namespace norvane
