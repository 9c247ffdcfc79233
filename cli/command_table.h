#pragma once

// norvane-cli's command table: one row per command, from which its subcommand, help, options,
// operands, greeting, request shape and answers are all made.

#include "cli/requests.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace norvane {

// The options a command takes from the shared set (its own ones come from its hook), in the
// order its help lists them.
enum CommandOption : unsigned {
    RequestOptions = 1u << 0,       // --tsv, --bare, -i/--input: every command that answers requests
    UnitsOption = 1u << 1,          // --units (default the first unit, miles)
    InOutUnitsOption = 1u << 2,     // --units for the distances in and out (default metres)
    MethodOption = 1u << 3,         // --method
    FormatOption = 1u << 4,         // --format (default the geocacher's DD MM.MMM)
    DegreesFormatOption = 1u << 5,  // --format (default decimal degrees: answers that feed further work)
    PointFileOptions = 1u << 6,     // --gpx, --csv: a command that answers with points
    GpxInput = 1u << 7,  // a GPX document through -i/standard input, and --names: a one-point request
};

// How a command's operands make its requests (without operands each input line is one).
enum class OperandForm {
    None,               // it takes no operands
    EachOne,            // each operand is a request of one text
    OneRequest,         // exactly fieldCount operands make one request
    TemplateAndValues,  // one request: the first operand, then the others joined by blanks
    OneSet,             // one request: all operands joined by TAB (a set of points)
};

// What CommandHook's reader returns to let the command go on to answer its requests; any other
// value is the exit status to end with (after a usage error, or a list printed).
inline constexpr int ContinueWithRequests = -1;

// Reads a command's own options after parsing into `settings`, and may check its operands.
using OwnOptionsReader = std::function<int(RequestSettings& settings, std::vector<std::string>& operands)>;

struct CommandRow;

// A command's own options (such as datum's --from and --to): adds them to its subcommand, after
// the shared ones, and returns what reads them once the command line is parsed. The values live
// in the reader (CLI11 keeps their addresses until then).
using CommandHook = OwnOptionsReader (*)(const CommandRow& row, CLI::App& command);

struct CommandRow {
    std::string name;           // the subcommand
    std::string summary;        // its line in norvane-cli --help
    CommandAnswerFn answer;     // its calculation: one request answered as rows (nullptr: none)
    unsigned options;           // CommandOption bits
    CommandHook hook;           // its own options, or nullptr
    OperandForm form;           // how its operands make requests
    std::size_t fieldCount;     // texts per request: the TAB-separated fields of an input line
    std::string operands;       // the operands' name in the usage line ("P1 P2")
    std::string operandHelp;    // their help
    std::string takes;          // the usage error for a wrong number: "NAME takes TAKES or none ..."
    std::string greeting;       // "Type GREETING per line" at a terminal
    std::string example;        // the help's closing lines: "Example:" and indented command lines
    std::string tsvFields;      // then the --tsv line ("--tsv fields: ..."), empty for none
};

// Every command, in the order norvane-cli --help lists them.
const std::vector<CommandRow>& CommandTable();

// The row of the command named `name`, or nullptr.
const CommandRow* FindCommand(const std::string& name);

}  // namespace norvane
