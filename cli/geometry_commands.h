#pragma once

// norvane-cli's geometry commands (midpoint, centre, centroid, intersect, circle-line, circles,
// trilaterate, reverse): their options and help, built from the tool table, and the choices
// and operands of the one that was given.

#include "cli/requests.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace norvane {

class GeometryCommands {
public:
    // Adds the commands to `app`; --tsv and the operands go to the variables every command uses.
    GeometryCommands(CLI::App& app, bool& tsv, std::vector<std::string>& operands,
                     const std::string& tsvHelp);
    // The commands hold the addresses of its members.
    GeometryCommands(const GeometryCommands&) = delete;
    GeometryCommands& operator=(const GeometryCommands&) = delete;

    // True when one of them was given.
    bool Parsed() const;

    // After parsing: the settings' command, tool, units and format, and the operands made whole
    // requests (a centroid's points joined into one). Returns a usage error message, or "".
    std::string Prepare(RequestSettings& settings, std::vector<std::string>& operands) const;

private:
    struct Entry {
        CLI::App* command = nullptr;
        int tool = 0;               // without the flag
        int flaggedTool = -1;       // with --through
        bool flag = false;
    };
    std::vector<Entry> entries_;
    // Their own --units and --format: the geometry commands start from metres and degrees.
    std::string units_, format_;
};

}  // namespace norvane
