// CCoordConvertDlg: the Coord Conversion page, one coordinate in every notation.

#include "pages/coord_convert_dlg.h"

#include "calc/coord_convert_calc.h"
#include "pages/calc_texts.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/win_app.h"

namespace norvane {
namespace {

using namespace coord_convert_controls;

constexpr const char* Section = "CoordConvert";
constexpr const char* CoordStringEntry = "CoordString";

// Dialog 102, in Tab order.
const ControlSpec CoordConvertControls[] = {
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Coordinate String"), 135, 7, 109,
     8},
    {InputBox, ControlKind::Edit, nullptr, 74, 18, 230, 12},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 309, 17, 43, 14},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Latitude"), 60, 38, 90, 8},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Longitude"), 153, 38, 90, 8},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Both"), 246, 38, 116, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DDD.DDDD"), 7, 51, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DD MM.MMM"), 7, 65, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DD MM SS.SS"), 7, 79, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "UTM"), 7, 97, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "MGRS"), 7, 111, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Plus code"), 7, 125, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Maidenhead"), 7, 139, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Geohash"), 7, 153, 49, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Reverse\nWherigo"), 7, 163, 49,
     16},  // too wide for one line
    {LatDegBox, ControlKind::ReadOnlyEdit, nullptr, 60, 49, 90, 12},
    {LonDegBox, ControlKind::ReadOnlyEdit, nullptr, 153, 49, 90, 12},
    {DegBox, ControlKind::ReadOnlyEdit, nullptr, 246, 49, 116, 12},
    {LatDegMinBox, ControlKind::ReadOnlyEdit, nullptr, 60, 63, 90, 12},
    {LonDegMinBox, ControlKind::ReadOnlyEdit, nullptr, 153, 63, 90, 12},
    {DegMinBox, ControlKind::ReadOnlyEdit, nullptr, 246, 63, 116, 12},
    {LatDegMinSecBox, ControlKind::ReadOnlyEdit, nullptr, 60, 77, 90, 12},
    {LonDegMinSecBox, ControlKind::ReadOnlyEdit, nullptr, 153, 77, 90, 12},
    {DegMinSecBox, ControlKind::ReadOnlyEdit, nullptr, 246, 77, 116, 12},
    {UtmBox, ControlKind::ReadOnlyEdit, nullptr, 60, 95, 135, 12},
    {MgrsBox, ControlKind::ReadOnlyEdit, nullptr, 60, 109, 135, 12},
    {PlusCodeBox, ControlKind::ReadOnlyEdit, nullptr, 60, 123, 135, 12},
    {MaidenheadBox, ControlKind::ReadOnlyEdit, nullptr, 60, 137, 135, 12},
    {GeohashBox, ControlKind::ReadOnlyEdit, nullptr, 60, 151, 135, 12},
    {ReverseWherigoBox, ControlKind::ReadOnlyEdit, nullptr, 60, 165, 135, 12},
};

const DialogTemplate CoordConvertDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "Coord Conversion"), 370, 186, CoordConvertControls);

}  // namespace

CCoordConvertDlg::CCoordConvertDlg() : CNorvanePage(CoordConvertDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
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
    dx.Text(InputBox, coordText_);
    dx.Text(LatDegBox, latDeg_);
    dx.Text(LonDegBox, lonDeg_);
    dx.Text(DegBox, deg_);
    dx.Text(LatDegMinBox, latDegMin_);
    dx.Text(LonDegMinBox, lonDegMin_);
    dx.Text(DegMinBox, degMin_);
    dx.Text(LatDegMinSecBox, latDegMinSec_);
    dx.Text(LonDegMinSecBox, lonDegMinSec_);
    dx.Text(DegMinSecBox, degMinSec_);
    dx.Text(UtmBox, utm_);
    dx.Text(MgrsBox, mgrs_);
    dx.Text(PlusCodeBox, plusCode_);
    dx.Text(MaidenheadBox, maidenhead_);
    dx.Text(GeohashBox, geohash_);
    dx.Text(ReverseWherigoBox, reverseWherigo_);
}

void CCoordConvertDlg::OnGo()
{
    UpdateData(true);
    if (coordText_.empty()) {
        return;
    }
    CoordConversionResult result = CalculateCoordConversion(coordText_);
    switch (result.status) {
        case CalcStatus::Skipped: return;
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
            reverseWherigo_ = result.reverseWherigo;
            coordText_ = result.coordText;
            break;
        case CalcStatus::Failed:
            ClearResults();
            coordText_ = result.coordText;
            // The boxes still show the old texts while the message is open.
            ShowMessageBox(ShownText(result.message));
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
    AfxGetApp()->WriteProfileEntries(Section, {{CoordStringEntry, coordText_}});
}

void CCoordConvertDlg::ClearResults()
{
    for (std::string* text :
         {&latDeg_, &lonDeg_, &deg_, &latDegMin_, &lonDegMin_, &degMin_, &latDegMinSec_, &lonDegMinSec_,
          &degMinSec_, &utm_, &mgrs_, &plusCode_, &maidenhead_, &geohash_, &reverseWherigo_}) {
        text->clear();
    }
}

}  // namespace norvane
