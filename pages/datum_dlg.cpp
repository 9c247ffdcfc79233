// CDatumDialog: the Datum Conversion page, a coordinate moved from a source datum to a target.

#include "pages/datum_dlg.h"

#include "calc/datum_calc.h"
#include "calc/datum_choices.h"
#include "pages/calc_texts.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/win_app.h"

#include <cstdint>

namespace norvane {
namespace {

using namespace datum_controls;

constexpr const char* Section = "Datum";
constexpr const char* CoordStringEntry = "CoordString";
constexpr const char* DatumInEntry = "DatumIn";
constexpr const char* DatumOutEntry = "DatumOut";

constexpr int MaxTextChars = 128;

// Dialog 106, in Tab order. "Go" is a plain push button: Enter elsewhere is the sheet's OK action.
const ControlSpec DatumControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Datums"), 209, 7, 27, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Coords"), 7, 20, 27, 8},
    {CoordBox, ControlKind::Edit, nullptr, 39, 18, 136, 12},
    {SourceList, ControlKind::DropList, nullptr, 181, 18, 171, 109},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Coords"), 7, 45, 27, 8},
    {ResultBox, ControlKind::ReadOnlyEdit, nullptr, 39, 42, 135, 12},
    {TargetList, ControlKind::DropList, nullptr, 181, 42, 171, 85},
    {GoButton, ControlKind::Button, QT_TRANSLATE_NOOP("Norvane", "Go"), 157, 112, 44, 15},
};

const DialogTemplate DatumDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "Datum Conversion"), 359, 134, DatumControls);

}  // namespace

CDatumDialog::CDatumDialog() : CNorvanePage(DatumDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
}

bool CDatumDialog::OnInitDialog()
{
    for (std::size_t i = 0; i < DatumChoiceCount(); ++i) {
        AddListItem(SourceList, DatumChoiceName(static_cast<int>(i)));
        AddListItem(TargetList, DatumChoiceName(static_cast<int>(i)));
    }
    LoadSettings();
    return CNorvanePage::OnInitDialog();
}

void CDatumDialog::OnOK()
{
    OnGo();
}

void CDatumDialog::DoDataExchange(CDataExchange& dx)
{
    // The coordinate box's length check comes last: when it fails, every other field has been
    // read already, and its own text too, so Go carries on with the whole text.
    dx.ListIndex(SourceList, datumIn_);
    dx.ListIndex(TargetList, datumOut_);
    dx.Text(ResultBox, result_);
    dx.MaxChars(ResultBox, result_, MaxTextChars);
    dx.Text(CoordBox, coordText_);
    dx.MaxChars(CoordBox, coordText_, MaxTextChars);
}

void CDatumDialog::OnGo()
{
    UpdateData(true);  // a failed length check has warned; the text is used whole
    DatumConversionResult result = CalculateDatumConversion(coordText_, datumIn_, datumOut_);
    switch (result.status) {
        case CalcStatus::Skipped: return;
        case CalcStatus::Succeeded: result_ = result.result; break;
        case CalcStatus::Failed:
            // The boxes still show the old texts while the message is open.
            ShowMessageBox(ShownText(result.message));
            ClearResults();
            break;
    }
    SaveSettings();
    UpdateData(false);
}

void CDatumDialog::LoadSettings()
{
    CWinApp* app = AfxGetApp();
    coordText_ = app->GetProfileString(Section, CoordStringEntry, coordText_);
    // A stored index outside the catalogue selects its first row, so the list never stands
    // without a selection and nothing reads outside the catalogue.
    datumIn_ = DatumIndexOrFirst(app->GetProfileInt(Section, DatumInEntry, 0));
    datumOut_ = DatumIndexOrFirst(app->GetProfileInt(Section, DatumOutEntry, 0));
}

void CDatumDialog::SaveSettings()
{
    // One unit: two copies saving at once never mix their entries.
    // clang-format off
    AfxGetApp()->WriteProfileEntries(Section, {
        {CoordStringEntry, coordText_},
        {DatumInEntry, datumIn_},
        {DatumOutEntry, datumOut_},
    });
    // clang-format on
}

void CDatumDialog::ClearResults()
{
    result_.clear();
}

}  // namespace norvane
