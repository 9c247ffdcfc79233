#pragma once

// norvane-cli's geometry commands (midpoint, centre, centroid, intersect, circle-line, circles,
// trilaterate, reverse): their options and help, built from the tool table, and the choices
// and operands of the one that was given.

#include "cli/requests.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace norvane {

class GeometryCommands {
public:
    // Adds the commands to `app`, each with the request options every command has (added by
    // `requestOptions`) and its operands into `operands`.
    GeometryCommands(CLI::App& app, const std::function<void(CLI::App*)>& requestOptions,
                     std::vector<std::string>& operands);
    // The commands hold the addresses of its members.
    GeometryCommands(const GeometryCommands&) = delete;
    GeometryCommands& operator=(const GeometryCommands&) = delete;

    // True when one of them was given.
    bool Parsed() const;

    // After parsing: the settings' command, tool, units and format, and the operands made whole
    // requests (a centroid's points joined into one). False for a usage error, with its message
    // and what to do next.
    bool Prepare(RequestSettings& settings, std::vector<std::string>& operands, std::string& error,
                 std::string& hint) const;

private:
    struct Entry {
        CLI::App* command = nullptr;
        int tool = 0;          // without the flag
        int flaggedTool = -1;  // with --through
        bool flag = false;
    };
    std::vector<Entry> entries_;
    // Their own --units and --format: the geometry commands start from metres and degrees.
    std::string units_, format_;
};

}  // namespace norvane
