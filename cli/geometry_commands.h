#pragma once

// norvane-cli's geometry commands (midpoint, centre, centroid, intersect, circle-line, circles,
// trilaterate, reverse): their command table rows, made from the tool table, and the hook that
// picks a command's tool (intersect --through picks the second form).

#include "cli/command_table.h"

namespace norvane {

// The row of the geometry command `name` (a tool's cliName): its operands, request shape and
// options from the tool, the texts from the arguments as CommandRow holds them.
CommandRow GeometryCommandRow(const char* name, const char* summary, const char* example,
                              const char* tsvFields);

// Answers one request of the settings' geometry tool: its fields, a note, its points.
void AnswerGeometry(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);

// Sets the settings' geometry tool and the number of texts its requests have (a centroid's
// points travel as one text, TAB-separated).
void SetGeometryTool(RequestSettings& settings, int toolIndex);

// Sets the settings' tool; adds the flag of a second form of the command (--through).
OwnOptionsReader GeometryOptions(const CommandRow& row, CLI::App& command);

}  // namespace norvane
