// The "Find" page: layout, binding, the multi-line text box's keys, the findings list and Go.

#include "pages/find_dlg.h"

#include "calc/export_points.h"
#include "calc/find_calc.h"
#include "pages/calc_texts.h"
#include "pages/formula_dlg.h"
#include "pages/save_points.h"
#include "platform/dialog_template.h"
#include "platform/win_app.h"
#include "platform/window_language.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <utility>

namespace norvane {

using namespace find_controls;

namespace {

constexpr const char* Section = "Find";
constexpr const char* TextEntry = "Text";
constexpr const char* SaveFileName = "find.gpx";

// Dialog 160, in Tab order: the text and the buttons, the findings, the selected finding's point
// in the rows of the Coord Conversion page's "Both" column, the status line.
const ControlSpec FindControls[] = {
    {IDC_STATIC, ControlKind::LeftLabel,
     QT_TRANSLATE_NOOP("Norvane", "Text (Enter: new line, Ctrl+Enter: Go)"), 7, 5, 298, 8},
    {TextBox, ControlKind::MultiLineEdit, nullptr, 7, 15, 298, 64},
    {GoButton, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("Norvane", "Go"), 312, 15, 50, 14},
    {ToFormulaButton, ControlKind::Button, QT_TRANSLATE_NOOP("Norvane", "To Formula"), 312, 33, 50, 14},
    {SaveButton, ControlKind::Button, QT_TRANSLATE_NOOP("Norvane", "Save as GPX…"), 312, 51, 50, 14},
    {IDC_STATIC, ControlKind::LeftLabel, QT_TRANSLATE_NOOP("Norvane", "Findings"), 7, 83, 298, 8},
    {FindingsBox, ControlKind::ReadOnlyMultiLineEdit, nullptr, 7, 93, 355, 34},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DDD.DDDD"), 7, 133, 45, 8},
    {DegBox, ControlKind::ReadOnlyEdit, nullptr, 56, 131, 126, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DD MM.MMM"), 7, 147, 45, 8},
    {DegMinBox, ControlKind::ReadOnlyEdit, nullptr, 56, 145, 126, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "DD MM SS.SS"), 186, 133, 50, 8},
    {DegMinSecBox, ControlKind::ReadOnlyEdit, nullptr, 240, 131, 122, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "UTM"), 186, 147, 50, 8},
    {UtmBox, ControlKind::ReadOnlyEdit, nullptr, 240, 145, 122, 12},
    {IDC_STATIC, ControlKind::RightLabel, QT_TRANSLATE_NOOP("Norvane", "Found"), 7, 161, 45, 8},
    {StatusLine, ControlKind::ReadOnlyEdit, nullptr, 56, 159, 306, 12},
};

const DialogTemplate FindDialog =
    MakeDialogTemplate(QT_TRANSLATE_NOOP("Norvane", "Find"), 370, 172, FindControls);

QPlainTextEdit* PlainBox(const CPropertyPage& page, int id)
{
    return qobject_cast<QPlainTextEdit*>(page.GetDlgItem(id));
}

// Enter in the text box: the sheet runs Go on Enter in every box, which would make a pasted
// listing impossible to edit. This filter, installed after the sheet's and so asked first, keeps a
// plain Enter a line break and lets Ctrl+Enter run Go.
class TextBoxKeys : public QObject {
public:
    TextBoxKeys(QPlainTextEdit* box, std::function<void()> go) : QObject(box), box_(box), go_(std::move(go))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & Qt::ControlModifier) != 0) {
            go_();
        } else {
            box_->textCursor().insertBlock();
            box_->ensureCursorVisible();
        }
        return true;
    }

private:
    QPlainTextEdit* box_;
    std::function<void()> go_;
};

// The box's character position (UTF-16) of a byte offset into `text`.
int PositionOf(const std::string& text, std::size_t offset)
{
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(offset)).size());
}

}  // namespace

CFindDlg::CFindDlg() : CNorvanePage(FindDialog)
{
    HandleClicked(GoButton, [this] { OnGo(); });
    HandleClicked(ToFormulaButton, [this] { OnToFormula(); });
    HandleClicked(SaveButton, [this] { OnSaveGpx(); });
}

// The scanner goes first (at most one scan's time); its answers still queued go with it.
CFindDlg::~CFindDlg() = default;

bool CFindDlg::OnInitDialog()
{
    LoadSettings();
    if (QPlainTextEdit* box = PlainBox(*this, TextBox)) new TextBoxKeys(box, [this] { OnGo(); });
    if (QPlainTextEdit* list = PlainBox(*this, FindingsBox)) {
        QObject::connect(list, &QPlainTextEdit::cursorPositionChanged, list,
                         [this] { OnFindingsCursorMoved(); });
    }
    if (QWidget* button = GetDlgItem(ToFormulaButton)) button->setEnabled(false);
    if (QWidget* button = GetDlgItem(SaveButton)) button->setEnabled(false);
    return CNorvanePage::OnInitDialog();
}

void CFindDlg::OnOK()
{
    OnGo();
}

void CFindDlg::DoDataExchange(CDataExchange& dx)
{
    // The text box is written once; after that it is the user's, and writing a megabyte back
    // would cost time and lose the cursor.
    if (dx.saveAndValidate || !textLoaded_) {
        dx.Text(TextBox, text_);
        textLoaded_ = true;
    }
    dx.Text(DegBox, deg_);
    dx.Text(DegMinBox, degMin_);
    dx.Text(DegMinSecBox, degMinSec_);
    dx.Text(UtmBox, utm_);
    dx.Text(StatusLine, status_);
}

void CFindDlg::OnGo()
{
    UpdateData(true);
    scannedText_ = text_;
    SaveSettings();
    if (text_.size() <= FindInlineLimit) {
        if (scanner_ != nullptr) scanner_->Withdraw();  // an earlier long text is not wanted any more
        ShowFindings(CalculateFind(text_).findings);
        return;
    }
    // Long texts: scanned on a worker while the window goes on; a newer Go outdates the answer.
    scanning_ = true;
    status_ = WindowTextUtf8(QT_TRANSLATE_NOOP("Norvane", "Scanning ..."));
    SetDlgItemText(StatusLine, status_);
    if (scanner_ == nullptr) {
        scanner_ = std::make_unique<LatestWorker<std::string, std::vector<Finding>>>(
            [](const std::string& text) { return FindAll(text); },
            [this](const std::string&, std::vector<Finding> findings) { ShowFindings(std::move(findings)); });
    }
    scanner_->Submit(text_);
}

void CFindDlg::ShowFindings(std::vector<Finding> findings)
{
    scanning_ = false;
    findings_ = std::move(findings);
    selected_ = -1;
    std::vector<Message> lines;
    lines.reserve(findings_.size());
    for (const Finding& f : findings_) lines.push_back(FindingLineMessage(f));
    status_ = ShownText(FindStatusMessage(findings_));
    deg_.clear();
    degMin_.clear();
    degMinSec_.clear();
    utm_.clear();
    if (QPlainTextEdit* box = PlainBox(*this, FindingsBox)) {
        const QSignalBlocker quiet(box);
        box->setPlainText(QString::fromStdString(ShownLines(lines)));
        box->setExtraSelections({});
    }
    if (QWidget* button = GetDlgItem(ToFormulaButton)) button->setEnabled(false);
    if (QWidget* button = GetDlgItem(SaveButton)) {
        button->setEnabled(std::any_of(findings_.begin(), findings_.end(),
                                       [](const Finding& f) { return f.kind == FindingKind::Coordinate; }));
    }
    UpdateData(false);
    // The first finding is the selected one, as the list's cursor stands on it.
    SelectFinding(0);
}

void CFindDlg::OnFindingsCursorMoved()
{
    QPlainTextEdit* list = PlainBox(*this, FindingsBox);
    if (list == nullptr || findings_.empty()) return;
    SelectFinding(list->textCursor().blockNumber());
}

void CFindDlg::SelectFinding(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= findings_.size() || index == selected_) return;
    selected_ = index;
    const Finding& f = findings_[static_cast<std::size_t>(index)];
    const FindingDetails details = DetailsOf(f);
    deg_ = details.deg;
    degMin_ = details.degMin;
    degMinSec_ = details.degMinSec;
    utm_ = details.utm;
    for (const auto& [id, text] : {std::pair<int, const std::string*>{DegBox, &deg_},
                                   {DegMinBox, &degMin_},
                                   {DegMinSecBox, &degMinSec_},
                                   {UtmBox, &utm_}}) {
        SetDlgItemText(id, *text);
    }
    if (QWidget* button = GetDlgItem(ToFormulaButton)) button->setEnabled(f.kind == FindingKind::Formula);

    // The finding's line stands out in the list, and its text is selected in the text box (as
    // scanned: after an edit the positions may have moved; they are kept within the text).
    if (QPlainTextEdit* list = PlainBox(*this, FindingsBox)) {
        QTextEdit::ExtraSelection line;
        line.format.setBackground(list->palette().color(QPalette::Highlight));
        line.format.setForeground(list->palette().color(QPalette::HighlightedText));
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        line.cursor = QTextCursor(list->document()->findBlockByNumber(index));
        list->setExtraSelections({line});
    }
    if (QPlainTextEdit* box = PlainBox(*this, TextBox)) {
        const int size = box->document()->characterCount() - 1;
        QTextCursor cursor(box->document());
        cursor.setPosition(std::min(PositionOf(scannedText_, f.begin), size));
        cursor.setPosition(std::min(PositionOf(scannedText_, f.end), size), QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        box->ensureCursorVisible();
    }
}

void CFindDlg::OnToFormula()
{
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= findings_.size()) return;
    const Finding& f = findings_[static_cast<std::size_t>(selected_)];
    if (f.kind != FindingKind::Formula || !toFormula_) return;
    std::string oneLine = f.text;
    for (char& c : oneLine) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    }
    toFormula_(oneLine);
}

void CFindDlg::OnSaveGpx()
{
    std::vector<ExchangePoint> points;
    AppendFindPoints(findings_, points);
    SavePointsAsGpx(Widget(), std::move(points), SaveFileName);
}

void ShowInFormulaPage(CPropertySheet& sheet, const std::string& templateText)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        if (auto* formula = dynamic_cast<CFormulaDlg*>(sheet.GetPage(i))) {
            sheet.SetActivePage(i);
            formula->SetDlgItemText(formula_controls::TemplateBox, templateText);
            return;
        }
    }
}

void CFindDlg::LoadSettings()
{
    text_ = AfxGetApp()->GetProfileString(Section, TextEntry, text_);
}

void CFindDlg::SaveSettings()
{
    AfxGetApp()->WriteProfileEntries(Section, {{TextEntry, StoredFindText(text_)}});
}

}  // namespace norvane
