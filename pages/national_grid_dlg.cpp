// The "National Grid" page: layout, binding, settings and Go.
#include "pages/national_grid_dlg.h"

#include "calc/national_calc.h"
#include "pages/calc_texts.h"
#include "platform/dialog_template.h"
#include "platform/win_app.h"
#include "platform/window_language.h"

#include <utility>

namespace norvane {
namespace {

constexpr const char* Section = "NationalGrid";

using namespace national_grid_controls;

// Dialog 160, in Tab order: the coordinate and Go, the system and the direction, the answers,
// the help line, the status line.
const ControlSpec NationalGridControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Coordinate"), 7, 7, 45, 8},
    {CoordBox, ControlKind::Edit, nullptr, 56, 5, 250, 12},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 312, 4, 50, 14},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "System"), 7, 24, 45, 8},
    {SystemList, ControlKind::DropList, nullptr, 56, 22, 150, 200},
    {ToGridRadio, ControlKind::RadioFirst, QT_TRANSLATE_NOOP("Norvane", "WGS 84 to grid"), 214, 23, 72, 10},
    {FromGridRadio, ControlKind::Radio, QT_TRANSLATE_NOOP("Norvane", "Grid to WGS 84"), 290, 23, 72, 10},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Grid"), 7, 42, 45, 8},
    {GridBox, ControlKind::ReadOnlyEdit, nullptr, 56, 40, 306, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DD MM.MMM"), 7, 57, 45, 8},
    {DegMinBox, ControlKind::ReadOnlyEdit, nullptr, 56, 55, 306, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DDD.DDDD"), 7, 72, 45, 8},
    {DegBox, ControlKind::ReadOnlyEdit, nullptr, 56, 70, 306, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Transformation"), 0, 87, 52, 8},
    {OperationBox, ControlKind::ReadOnlyEdit, nullptr, 56, 85, 306, 12},
    {HelpLine, ControlKind::LeftLabel,
     QT_TRANSLATE_NOOP("Norvane",
                       "WGS 84 is taken as ETRS89: in Europe they differ by well under a metre today."),
     56, 101, 306, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Status"), 7, 117, 45, 8},
    {StatusLine, ControlKind::ReadOnlyEdit, nullptr, 56, 115, 306, 12},
};

const DialogTemplate NationalGridDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "National Grid"), 370, 134, NationalGridControls);

}  // namespace

CNationalGridDlg::CNationalGridDlg() : CNorvanePage(NationalGridDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
    HandleSelChange(SystemList, [this] { OnGo(); });
    HandleClicked(ToGridRadio, [this] { OnGo(); });
    HandleClicked(FromGridRadio, [this] { OnGo(); });
}

// The worker goes first; its answers still queued go with it.
CNationalGridDlg::~CNationalGridDlg() = default;

bool CNationalGridDlg::OnInitDialog()
{
    for (std::size_t i = 0; i < NationalSystemCount(); ++i)
        AddListItem(SystemList, NationalSystemListText(i));
    LoadSettings();
    worker_ = std::make_unique<LatestWorker<Request, NationalResult>>(
        [](const Request& request) {
            return CalculateNational(request.text, request.system, request.direction);
        },
        [this](const Request& request, NationalResult result) { ShowResult(request, std::move(result)); });
    // Nothing is prepared ahead: PROJ's database work on another thread while the program starts
    // can meet a fork (D-Bus starting its session bus where none runs), and PROJ's handler in
    // the child then waits forever for a lock the other thread held. The first Go builds it.
    return CNorvanePage::OnInitDialog();
}

void CNationalGridDlg::OnOK()
{
    OnGo();
}

void CNationalGridDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(CoordBox, text_);
    dx.ListIndex(SystemList, system_);
    dx.RadioIndex(ToGridRadio, direction_);
    dx.Text(GridBox, grid_);
    dx.Text(DegMinBox, degMin_);
    dx.Text(DegBox, deg_);
    dx.Text(OperationBox, operation_);
    dx.Text(StatusLine, status_);
}

void CNationalGridDlg::OnGo()
{
    if (worker_ == nullptr || !UpdateData(true)) return;
    Request request;
    request.text = text_;
    request.system = static_cast<std::size_t>(system_ >= 0 ? system_ : 0);
    request.direction = direction_ == 1 ? NationalDirection::FromGrid : NationalDirection::ToGrid;
    computing_ = true;
    worker_->Submit(std::move(request));
}

void CNationalGridDlg::ShowResult(const Request& request, NationalResult result)
{
    if (Widget() == nullptr) return;
    computing_ = false;
    ClearResults();
    status_ = ShownText(result.message);
    if (result.status != CalcStatus::Skipped) {
        std::string asked = request.text;
        if (result.status == CalcStatus::Succeeded) {
            asked = result.coordText;
            grid_ = result.gridText;
            degMin_ = result.degMin;
            deg_ = result.deg;
            operation_ = ShownText(result.operation);  // PROJ's operation names stay as they are
        }
        // The box may have been edited while the answer was on its way: the new text stays (and
        // keeps its cursor); the settings keep what was asked.
        if (GetDlgItemText(CoordBox) == request.text && asked != request.text) {
            text_ = asked;
            SetDlgItemText(CoordBox, text_);
        }
        AfxGetApp()->WriteProfileEntries(Section, {{"Text", asked},
                                                   {"System", static_cast<int>(request.system)},
                                                   {"Direction", static_cast<int>(request.direction)}});
    }
    const std::pair<int, const std::string*> answers[] = {{GridBox, &grid_},
                                                          {DegMinBox, &degMin_},
                                                          {DegBox, &deg_},
                                                          {OperationBox, &operation_},
                                                          {StatusLine, &status_}};
    for (const auto& [id, text] : answers) SetDlgItemText(id, *text);
}

void CNationalGridDlg::LoadSettings()
{
    CWinApp* app = AfxGetApp();
    text_ = app->GetProfileString(Section, "Text", "");
    system_ = app->GetProfileInt(Section, "System", 0);
    direction_ = app->GetProfileInt(Section, "Direction", 0);
    // Stale values show (and compute with) the first system and direction.
    if (system_ < 0 || static_cast<std::size_t>(system_) >= NationalSystemCount()) system_ = 0;
    if (direction_ != 0 && direction_ != 1) direction_ = 0;
}

void CNationalGridDlg::ClearResults()
{
    grid_.clear();
    degMin_.clear();
    deg_.clear();
    operation_.clear();
    status_.clear();
}

}  // namespace norvane
