#pragma once

// norvane-cli's command line: a subcommand for each row of the command table, and the settings,
// operands and input of the one given.

#include "cli/command_table.h"
#include "cli/exchange_run.h"
#include "cli/requests.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

namespace norvane {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailedRequest = 1;
inline constexpr int ExitUsage = 2;

// One line on standard error, "norvane-cli: MESSAGE (HINT)" (without the hint when it is empty);
// returns the usage exit status.
int UsageError(const std::string& message, const std::string& hint = "see norvane-cli --help");

// What the command given asks for.
struct CommandRequests {
    const CommandRow* row = nullptr;
    RequestSettings settings;
    std::vector<std::string> operands;  // whole requests, settings.fieldCount texts each
    std::string inputPath;              // --input, empty without it
    ExchangeOptions exchange;           // --gpx, --csv, --names
};

class CommandLine {
public:
    // Adds one subcommand per row of the command table to `app`.
    explicit CommandLine(CLI::App& app);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
    ~CommandLine();

    // After parsing: fills `requests` from the command given and returns ContinueWithRequests, or
    // the exit status to end with (a usage error printed, or a command such as datums done).
    int Read(CommandRequests& requests) const;

private:
    struct Subcommand;
    std::vector<std::unique_ptr<Subcommand>> subcommands_;
};

}  // namespace norvane
