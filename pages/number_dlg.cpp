// CNumberDlg: the GC Waypoint Number page, a waypoint code or a decimal number converted.

#include "pages/number_dlg.h"

#include "calc/waypoint_calc.h"
#include "platform/dialog_template.h"
#include "platform/win_app.h"

namespace norvane {
namespace {

using namespace number_controls;

constexpr const char* Section = "Waypoint";
constexpr const char* WaypointEntry = "Waypoint";
constexpr const char* NumberEntry = "Number";
constexpr const char* InputEntry = "Input";

// Dialog 105, in Tab order.
const ControlSpec NumberControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Input (Waypoint/Number):"), 51, 15,
     78, 8},
    {InputBox, ControlKind::Edit, nullptr, 132, 13, 87, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Waypoint:"), 98, 37, 31, 8},
    {WaypointBox, ControlKind::ReadOnlyEdit, nullptr, 132, 35, 87, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Number:"), 102, 59, 27, 8},
    {NumberBox, ControlKind::ReadOnlyEdit, nullptr, 132, 57, 87, 12},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 109, 85, 50, 14},
};

const DialogTemplate NumberDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "GC Waypoint Number"), 245, 109, NumberControls);

}  // namespace

CNumberDlg::CNumberDlg() : CNorvanePage(NumberDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
}

bool CNumberDlg::OnInitDialog()
{
    LoadSettings();
    return CNorvanePage::OnInitDialog();
}

void CNumberDlg::OnOK()
{
    OnGo();
}

void CNumberDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(InputBox, inputText_);
    dx.Text(WaypointBox, waypointText_);
    dx.Text(NumberBox, numberText_);
}

void CNumberDlg::OnGo()
{
    UpdateData(true);
    WaypointResult result = CalculateWaypoint(inputText_);
    inputText_ = result.inputText;
    ClearResults();
    waypointText_ = result.waypoint;
    numberText_ = result.number;
    SaveSettings();
    UpdateData(false);
}

void CNumberDlg::LoadSettings()
{
    CWinApp* app = AfxGetApp();
    waypointText_ = app->GetProfileString(Section, WaypointEntry, waypointText_);
    numberText_ = app->GetProfileString(Section, NumberEntry, numberText_);
    inputText_ = app->GetProfileString(Section, InputEntry, inputText_);
}

void CNumberDlg::SaveSettings()
{
    // One unit: two copies saving at once never mix their entries.
    // clang-format off
    AfxGetApp()->WriteProfileEntries(Section, {
        {WaypointEntry, waypointText_},
        {NumberEntry, numberText_},
        {InputEntry, inputText_},
    });
    // clang-format on
}

void CNumberDlg::ClearResults()
{
    waypointText_.clear();
    numberText_.clear();
}

}  // namespace norvane
