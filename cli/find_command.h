#pragma once

// norvane-cli find: every coordinate, formula and geocache code in a text read as one.

#include "cli/command_table.h"

#include <CLI/CLI.hpp>

namespace norvane {

// What runs the command once the line is parsed (its --tsv and -i/--input are the shared request
// options; --bare changes nothing): the
// operands joined by line breaks, or the file, or standard input, scanned as one text; one line
// per finding. Exit status 0 when the text was read (also with nothing found), 2 for a usage
// error (operands and --input together, an input that cannot be read).
OwnOptionsReader FindOptions(const CommandRow& row, CLI::App& command);

}  // namespace norvane
