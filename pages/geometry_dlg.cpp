// CGeometryDlg: the Geometry page, the geometry tools (midpoint, centres, crossings) in one page.

#include "pages/geometry_dlg.h"

#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/export_points.h"
#include "calc/geometry_calc.h"
#include "calc/point_formats.h"
#include "pages/calc_texts.h"
#include "pages/save_points.h"
#include "platform/accessible_tree.h"
#include "platform/dialog_template.h"
#include "platform/win_app.h"
#include "platform/window_language.h"

#include <QWidget>

#include <cstdint>

namespace norvane {
namespace {

constexpr const char* Section = "Geometry";
constexpr const char* SaveFileName = "geometry.gpx";

using namespace geometry_controls;

// Dialog 150, in Tab order: the tool, its inputs two to a line (a point and what goes with it),
// Go, the choices, the answers.
const ControlSpec GeometryControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Tool"), 7, 7, 45, 8},
    {ToolList, ControlKind::DropList, nullptr, 56, 5, 150, 130},
    {1211, ControlKind::RightLabel, nullptr, 7, 24, 45, 8},
    {1212, ControlKind::Edit, nullptr, 56, 22, 130, 12},
    {1213, ControlKind::RightLabel, nullptr, 190, 24, 45, 8},
    {1214, ControlKind::Edit, nullptr, 239, 22, 123, 12},
    {1215, ControlKind::RightLabel, nullptr, 7, 39, 45, 8},
    {1216, ControlKind::Edit, nullptr, 56, 37, 130, 12},
    {1217, ControlKind::RightLabel, nullptr, 190, 39, 45, 8},
    {1218, ControlKind::Edit, nullptr, 239, 37, 123, 12},
    {1219, ControlKind::RightLabel, nullptr, 7, 54, 45, 8},
    {1220, ControlKind::Edit, nullptr, 56, 52, 130, 12},
    {1221, ControlKind::RightLabel, nullptr, 190, 54, 45, 8},
    {1222, ControlKind::Edit, nullptr, 239, 52, 123, 12},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 312, 4, 50, 14},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Distance Units"), 7, 72, 45, 8},
    {UnitsList, ControlKind::DropList, nullptr, 56, 70, 80, 94},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Output Format"), 170, 72, 65, 8},
    {FormatList, ControlKind::DropList, nullptr, 239, 70, 99, 67},
    {1241, ControlKind::CentredLabel, nullptr, 212, 88, 72, 8},
    {1242, ControlKind::CentredLabel, nullptr, 290, 88, 72, 8},
    {1251, ControlKind::RightLabel, nullptr, 7, 100, 45, 8},
    {1252, ControlKind::ReadOnlyEdit, nullptr, 56, 98, 150, 12},
    {1253, ControlKind::ReadOnlyEdit, nullptr, 212, 98, 72, 12},
    {1254, ControlKind::ReadOnlyEdit, nullptr, 290, 98, 72, 12},
    {1261, ControlKind::RightLabel, nullptr, 7, 115, 45, 8},
    {1262, ControlKind::ReadOnlyEdit, nullptr, 56, 113, 150, 12},
    {1263, ControlKind::ReadOnlyEdit, nullptr, 212, 113, 72, 12},
    {1264, ControlKind::ReadOnlyEdit, nullptr, 290, 113, 72, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Status"), 7, 133, 45, 8},
    {StatusLine, ControlKind::ReadOnlyEdit, nullptr, 56, 131, 238, 12},
    {SaveButton, ControlKind::Button, QT_TRANSLATE_NOOP("Norvane", "Save as GPX…"), 298, 130, 64, 14},
};

static_assert(FirstInputLabel == 1211 && FirstInputBox == 1212 && FirstValueHeader == 1241 &&
                  FirstRowCaption == 1251 && FirstRowPoint == 1252 && FirstRowValue == 1253,
              "the table's numbered rows follow the names in the header");

const DialogTemplate GeometryDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "Geometry"), 370, 150, GeometryControls);

int InputLabel(std::size_t i)
{
    return FirstInputLabel + 2 * static_cast<int>(i);
}
int InputBox(std::size_t i)
{
    return FirstInputBox + 2 * static_cast<int>(i);
}
int RowCaption(std::size_t r)
{
    return FirstRowCaption + 10 * static_cast<int>(r);
}
int RowPoint(std::size_t r)
{
    return FirstRowPoint + 10 * static_cast<int>(r);
}
int RowValue(std::size_t r, std::size_t v)
{
    return FirstRowValue + 10 * static_cast<int>(r) + static_cast<int>(v);
}

// The settings entry of input i of a tool: "Lines2" for the second input of two bearing lines.
std::string InputEntry(const GeometryTool& tool, std::size_t i)
{
    return std::string(tool.settingsKey) + std::to_string(i + 1);
}

template <typename Row, std::size_t N>
int IndexOf(const char* cliName, const std::array<Row, N>& table)
{
    int index = 0;
    ReadChoice(table, cliName, index);
    return index;
}

}  // namespace

CGeometryDlg::CGeometryDlg() : CNorvanePage(GeometryDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
    HandleSelChange(ToolList, [this] { OnToolChange(); });
    HandleSelChange(UnitsList, [this] { OnGo(); });
    HandleSelChange(FormatList, [this] { OnGo(); });
    HandleClicked(SaveButton, [this] { OnSaveGpx(); });
}

bool CGeometryDlg::OnInitDialog()
{
    for (const GeometryTool& tool : GeometryTools) AddListItem(ToolList, tool.listText);
    for (const DistanceUnit& unit : DistanceUnits) AddListItem(UnitsList, unit.listText);
    for (const PointFormat& format : PointFormats) AddListItem(FormatList, format.listText);
    LoadSettings();
    ShowToolCaptions();
    return CNorvanePage::OnInitDialog();
}

void CGeometryDlg::OnOK()
{
    OnGo();
}

void CGeometryDlg::DoDataExchange(CDataExchange& dx)
{
    // The boxes first: reading them after a change of the tool list must fill the slots of the
    // tool they were typed for, before tool_ takes the new selection.
    std::array<std::string, GeometryInputMax>& inputs = inputs_[static_cast<std::size_t>(tool_)];
    for (std::size_t i = 0; i < GeometryInputMax; ++i) dx.Text(InputBox(i), inputs[i]);
    dx.ListIndex(ToolList, tool_);
    if (ChoiceAt(GeometryTools, tool_) == nullptr) tool_ = 0;
    dx.ListIndex(UnitsList, units_);
    dx.ListIndex(FormatList, format_);
    for (std::size_t r = 0; r < 2; ++r) {
        dx.Text(RowCaption(r), rowCaptions_[r]);
        dx.Text(RowPoint(r), points_[r]);
        dx.Text(RowValue(r, 0), values_[r][0]);
        dx.Text(RowValue(r, 1), values_[r][1]);
    }
    dx.Text(StatusLine, status_);
    if (!dx.saveAndValidate) {
        if (QWidget* save = GetDlgItem(SaveButton)) save->setEnabled(!answerPoints_.empty());
        // A tool with one answer leaves the second row empty: screen readers skip it then.
        const bool empty =
            rowCaptions_[1].empty() && points_[1].empty() && values_[1][0].empty() && values_[1][1].empty();
        for (int id : {RowCaption(1), RowPoint(1), RowValue(1, 0), RowValue(1, 1)}) {
            SetAccessibleHidden(GetDlgItem(id), empty);
        }
    }
}

void CGeometryDlg::OnToolChange()
{
    const int previous = tool_;
    UpdateData(true);
    SaveInputs(previous);  // what was typed for it stays, also without a Go
    ClearResults();
    ShowToolCaptions();
    SaveSettings();
    UpdateData(false);
    Go(false);  // the user has not asked yet: a new tool's empty inputs are no news
}

void CGeometryDlg::OnGo()
{
    Go(true);
}

void CGeometryDlg::Go(bool sayMissing)
{
    UpdateData(true);
    const auto& inputs = inputs_[static_cast<std::size_t>(tool_)];
    const GeometryResult result = CalculateGeometry(tool_, inputs.data(), inputs.size(), units_, format_);
    ClearResults();
    if (result.status == CalcStatus::Skipped) {
        // An empty required input: no answer left from an earlier run, nothing saved.
        if (sayMissing) status_ = ShownText(result.message);
        UpdateData(false);
        return;
    }
    status_ = ShownText(result.message);
    if (result.status == CalcStatus::Succeeded) {
        const GeometryTool& tool = ChoiceOrFirst(GeometryTools, tool_);
        const char* unit = ChoiceOrFirst(DistanceUnits, units_).abbreviation;
        for (std::size_t r = 0; r < result.rowCount; ++r) {
            rowCaptions_[r] = result.rows[r].caption;
            points_[r] = result.rows[r].point;
            for (std::size_t v = 0; v < 2; ++v) {
                if (tool.valueCaptions[v] == nullptr || result.rows[r].values[v].empty()) continue;
                values_[r][v] = result.rows[r].values[v] + " " + unit;
            }
        }
        // Described by the row's caption and the inputs (a centroid's empty boxes left out),
        // joined by "; " as a description joins its parts elsewhere: a TAB in a GPX description
        // shows as nothing, or breaks a line, in most programs.
        std::string request;
        for (std::size_t i = 0; i < tool.inputCount; ++i) {
            if (inputs[i].empty()) continue;
            if (!request.empty()) request += "; ";
            request += inputs[i];
        }
        AppendGeometryPoints(result, std::string(), request, answerPoints_);
    }
    SaveSettings();
    UpdateData(false);
}

std::vector<std::string> CGeometryDlg::TextsShownLater(int id) const
{
    std::vector<std::string> texts;
    for (const GeometryTool& tool : GeometryTools) {
        for (std::size_t i = 0; i < tool.inputCount; ++i) {
            if (id == InputLabel(i)) texts.push_back(tool.inputs[i].caption);
        }
        for (std::size_t v = 0; v < 2; ++v) {
            if (id == FirstValueHeader + static_cast<int>(v) && tool.valueCaptions[v] != nullptr) {
                texts.push_back(tool.valueCaptions[v]);
            }
        }
    }
    if (id == RowCaption(0) || id == RowCaption(1)) {
        // The answers' row captions (calc/geometry_calc.cpp).
        texts = {"Midpoint",   "Centre",   "Vector mean", "Plain mean", "Crossing", "Crossing 1",
                 "Crossing 2", "Touching", "Halfway",     "Best fit",   "Start"};
    }
    return texts;
}

void CGeometryDlg::ShowToolCaptions()
{
    if (Widget() == nullptr) return;
    const GeometryTool& tool = ChoiceOrFirst(GeometryTools, tool_);
    for (std::size_t i = 0; i < GeometryInputMax; ++i) {
        const bool used = i < tool.inputCount;
        SetDlgItemText(InputLabel(i), used ? tool.inputs[i].caption : "");
        GetDlgItem(InputLabel(i))->setVisible(used);
        GetDlgItem(InputBox(i))->setVisible(used);
    }
    for (std::size_t v = 0; v < 2; ++v) {
        const bool used = tool.valueCaptions[v] != nullptr;
        SetDlgItemText(FirstValueHeader + static_cast<int>(v), used ? tool.valueCaptions[v] : "");
        for (std::size_t r = 0; r < 2; ++r) GetDlgItem(RowValue(r, v))->setVisible(used);
    }
}

void CGeometryDlg::LoadSettings()
{
    CWinApp* app = AfxGetApp();
    tool_ = app->GetProfileInt(Section, "Tool", 0);
    units_ = app->GetProfileInt(Section, "Units", IndexOf(GeometryPageUnits, DistanceUnits));
    format_ = app->GetProfileInt(Section, "Format", IndexOf(GeometryPageFormat, PointFormats));
    // Stale indexes show (and compute with) the first item of their list.
    if (ChoiceAt(GeometryTools, tool_) == nullptr) tool_ = 0;
    if (ChoiceAt(DistanceUnits, units_) == nullptr) units_ = 0;
    if (ChoiceAt(PointFormats, format_) == nullptr) format_ = 0;
    for (std::size_t t = 0; t < GeometryToolCount; ++t) {
        const GeometryTool& tool = GeometryTools[t];
        for (std::size_t i = 0; i < tool.inputCount; ++i) {
            inputs_[t][i] = app->GetProfileString(Section, InputEntry(tool, i), inputs_[t][i]);
        }
    }
}

void CGeometryDlg::SaveSettings()
{
    // One unit: two copies saving at once never mix their entries.
    std::vector<ProfileEntry> entries = {{"Tool", tool_}, {"Units", units_}, {"Format", format_}};
    AppendInputs(tool_, entries);
    AfxGetApp()->WriteProfileEntries(Section, entries);
}

void CGeometryDlg::SaveInputs(int toolIndex)
{
    std::vector<ProfileEntry> entries;
    AppendInputs(toolIndex, entries);
    AfxGetApp()->WriteProfileEntries(Section, entries);
}

void CGeometryDlg::AppendInputs(int toolIndex, std::vector<ProfileEntry>& entries) const
{
    const GeometryTool* tool = ChoiceAt(GeometryTools, toolIndex);
    if (tool == nullptr) return;
    const auto& inputs = inputs_[static_cast<std::size_t>(toolIndex)];
    for (std::size_t i = 0; i < tool->inputCount; ++i) {
        entries.push_back({InputEntry(*tool, i), inputs[i]});
    }
}

void CGeometryDlg::ClearResults()
{
    for (std::size_t r = 0; r < 2; ++r) {
        rowCaptions_[r].clear();
        points_[r].clear();
        values_[r][0].clear();
        values_[r][1].clear();
    }
    status_.clear();
    answerPoints_.clear();
}

void CGeometryDlg::OnSaveGpx()
{
    SavePointsAsGpx(Widget(), answerPoints_, SaveFileName);
}

}  // namespace norvane
