#include "pages/formula_dlg.h"

#include "calc/formula_calc.h"
#include "platform/dialog_template.h"
#include "platform/win_app.h"

namespace norvane {

using namespace formula_controls;

namespace {

constexpr const char* Section = "Formula";
constexpr const char* TemplateEntry = "Template";
constexpr const char* ValuesEntry = "Values";

// Dialog 140, in Tab order: the inputs and Go, what the request gave, the shown point in the
// rows of the Coord Conversion page's "Both" column, the candidates beside it.
const ControlSpec FormulaControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, "Template", 7, 7, 45, 8},
    {TemplateBox, ControlKind::Edit, nullptr, 56, 5, 249, 12},
    {IDC_STATIC, ControlKind::RightLabel, "Values", 7, 21, 45, 8},
    {ValuesBox, ControlKind::Edit, nullptr, 56, 19, 249, 12},
    {GoButton, ControlKind::DefaultButton, "Go", 312, 4, 50, 14},
    {IDC_STATIC, ControlKind::RightLabel, "Variables", 7, 35, 45, 8},
    {VariablesBox, ControlKind::ReadOnlyEdit, nullptr, 56, 33, 306, 12},
    {IDC_STATIC, ControlKind::RightLabel, "Message", 7, 49, 45, 8},
    {MessageLine, ControlKind::ReadOnlyEdit, nullptr, 56, 47, 306, 12},
    {IDC_STATIC, ControlKind::RightLabel, "Coordinate", 7, 63, 45, 8},
    {CoordinateBox, ControlKind::ReadOnlyEdit, nullptr, 56, 61, 148, 12},
    {IDC_STATIC, ControlKind::CentredLabel, "Both", 56, 77, 148, 8},
    {IDC_STATIC, ControlKind::RightLabel, "DDD.DDDD", 7, 89, 45, 8},
    {DegBox, ControlKind::ReadOnlyEdit, nullptr, 56, 87, 148, 12},
    {IDC_STATIC, ControlKind::RightLabel, "DD MM.MMM", 7, 103, 45, 8},
    {DegMinBox, ControlKind::ReadOnlyEdit, nullptr, 56, 101, 148, 12},
    {IDC_STATIC, ControlKind::RightLabel, "DD MM SS.SS", 7, 117, 45, 8},
    {DegMinSecBox, ControlKind::ReadOnlyEdit, nullptr, 56, 115, 148, 12},
    {IDC_STATIC, ControlKind::RightLabel, "UTM", 7, 135, 45, 8},
    {UtmBox, ControlKind::ReadOnlyEdit, nullptr, 56, 133, 148, 12},
    {IDC_STATIC, ControlKind::LeftLabel, "Candidates", 210, 63, 60, 8},
    {CandidatesBox, ControlKind::ReadOnlyMultiLineEdit, nullptr, 210, 73, 152, 92},
};

const DialogTemplate FormulaDialog = MakeDialogTemplate(140, "Formula", 370, 172, FormulaControls);

}  // namespace

CFormulaDlg::CFormulaDlg() : CNorvanePage(FormulaDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
}

bool CFormulaDlg::OnInitDialog()
{
    LoadSettings();
    return CNorvanePage::OnInitDialog();
}

void CFormulaDlg::OnOK()
{
    OnGo();
}

void CFormulaDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(TemplateBox, template_);
    dx.Text(ValuesBox, values_);
    dx.Text(VariablesBox, variables_);
    dx.Text(MessageLine, message_);
    dx.Text(CoordinateBox, coordinate_);
    dx.Text(DegBox, deg_);
    dx.Text(DegMinBox, degMin_);
    dx.Text(DegMinSecBox, degMinSec_);
    dx.Text(UtmBox, utm_);
    dx.Text(CandidatesBox, candidates_);
}

void CFormulaDlg::OnGo()
{
    UpdateData(true);
    const FormulaCalcResult result = CalculateFormula(template_, values_);
    if (result.status == CalcStatus::Skipped) {
        return;
    }
    variables_ = result.variables;
    message_ = result.statusLine;
    candidates_ = result.candidateList;
    for (std::string* text : {&coordinate_, &deg_, &degMin_, &degMinSec_, &utm_}) {
        text->clear();
    }
    if (result.shown >= 0) {
        const FormulaCandidateResult& shown = result.candidates[static_cast<std::size_t>(result.shown)];
        coordinate_ = shown.text;
        if (shown.conversion.status == CalcStatus::Succeeded) {
            deg_ = shown.conversion.deg;
            degMin_ = shown.conversion.degMin;
            degMinSec_ = shown.conversion.degMinSec;
            utm_ = shown.conversion.utm;
        }
    }
    UpdateData(false);
    SaveSettings();
}

void CFormulaDlg::LoadSettings()
{
    template_ = AfxGetApp()->GetProfileString(Section, TemplateEntry, template_);
    values_ = AfxGetApp()->GetProfileString(Section, ValuesEntry, values_);
}

void CFormulaDlg::SaveSettings()
{
    // One unit: two copies saving at once never mix their entries.
    // clang-format off
    AfxGetApp()->WriteProfileEntries(Section, {
        {TemplateEntry, template_},
        {ValuesEntry, values_},
    });
    // clang-format on
}

}  // namespace norvane
