#include "cli/geometry_commands.h"

#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/geometry_calc.h"
#include "calc/geometry_tools.h"
#include "calc/point_formats.h"

#include <cstring>

namespace norvane {

namespace {

// What each command's help says beyond its options: a summary, an example and its --tsv fields.
struct CommandHelp {
    const char* cliName;
    const char* summary;
    const char* example;
    const char* fields;
};

const CommandHelp Help[] = {
    {"midpoint", "The point halfway along the shortest geodesic between two points, and their distance",
     "norvane-cli midpoint 'N 47 22.500 E 8 32.700' 'N 47 23.100 E 8 33.900'", "point, distance A-B"},
    {"centre", "The point equally far from three points, and that distance",
     "norvane-cli centre '47.375, 8.545' '47.385, 8.565' '47.365, 8.57'", "point, radius"},
    {"centroid",
     "The centroid of 2 to 1000 points: below their mean geocentric position, and the plain mean "
     "of latitudes and longitudes",
     "norvane-cli centroid '47.375, 8.545' '47.385, 8.565' '47.365, 8.57'",
     "vector-mean point, plain-mean point"},
    {"intersect", "Where two bearing lines cross (with --through: two lines, each through two points)",
     "norvane-cli intersect '47.375, 8.545' 60 '47.375, 8.578' 300",
     "point, distance along A's line, distance along B's line (negative = behind)"},
    {"circle-line", "Where a bearing line meets a circle",
     "norvane-cli circle-line '47.375, 8.545' 90 '47.377, 8.558' 400",
     "the number of points (0, 1, 2), then each point and its distance from A along the line "
     "(negative = behind A), nearest first; empty fields for missing ones"},
    {"circles", "Where two circles meet, or the point halfway across the gap between them",
     "norvane-cli circles '47.375, 8.545' 900 '47.377, 8.558' 700",
     "the number of points (0, 1, 2), point 1, point 2 (empty when missing), the nearest-approach "
     "point (only with 0 points)"},
    {"trilaterate", "The point that best fits three circles (least squares), and its largest miss",
     "norvane-cli trilaterate '47.375, 8.545' 900 '47.377, 8.558' 700 '47.367, 8.55' 800",
     "point, largest leftover |distance - radius|"},
    {"reverse", "The start point from which a distance on an azimuth leads to a given point",
     "norvane-cli reverse --units km 'N 47 22.500 E 8 32.700' 1.2 245", "the start point"},
};

const CommandHelp& HelpOf(const char* cliName)
{
    for (const CommandHelp& help : Help) {
        if (std::strcmp(help.cliName, cliName) == 0) return help;
    }
    return Help[0];
}

// "A B" from the tool's inputs, or "P ..." for the centroid.
std::string OperandNames(const GeometryTool& tool)
{
    if (tool.inputs[0].kind == GeometryInputKind::Points) return "P";
    std::string names;
    for (std::size_t i = 0; i < tool.inputCount; ++i) {
        if (i != 0) names += ' ';
        names += tool.inputs[i].operand;
    }
    return names;
}

std::string LineForm(const GeometryTool& tool)
{
    if (tool.inputs[0].kind == GeometryInputKind::Points) return "lines P<TAB>P<TAB>...";
    std::string form = "lines ";
    for (std::size_t i = 0; i < tool.inputCount; ++i) {
        if (i != 0) form += "<TAB>";
        form += tool.inputs[i].operand;
    }
    return form;
}

}  // namespace

GeometryCommands::GeometryCommands(CLI::App& app, const std::function<void(CLI::App*)>& requestOptions,
                                   std::vector<std::string>& operands)
    : units_(GeometryCliUnits), format_(GeometryCliFormat)
{
    const std::string unitsHelp = "unit of the distances in and out: " + JoinedCliNames(DistanceUnits, " ") +
                                  ", or 0-" + std::to_string(DistanceUnitCount - 1) + " (default " +
                                  GeometryCliUnits + ")";
    const std::string formatHelp = "result notation: " + JoinedCliNames(PointFormats, ", ") + ", or 0-" +
                                   std::to_string(PointFormatCount - 1) + " (default " + GeometryCliFormat +
                                   ")";
    // CLI11 keeps the address of each entry's flag: no reallocation after the first add.
    entries_.reserve(GeometryTools.size());
    for (std::size_t t = 0; t < GeometryTools.size(); ++t) {
        const GeometryTool& tool = GeometryTools[t];
        if (tool.cliFlag != nullptr) {
            // A second form of an earlier command, chosen by its flag.
            for (Entry& entry : entries_) {
                if (std::strcmp(GeometryTools[static_cast<std::size_t>(entry.tool)].cliName, tool.cliName) ==
                    0) {
                    entry.flaggedTool = static_cast<int>(t);
                    entry.command->add_flag(tool.cliFlag, entry.flag,
                                            std::string("the lines given as ") + OperandNames(tool) +
                                                ", each through two points");
                }
            }
            continue;
        }
        const CommandHelp& help = HelpOf(tool.cliName);
        Entry entry;
        entry.tool = static_cast<int>(t);
        entry.command = app.add_subcommand(tool.cliName, help.summary);
        requestOptions(entry.command);
        if (tool.kind != GeometryToolKind::Centroid) {
            entry.command->add_option("--units", units_, unitsHelp)->type_name("U");
        }
        entry.command->add_option("--format", format_, formatHelp)->type_name("F");
        entry.command
            ->add_option(OperandNames(tool), operands,
                         tool.kind == GeometryToolKind::Centroid
                             ? "the points of one set; without them, " + LineForm(tool)
                             : "one request; without them, " + LineForm(tool))
            ->type_name("");
        entry.command->footer(std::string("Example:\n  ") + help.example + "\n--tsv fields: " + help.fields +
                              "\n");
        entries_.push_back(entry);
    }
}

bool GeometryCommands::Parsed() const
{
    for (const Entry& entry : entries_) {
        if (entry.command->parsed()) return true;
    }
    return false;
}

bool GeometryCommands::Prepare(RequestSettings& settings, std::vector<std::string>& operands,
                               std::string& error, std::string& hint) const
{
    for (const Entry& entry : entries_) {
        if (!entry.command->parsed()) continue;
        settings.command = Command::Geometry;
        settings.geometryTool = entry.flag && entry.flaggedTool >= 0 ? entry.flaggedTool : entry.tool;
        const GeometryTool& tool = GeometryTools[static_cast<std::size_t>(settings.geometryTool)];
        // The messages list the values, so they need no pointer to the help.
        if (!ReadChoice(DistanceUnits, units_, settings.units)) {
            error = "--units: unknown unit '" + units_ + "'; use " + JoinedCliNames(DistanceUnits, " ") +
                    " or 0-" + std::to_string(DistanceUnitCount - 1);
            return false;
        }
        if (!ReadChoice(PointFormats, format_, settings.format)) {
            error = "--format: unknown format '" + format_ + "'; use " + JoinedCliNames(PointFormats, ", ") +
                    " or 0-" + std::to_string(PointFormatCount - 1);
            return false;
        }
        if (operands.empty()) return true;
        if (tool.kind == GeometryToolKind::Centroid) {
            // One request: the points of the set, as a line would hold them.
            std::string joined;
            for (std::size_t i = 0; i < operands.size(); ++i) {
                if (i != 0) joined += '\t';
                joined += operands[i];
            }
            operands.assign(1, joined);
            return true;
        }
        if (operands.size() != tool.inputCount) {
            const std::string name =
                std::string(tool.cliName) + (tool.cliFlag ? std::string(" ") + tool.cliFlag : "");
            error = name + " takes " + OperandNames(tool) + " or none to read lines";
            hint = "see norvane-cli " + std::string(tool.cliName) + " --help";
            return false;
        }
        return true;
    }
    return true;
}

bool RequestWriter::AnswerGeometry(const std::string* fields)
{
    const GeometryResult r = CalculateGeometry(settings_.geometryTool, fields, FieldCount(settings_),
                                               settings_.units, settings_.format);
    if (r.status == CalcStatus::Skipped) return Fail("Empty input");
    if (r.status != CalcStatus::Succeeded) return Fail(r.message);
    const char* unit = ChoiceOrFirst(DistanceUnits, settings_.units).abbreviation;
    if (settings_.tsv) {
        for (std::size_t i = 0; i < r.fields.size(); ++i) {
            if (i != 0) out_.Append('\t');
            out_.Append(r.fields[i].text);
        }
        out_.Append('\n');
        return true;
    }
    for (const GeometryField& field : r.fields) {
        if (field.text.empty()) continue;
        Label(field.label);
        out_.Append(field.text);
        if (field.distance) {
            out_.Append(' ');
            out_.Append(unit);
        }
        out_.Append('\n');
    }
    if (!r.message.empty()) {
        Label("Note");
        out_.Append(r.message);
        out_.Append('\n');
    }
    return true;
}

}  // namespace norvane
