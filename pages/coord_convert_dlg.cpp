#include "pages/coord_convert_dlg.h"

#include "calc/coord_convert_calc.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/win_app.h"

namespace norvane {
namespace {

constexpr const char* Section = "CoordConvert";
constexpr const char* CoordStringEntry = "CoordString";

// Dialog 102, in Tab order.
const ControlSpec CoordConvertControls[] = {
    {IDC_STATIC, ControlKind::CentredLabel, "Coordinate String", 135, 7, 109, 8},
    {1001, ControlKind::Edit, nullptr, 74, 18, 230, 12},
    {1002, ControlKind::DefaultButton, "Go", 309, 17, 43, 14},
    {IDC_STATIC, ControlKind::CentredLabel, "Latitude", 60, 38, 90, 8},
    {IDC_STATIC, ControlKind::CentredLabel, "Longitude", 153, 38, 90, 8},
    {IDC_STATIC, ControlKind::CentredLabel, "Both", 246, 38, 116, 8},
    {IDC_STATIC, ControlKind::RightLabel, "DDD.DDDD", 7, 51, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, "DD MM.MMM", 7, 65, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, "DD MM SS.SS", 7, 79, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, "UTM", 7, 97, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, "MGRS", 7, 111, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, "Plus code", 7, 125, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, "Maidenhead", 7, 139, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, "Geohash", 7, 153, 49, 8},
    {1003, ControlKind::ReadOnlyEdit, nullptr, 60, 49, 90, 12},
    {1004, ControlKind::ReadOnlyEdit, nullptr, 153, 49, 90, 12},
    {1009, ControlKind::ReadOnlyEdit, nullptr, 246, 49, 116, 12},
    {1005, ControlKind::ReadOnlyEdit, nullptr, 60, 63, 90, 12},
    {1006, ControlKind::ReadOnlyEdit, nullptr, 153, 63, 90, 12},
    {1010, ControlKind::ReadOnlyEdit, nullptr, 246, 63, 116, 12},
    {1007, ControlKind::ReadOnlyEdit, nullptr, 60, 77, 90, 12},
    {1008, ControlKind::ReadOnlyEdit, nullptr, 153, 77, 90, 12},
    {1011, ControlKind::ReadOnlyEdit, nullptr, 246, 77, 116, 12},
    {1012, ControlKind::ReadOnlyEdit, nullptr, 60, 95, 135, 12},
    {1013, ControlKind::ReadOnlyEdit, nullptr, 60, 109, 135, 12},
    {1014, ControlKind::ReadOnlyEdit, nullptr, 60, 123, 135, 12},
    {1015, ControlKind::ReadOnlyEdit, nullptr, 60, 137, 135, 12},
    {1016, ControlKind::ReadOnlyEdit, nullptr, 60, 151, 135, 12},
};

const DialogTemplate CoordConvertDialog =
    MakeDialogTemplate(102, "Coord Conversion", 370, 172, CoordConvertControls);

}  // namespace

CCoordConvertDlg::CCoordConvertDlg() : CNorvanePage(CoordConvertDialog)
{
    HandleClicked(1002, [this] { OnGo(); });
}

bool CCoordConvertDlg::OnInitDialog()
{
    LoadSettings();
    return CNorvanePage::OnInitDialog();
}

void CCoordConvertDlg::OnOK()
{
    OnGo();
}

void CCoordConvertDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(1001, coordText_);
    dx.Text(1003, latDeg_);
    dx.Text(1004, lonDeg_);
    dx.Text(1009, deg_);
    dx.Text(1005, latDegMin_);
    dx.Text(1006, lonDegMin_);
    dx.Text(1010, degMin_);
    dx.Text(1007, latDegMinSec_);
    dx.Text(1008, lonDegMinSec_);
    dx.Text(1011, degMinSec_);
    dx.Text(1012, utm_);
    dx.Text(1013, mgrs_);
    dx.Text(1014, plusCode_);
    dx.Text(1015, maidenhead_);
    dx.Text(1016, geohash_);
}

void CCoordConvertDlg::OnGo()
{
    UpdateData(true);
    if (coordText_.empty()) {
        return;
    }
    CoordConversionResult result = CalculateCoordConversion(coordText_);
    switch (result.status) {
    case CalcStatus::Skipped:
        return;
    case CalcStatus::Succeeded:
        latDeg_ = result.latDeg;
        lonDeg_ = result.lonDeg;
        deg_ = result.deg;
        latDegMin_ = result.latDegMin;
        lonDegMin_ = result.lonDegMin;
        degMin_ = result.degMin;
        latDegMinSec_ = result.latDegMinSec;
        lonDegMinSec_ = result.lonDegMinSec;
        degMinSec_ = result.degMinSec;
        utm_ = result.utm;
        mgrs_ = result.mgrs;
        plusCode_ = result.plusCode;
        maidenhead_ = result.maidenhead;
        geohash_ = result.geohash;
        coordText_ = result.coordText;
        break;
    case CalcStatus::Failed:
        ClearResults();
        coordText_ = result.coordText;
        // The boxes still show the old texts while the message is open.
        ShowMessageBox(result.message);
        break;
    }
    UpdateData(false);
    SaveSettings();
}

void CCoordConvertDlg::LoadSettings()
{
    coordText_ = AfxGetApp()->GetProfileString(Section, CoordStringEntry, coordText_);
}

void CCoordConvertDlg::SaveSettings()
{
    AfxGetApp()->WriteProfileString(Section, CoordStringEntry, coordText_);
}

void CCoordConvertDlg::ClearResults()
{
    for (std::string* text : {&latDeg_, &lonDeg_, &deg_, &latDegMin_, &lonDegMin_, &degMin_, &latDegMinSec_,
                              &lonDegMinSec_, &degMinSec_, &utm_, &mgrs_, &plusCode_, &maidenhead_,
                              &geohash_}) {
        text->clear();
    }
}

}  // namespace norvane
