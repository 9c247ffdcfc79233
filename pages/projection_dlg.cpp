// CProjectionDlg: the Projection page, the point reached from a start, distance and bearing.

#include "pages/projection_dlg.h"

#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/point_formats.h"
#include "calc/projection_calc.h"
#include "pages/calc_texts.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/win_app.h"

#include <cstdint>

namespace norvane {
namespace {

using namespace projection_controls;

constexpr const char* Section = "Projection";

// Dialog 104, in Tab order.
const ControlSpec ProjectionControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Point "), 7, 17, 34, 8},
    {StartPointBox, ControlKind::Edit, nullptr, 45, 15, 136, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Distance"), 7, 32, 34, 8},
    {DistanceBox, ControlKind::Edit, nullptr, 45, 30, 136, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Bearing"), 7, 47, 34, 8},
    {BearingBox, ControlKind::Edit, nullptr, 45, 45, 136, 12},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 217, 14, 41, 14},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Distance Units"), 200, 33, 72, 8},
    {UnitsList, ControlKind::DropList, nullptr, 201, 45, 72, 94},
    {FirstMethodRadio, ControlKind::RadioFirst, GeodesicMethods[0].listText, 208, 73, 60, 10},
    {FirstMethodRadio + 1, ControlKind::Radio, GeodesicMethods[1].listText, 208, 87, 51, 10},
    {FirstMethodRadio + 2, ControlKind::Radio, GeodesicMethods[2].listText, 208, 101, 52, 10},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Result"), 7, 74, 34, 8},
    {ResultBox, ControlKind::ReadOnlyEdit, nullptr, 45, 72, 137, 12},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Output Format"), 66, 89, 78, 8},
    {FormatList, ControlKind::DropList, nullptr, 56, 99, 99, 67},
};

const DialogTemplate ProjectionDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "Projection"), 288, 125, ProjectionControls);
static_assert(GeodesicMethodCount == 3, "one radio button per method");

}  // namespace

CProjectionDlg::CProjectionDlg() : CNorvanePage(ProjectionDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
    HandleSelChange(UnitsList, [this] { OnGo(); });
    HandleSelChange(FormatList, [this] { OnGo(); });
    for (int radio = FirstMethodRadio; radio < FirstMethodRadio + static_cast<int>(GeodesicMethodCount);
         ++radio) {
        HandleClicked(radio, [this] { OnGo(); });
    }
}

bool CProjectionDlg::OnInitDialog()
{
    for (const DistanceUnit& unit : DistanceUnits) {
        AddListItem(UnitsList, unit.listText);
    }
    for (const PointFormat& format : PointFormats) {
        AddListItem(FormatList, format.listText);
    }
    LoadSettings();
    return CNorvanePage::OnInitDialog();
}

void CProjectionDlg::OnOK()
{
    OnGo();
}

void CProjectionDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(StartPointBox, startPoint_);
    dx.Text(DistanceBox, distance_);
    dx.Text(BearingBox, bearing_);
    dx.Text(ResultBox, result_);
    dx.ListIndex(UnitsList, units_);
    dx.ListIndex(FormatList, format_);
    dx.RadioIndex(FirstMethodRadio, method_);
}

void CProjectionDlg::OnGo()
{
    UpdateData(true);
    const ProjectionResult result =
        CalculateProjection(startPoint_, distance_, bearing_, units_, format_, method_);
    if (result.status == CalcStatus::Skipped) {
        return;  // an empty text: nothing shown, cleared or saved
    }
    if (result.status == CalcStatus::Succeeded) {
        result_ = result.result;
    } else {
        // The boxes still show what they showed before Go while the message is open.
        ShowMessageBox(ShownText(result.message));
        ClearResults();
    }
    startPoint_ = result.startPointText;  // as typed only when the start point was rejected
    SaveSettings();
    UpdateData(false);
}

void CProjectionDlg::LoadSettings()
{
    startPoint_ = AfxGetApp()->GetProfileString(Section, "StartPoint", startPoint_);
    distance_ = AfxGetApp()->GetProfileString(Section, "Distance", distance_);
    bearing_ = AfxGetApp()->GetProfileString(Section, "Bearing", bearing_);
    units_ = AfxGetApp()->GetProfileInt(Section, "Units", 0);
    format_ = AfxGetApp()->GetProfileInt(Section, "Format", 0);
    method_ = AfxGetApp()->GetProfileInt(Section, "Vincenty", 0);
    // Stale list indexes show (and compute with) the first item; a stale method index checks
    // no button and computes by Vincenty.
    if (ChoiceAt(DistanceUnits, units_) == nullptr) {
        units_ = 0;
    }
    if (ChoiceAt(PointFormats, format_) == nullptr) {
        format_ = 0;
    }
}

void CProjectionDlg::SaveSettings()
{
    // One unit: two copies saving at once never mix their entries.
    // clang-format off
    AfxGetApp()->WriteProfileEntries(Section, {
        {"StartPoint", startPoint_},
        {"Distance", distance_},
        {"Bearing", bearing_},
        {"Units", units_},
        {"Format", format_},
        {"Vincenty", method_},
    });
    // clang-format on
}

void CProjectionDlg::ClearResults()
{
    result_.clear();
}

}  // namespace norvane
