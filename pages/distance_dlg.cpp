// CDistanceDlg: the Distance page, distance and azimuths between two coordinates.

#include "pages/distance_dlg.h"

#include "calc/choice_table.h"
#include "calc/distance_calc.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "platform/dialog_template.h"
#include "platform/win_app.h"

#include <cstdint>

namespace norvane {
namespace {

using namespace distance_controls;

constexpr const char* Section = "Distance";

// Dialog 103, in Tab order.
const ControlSpec DistanceControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Point 1"), 7, 15, 27, 8},
    {Point1Box, ControlKind::Edit, nullptr, 39, 13, 134, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Point 2"), 7, 30, 27, 8},
    {Point2Box, ControlKind::Edit, nullptr, 39, 28, 134, 12},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 185, 20, 41, 14},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Distance"), 7, 58, 56, 8},
    {DistanceBox, ControlKind::ReadOnlyEdit, nullptr, 70, 56, 83, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Forward Azimuth"), 7, 73, 58, 8},
    {ForwardAzimuthBox, ControlKind::ReadOnlyEdit, nullptr, 70, 71, 83, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Reverse Azimuth"), 7, 88, 59, 8},
    {ReverseAzimuthBox, ControlKind::ReadOnlyEdit, nullptr, 70, 86, 83, 12},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Distance Units"), 165, 44, 72, 8},
    {UnitsList, ControlKind::DropList, nullptr, 165, 56, 72, 90},
    {FirstMethodRadio, ControlKind::RadioFirst, GeodesicMethods[0].listText, 166, 73, 60, 10},
    {FirstMethodRadio + 1, ControlKind::Radio, GeodesicMethods[1].listText, 166, 87, 51, 10},
    {FirstMethodRadio + 2, ControlKind::Radio, GeodesicMethods[2].listText, 166, 101, 52, 10},
};
static_assert(GeodesicMethodCount == 3, "one radio button per method");

const DialogTemplate DistanceDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "Distance"), 244, 134, DistanceControls);

}  // namespace

CDistanceDlg::CDistanceDlg() : CNorvanePage(DistanceDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
    HandleSelChange(UnitsList, [this] { OnGo(); });
    for (int radio = FirstMethodRadio; radio < FirstMethodRadio + static_cast<int>(GeodesicMethodCount);
         ++radio) {
        HandleClicked(radio, [this] { OnGo(); });
    }
}

bool CDistanceDlg::OnInitDialog()
{
    for (const DistanceUnit& unit : DistanceUnits) {
        AddListItem(UnitsList, unit.listText);
    }
    LoadSettings();
    return CNorvanePage::OnInitDialog();
}

void CDistanceDlg::OnOK()
{
    OnGo();
}

void CDistanceDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(Point1Box, point1_);
    dx.Text(Point2Box, point2_);
    dx.Text(DistanceBox, distance_);
    dx.Text(ForwardAzimuthBox, forwardAzimuth_);
    dx.Text(ReverseAzimuthBox, reverseAzimuth_);
    dx.ListIndex(UnitsList, units_);
    dx.RadioIndex(FirstMethodRadio, method_);
}

void CDistanceDlg::OnGo()
{
    UpdateData(true);
    const DistanceResult result = CalculateDistance(point1_, point2_, units_, method_);
    if (result.status == CalcStatus::Skipped) {
        return;  // an empty point text: nothing shown, cleared or saved
    }
    if (result.status == CalcStatus::Succeeded) {
        distance_ = result.distance;
        forwardAzimuth_ = result.forwardAzimuth;
        reverseAzimuth_ = result.reverseAzimuth;
    } else {
        ClearResults();  // no message on this page
    }
    point1_ = result.point1Text;  // normalised on success, as typed otherwise
    point2_ = result.point2Text;
    SaveSettings();
    UpdateData(false);
}

void CDistanceDlg::LoadSettings()
{
    point1_ = AfxGetApp()->GetProfileString(Section, "Point1", point1_);
    point2_ = AfxGetApp()->GetProfileString(Section, "Point2", point2_);
    units_ = AfxGetApp()->GetProfileInt(Section, "Units", 0);
    method_ = AfxGetApp()->GetProfileInt(Section, "Vincenty", 0);
    // A stale units index shows (and computes with) the first unit; a stale method index
    // checks no button and computes by Vincenty.
    if (ChoiceAt(DistanceUnits, units_) == nullptr) {
        units_ = 0;
    }
}

void CDistanceDlg::SaveSettings()
{
    // One unit: two copies saving at once never mix their entries.
    // clang-format off
    AfxGetApp()->WriteProfileEntries(Section, {
        {"Point1", point1_},
        {"Point2", point2_},
        {"Units", units_},
        {"Vincenty", method_},
    });
    // clang-format on
}

void CDistanceDlg::ClearResults()
{
    distance_.clear();
    forwardAzimuth_.clear();
    reverseAzimuth_.clear();
}

}  // namespace norvane
