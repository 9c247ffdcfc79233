// norvane-cli's geometry commands: their rows, their tool choice and their calculation.

#include "cli/geometry_commands.h"

#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/geometry_calc.h"
#include "calc/geometry_tools.h"
#include "calc/point_formats.h"
#include "cli/command_line.h"

#include <memory>
#include <string>

namespace norvane {

namespace {

// "A B" from the tool's inputs, or "P" for the centroid.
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

// The tool a command gives without its flag.
int ToolOf(const std::string& name)
{
    for (std::size_t t = 0; t < GeometryTools.size(); ++t) {
        if (GeometryTools[t].cliFlag == nullptr && name == GeometryTools[t].cliName)
            return static_cast<int>(t);
    }
    return 0;
}

}  // namespace

CommandRow GeometryCommandRow(const char* name, const char* summary, const char* example,
                              const char* tsvFields)
{
    const GeometryTool& tool = GeometryTools[static_cast<std::size_t>(ToolOf(name))];
    const bool set = tool.kind == GeometryToolKind::Centroid;
    // A centroid has no distances in or out.
    const unsigned options =
        RequestOptions | (set ? 0u : InOutUnitsOption) | DegreesFormatOption | PointFileOptions;
    return CommandRow{
        name,
        summary,
        AnswerGeometry,
        options,
        GeometryOptions,
        set ? OperandForm::OneSet : OperandForm::OneRequest,
        set ? 1 : tool.inputCount,
        OperandNames(tool),
        (set ? "the points of one set; without them, " : "one request; without them, ") + LineForm(tool),
        OperandNames(tool),
        "the inputs separated by TABs",
        example,
        tsvFields};
}

OwnOptionsReader GeometryOptions(const CommandRow& row, CLI::App& command)
{
    struct Values {
        int tool = 0;          // without the flag
        int flaggedTool = -1;  // with it
        bool flag = false;
    };
    const auto values = std::make_shared<Values>();
    values->tool = ToolOf(row.name);
    for (std::size_t t = 0; t < GeometryTools.size(); ++t) {
        const GeometryTool& tool = GeometryTools[t];
        if (tool.cliFlag == nullptr || row.name != tool.cliName) continue;
        // A second form of the command, chosen by its flag.
        values->flaggedTool = static_cast<int>(t);
        command.add_flag(
            tool.cliFlag, values->flag,
            std::string("the lines given as ") + OperandNames(tool) + ", each through two points");
    }
    return [values](RequestSettings& settings, std::vector<std::string>& operands) {
        if (!values->flag) {  // the flag exists only where flaggedTool is set
            SetGeometryTool(settings, values->tool);
            return ContinueWithRequests;
        }
        SetGeometryTool(settings, values->flaggedTool);
        const GeometryTool& tool = GeometryTools[static_cast<std::size_t>(values->flaggedTool)];
        if (!operands.empty() && operands.size() != tool.inputCount) {
            return UsageError(std::string(tool.cliName) + " " + tool.cliFlag + " takes " +
                                  OperandNames(tool) + " or none to read lines",
                              "see norvane-cli " + std::string(tool.cliName) + " --help");
        }
        return ContinueWithRequests;
    };
}

void AnswerGeometry(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer)
{
    const GeometryResult r = CalculateGeometry(settings.geometryTool, fields, settings.fieldCount,
                                               settings.units, settings.format);
    AnswerPart& part = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    if (r.status != CalcStatus::Succeeded) return answer.Fail(r.message);
    const std::string unit = std::string(" ") + ChoiceOrFirst(DistanceUnits, settings.units).abbreviation;
    // Distances are bare numbers in --tsv and carry the unit in the readable lines.
    for (const GeometryField& field : r.fields) {
        if (field.distance) {
            part.AddNumber(field.label, field.text, unit, Everywhere | OmitEmpty);
        } else {
            part.AddText(field.label, field.text, Everywhere | OmitEmpty);
        }
    }
    part.AddText("Note", r.message, Readable | OmitEmpty);
    // The answer rows' points, for the point files, each described by its caption.
    for (std::size_t i = 0; i < r.rowCount && i < 2; ++i) {
        const GeometryRow& row = r.rows[i];
        if (!row.point.empty())
            part.AddPoint(row.caption, row.point, row.position, PlaceIfOnGlobe | CaptionInDesc);
    }
}

void SetGeometryTool(RequestSettings& settings, int toolIndex)
{
    const GeometryTool& tool = ChoiceOrFirst(GeometryTools, toolIndex);
    settings.geometryTool = toolIndex;
    // A centroid's points travel as one text, TAB-separated.
    settings.fieldCount = tool.inputs[0].kind == GeometryInputKind::Points ? 1 : tool.inputCount;
}

}  // namespace norvane
