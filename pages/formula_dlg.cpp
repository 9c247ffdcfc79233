// CFormulaDlg: the Formula page, a puzzle template and its values, computed into candidate points.

#include "pages/formula_dlg.h"

#include "calc/formula_calc.h"
#include "formula/formula.h"
#include "pages/calc_texts.h"
#include "pages/save_points.h"
#include "platform/dialog_template.h"
#include "platform/win_app.h"
#include "platform/window_language.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace norvane {

using namespace formula_controls;

namespace {

void CopyToClipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QPlainTextEdit* CandidateList(const CPropertyPage& page)
{
    return qobject_cast<QPlainTextEdit*>(page.GetDlgItem(CandidatesBox));
}

// Ctrl+C in the candidate list with nothing selected: the current line's coordinate, which pastes
// into any other program, instead of nothing. With a selection the box copies it as ever.
class CopyCurrentCoordinate : public QObject {
public:
    CopyCurrentCoordinate(QPlainTextEdit* list, std::function<std::string(int)> coordinateOf)
        : QObject(list), list_(list), coordinateOf_(std::move(coordinateOf))
    {
        list->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != list_ || event->type() != QEvent::KeyPress) return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
        if (list_->textCursor().hasSelection()) return false;
        const std::string coordinate = coordinateOf_(list_->textCursor().blockNumber());
        if (!coordinate.empty()) CopyToClipboard(coordinate);
        return true;
    }

private:
    QPlainTextEdit* list_;
    std::function<std::string(int)> coordinateOf_;
};

constexpr const char* Section = "Formula";
constexpr const char* TemplateEntry = "Template";
constexpr const char* ValuesEntry = "Values";

// The page's texts beyond its control table; %1 is a count such as "4,210".
constexpr const char* ComputingText = QT_TRANSLATE_NOOP("Norvane", "Computing %1 candidates …");
constexpr const char* MoreSucceededText = QT_TRANSLATE_NOOP("Norvane", "… %1 more succeeded");
constexpr const char* SaveFileName = "formula.gpx";

std::string WithCount(const char* text, std::uint64_t count)
{
    return WindowText(text).arg(QString::fromStdString(FormulaCountText(count))).toStdString();
}

// Dialog 140, in Tab order: the inputs and Go, what the request gave, the shown point in the
// rows of the Coord Conversion page's "Both" column, the candidates beside it.
const ControlSpec FormulaControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Template"), 7, 7, 45, 8},
    {TemplateBox, ControlKind::Edit, nullptr, 56, 5, 249, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Values"), 7, 21, 45, 8},
    {ValuesBox, ControlKind::Edit, nullptr, 56, 19, 249, 12},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 312, 4, 50, 14},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Variables"), 7, 35, 45, 8},
    {VariablesBox, ControlKind::ReadOnlyEdit, nullptr, 56, 33, 306, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Message"), 7, 49, 45, 8},
    {MessageLine, ControlKind::ReadOnlyEdit, nullptr, 56, 47, 306, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Coordinate"), 7, 63, 45, 8},
    {CoordinateBox, ControlKind::ReadOnlyEdit, nullptr, 56, 61, 148, 12},
    {IDC_STATIC, ControlKind::CentredLabel, QT_TRANSLATE_NOOP("Norvane", "Both"), 56, 77, 148, 8},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DDD.DDDD"), 7, 89, 45, 8},
    {DegBox, ControlKind::ReadOnlyEdit, nullptr, 56, 87, 148, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DD MM.MMM"), 7, 103, 45, 8},
    {DegMinBox, ControlKind::ReadOnlyEdit, nullptr, 56, 101, 148, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DD MM SS.SS"), 7, 117, 45, 8},
    {DegMinSecBox, ControlKind::ReadOnlyEdit, nullptr, 56, 115, 148, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "UTM"), 7, 135, 45, 8},
    {UtmBox, ControlKind::ReadOnlyEdit, nullptr, 56, 133, 148, 12},
    {IDC_STATIC, ControlKind::LeftLabel, QT_TRANSLATE_NOOP("Norvane", "Candidates"), 210, 63, 60, 8},
    {CandidatesBox, ControlKind::ReadOnlyMultiLineEdit, nullptr, 210, 73, 152, 92},
    {SaveButton, ControlKind::Button, QT_TRANSLATE_NOOP("Norvane", "Save as GPX…"), 56, 151, 70, 14},
};

const DialogTemplate FormulaDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "Formula"), 370, 172, FormulaControls);

}  // namespace

CFormulaDlg::CFormulaDlg() : CNorvanePage(FormulaDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
    HandleClicked(SaveButton, [this] { OnSaveGpx(); });
}

// At most the one computation already running (about a second); the window is gone by now.
CFormulaDlg::~CFormulaDlg() = default;

bool CFormulaDlg::OnInitDialog()
{
    LoadSettings();
    const bool result = CNorvanePage::OnInitDialog();
    if (QPlainTextEdit* list = CandidateList(*this)) {
        // A DD MM.MMM candidate is wider than the box: wrapped, a line is read without scrolling.
        list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QObject::connect(list, &QPlainTextEdit::cursorPositionChanged, list, [this] { OnListCursorMoved(); });
        // The list's own menu, in place of any that read-only boxes get in general: a line is a
        // candidate, and what a user copies from it is its coordinate.
        QObject::disconnect(list, &QWidget::customContextMenuRequested, nullptr, nullptr);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(list, &QWidget::customContextMenuRequested, list,
                         [this](const QPoint& position) { ShowListMenu(position); });
        new CopyCurrentCoordinate(list, [this](int line) { return CoordinateOfLine(line); });
    }
    if (QWidget* save = GetDlgItem(SaveButton)) save->setEnabled(false);  // nothing to save yet
    return result;
}

bool CFormulaDlg::OnSetActive()
{
    placing_ = true;
    const bool result = CNorvanePage::OnSetActive();
    PlaceListCursor();
    placing_ = false;
    return result;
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
    if (FormulaComputesAtOnce(template_, values_)) {
        if (worker_ != nullptr) worker_->Withdraw();  // an earlier request is not wanted any more
        ShowAnswer(FormulaPageAnswerOf(CalculateFormula(template_, values_)));
        // An empty template: the answers are cleared and the message says so, but nothing is saved.
        if (answer_.result.status != CalcStatus::Skipped) SaveSettings();
        return;
    }
    // A long request: the answers so far are cleared while it is computed off the window's thread.
    ShowAnswer(FormulaPageAnswer());
    computing_ = true;
    message_ = WithCount(ComputingText, FormulaCombinations(template_, values_));
    SetDlgItemText(MessageLine, message_);
    SaveSettings();
    if (worker_ == nullptr) {
        worker_ = std::make_unique<LatestWorker<Request, FormulaPageAnswer>>(
            // Cut down on the worker, so the window's thread never builds or frees the bulk.
            [](const Request& request) {
                return FormulaPageAnswerOf(CalculateFormula(request.templateText, request.valuesText));
            },
            [this](const Request&, FormulaPageAnswer answer) { ShowAnswer(std::move(answer)); });
    }
    worker_->Submit(Request{template_, values_});
}

void CFormulaDlg::ShowAnswer(FormulaPageAnswer answer)
{
    computing_ = false;
    answer_ = std::move(answer);
    variables_ = ShownText(answer_.result.variables);
    message_ = ShownText(answer_.message);
    candidates_ = ShownLines(answer_.list);
    if (!candidates_.empty()) candidates_ += '\n';
    lineItems_ = answer_.lineItems;
    if (answer_.unlisted > 0) {
        candidates_ += WithCount(MoreSucceededText, answer_.unlisted);
        candidates_ += '\n';
        lineItems_.push_back(-1);
    }
    for (std::string* text : {&coordinate_, &deg_, &degMin_, &degMinSec_, &utm_}) {
        text->clear();
    }
    shownLine_ = -1;
    if (answer_.result.shown >= 0) ShowCandidate(answer_.result.shown);
    WriteBoxes();
    if (QWidget* save = GetDlgItem(SaveButton)) save->setEnabled(!answer_.points.empty());
}

void CFormulaDlg::OnSaveGpx()
{
    SavePointsAsGpx(Widget(), answer_.points, SaveFileName);
}

void CFormulaDlg::ShowCandidate(int index)
{
    const FormulaCalcResult& result = answer_.result;
    const FormulaCandidateResult& shown = result.candidates[static_cast<std::size_t>(index)];
    coordinate_ = shown.text;
    for (std::string* text : {&deg_, &degMin_, &degMinSec_, &utm_}) text->clear();
    if (shown.conversion.status == CalcStatus::Succeeded) {
        deg_ = shown.conversion.deg;
        degMin_ = shown.conversion.degMin;
        degMinSec_ = shown.conversion.degMinSec;
        utm_ = shown.conversion.utm;
    }
    // A request with ranges keeps its counts whichever candidate is shown.
    message_ = ShownText(answer_.message);
    shownLine_ = -1;
    for (std::size_t line = 0; line < lineItems_.size(); ++line) {
        if (lineItems_[line] == index) shownLine_ = static_cast<int>(line);
    }
}

bool CFormulaDlg::ShowListLine(int line)
{
    if (line < 0 || static_cast<std::size_t>(line) >= lineItems_.size() || lineItems_[line] < 0) return false;
    ShowCandidate(lineItems_[static_cast<std::size_t>(line)]);
    // Only the result boxes: rewriting the list would move the user's cursor.
    for (const auto& [id, text] : {std::pair<int, const std::string*>{CoordinateBox, &coordinate_},
                                   {DegBox, &deg_},
                                   {DegMinBox, &degMin_},
                                   {DegMinSecBox, &degMinSec_},
                                   {UtmBox, &utm_},
                                   {MessageLine, &message_}}) {
        SetDlgItemText(id, *text);
    }
    placing_ = true;
    PlaceListCursor();
    placing_ = false;
    return true;
}

std::string CFormulaDlg::CoordinateOfLine(int line) const
{
    if (line < 0 || static_cast<std::size_t>(line) >= lineItems_.size()) return std::string();
    const int index = lineItems_[static_cast<std::size_t>(line)];
    if (index < 0) return std::string();
    const FormulaCandidateResult& c = answer_.result.candidates[static_cast<std::size_t>(index)];
    return c.error.empty() ? c.text : std::string();
}

void CFormulaDlg::WriteBoxes()
{
    placing_ = true;
    UpdateData(false);
    PlaceListCursor();
    placing_ = false;
}

void CFormulaDlg::PlaceListCursor()
{
    QPlainTextEdit* list = CandidateList(*this);
    if (list == nullptr) return;
    const QTextBlock block = list->document()->findBlockByNumber(shownLine_);
    if (shownLine_ < 0 || !block.isValid()) {
        list->setExtraSelections({});
        return;
    }
    // The caret keeps its place within the line when the line is the current one already.
    if (list->textCursor().blockNumber() != shownLine_) list->setTextCursor(QTextCursor(block));
    list->ensureCursorVisible();
    // The shown candidate's whole line marked, wrapped parts included.
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(block);
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    mark.format.setBackground(list->palette().highlight());
    mark.format.setForeground(list->palette().highlightedText());
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    list->setExtraSelections({mark});
}

void CFormulaDlg::OnListCursorMoved()
{
    QPlainTextEdit* list = CandidateList(*this);
    if (placing_ || list == nullptr) return;
    const int line = list->textCursor().blockNumber();
    if (line != shownLine_) ShowListLine(line);
}

void CFormulaDlg::ShowListMenu(const QPoint& position)
{
    QPlainTextEdit* list = CandidateList(*this);
    if (list == nullptr) return;
    const std::string coordinate = CoordinateOfLine(list->cursorForPosition(position).blockNumber());
    const std::unique_ptr<QMenu> menu(list->createStandardContextMenu());
    auto* copy = new QAction(WindowText(QT_TRANSLATE_NOOP("Norvane", "Copy coordinate")), menu.get());
    copy->setEnabled(!coordinate.empty());
    QObject::connect(copy, &QAction::triggered, menu.get(), [coordinate] { CopyToClipboard(coordinate); });
    const QList<QAction*> standard = menu->actions();
    menu->insertAction(standard.value(0), copy);
    if (!standard.isEmpty()) menu->insertSeparator(standard.value(0));
    menu->exec(list->viewport()->mapToGlobal(position));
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
