// CChecksumDlg: the Checksums page, digit sums and digital roots of a coordinate text.

#include "pages/checksum_dlg.h"

#include "calc/checksum_calc.h"
#include "platform/dialog_template.h"
#include "platform/win_app.h"

namespace norvane {
namespace {

using namespace checksum_controls;

constexpr const char* Section = "Checksum";
constexpr const char* CoordStringEntry = "CoordString";

// Dialog 134, in Tab order.
const ControlSpec ChecksumControls[] = {
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Coordinate String"), 61, 7, 109, 8},
    {InputBox, ControlKind::Edit, nullptr, 7, 18, 230, 12},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 241, 17, 43, 14},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Entire String"), 82, 40, 37, 8},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Latitude Only"), 144, 40, 40, 8},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Longitude Only"), 204, 40, 46, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Checksum"), 7, 53, 62, 8},
    {EntireSumBox, ControlKind::CentredReadOnlyEdit, nullptr, 76, 51, 50, 12},
    {LatitudeSumBox, ControlKind::CentredReadOnlyEdit, nullptr, 139, 51, 50, 12},
    {LongitudeSumBox, ControlKind::CentredReadOnlyEdit, nullptr, 202, 51, 50, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Digital Root"), 7, 71, 65, 8},
    {EntireRootBox, ControlKind::CentredReadOnlyEdit, nullptr, 76, 69, 50, 12},
    {LatitudeRootBox, ControlKind::CentredReadOnlyEdit, nullptr, 139, 69, 50, 12},
    {LongitudeRootBox, ControlKind::CentredReadOnlyEdit, nullptr, 202, 69, 50, 12},
};

const DialogTemplate ChecksumDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "Checksums"), 292, 110, ChecksumControls);

}  // namespace

CChecksumDlg::CChecksumDlg() : CNorvanePage(ChecksumDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
}

bool CChecksumDlg::OnInitDialog()
{
    LoadSettings();
    return CNorvanePage::OnInitDialog();
}

void CChecksumDlg::OnOK()
{
    OnGo();
}

void CChecksumDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(EntireSumBox, entireSum_);
    dx.Text(LatitudeSumBox, latitudeSum_);
    dx.Text(LongitudeSumBox, longitudeSum_);
    dx.Text(InputBox, coordText_);
    dx.Text(EntireRootBox, entireRoot_);
    dx.Text(LatitudeRootBox, latitudeRoot_);
    dx.Text(LongitudeRootBox, longitudeRoot_);
}

void CChecksumDlg::OnGo()
{
    UpdateData(true);
    // The fields go to 0 even when an empty text stops the run: the boxes keep showing the
    // earlier results, since nothing is written to them.
    for (int* field :
         {&entireSum_, &latitudeSum_, &longitudeSum_, &entireRoot_, &latitudeRoot_, &longitudeRoot_}) {
        *field = 0;
    }
    const ChecksumResult result = CalculateChecksums(coordText_);
    if (result.status == CalcStatus::Skipped) {
        return;
    }
    entireSum_ = result.entire;
    latitudeSum_ = result.latitude;
    longitudeSum_ = result.longitude;
    entireRoot_ = result.entireRoot;
    latitudeRoot_ = result.latitudeRoot;
    longitudeRoot_ = result.longitudeRoot;
    UpdateData(false);
    SaveSettings();
}

void CChecksumDlg::LoadSettings()
{
    coordText_ = AfxGetApp()->GetProfileString(Section, CoordStringEntry, coordText_);
}

void CChecksumDlg::SaveSettings()
{
    AfxGetApp()->WriteProfileEntries(Section, {{CoordStringEntry, coordText_}});
}

}  // namespace norvane
