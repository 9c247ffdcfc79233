// The Find page through its real controls: typing and pasting, Enter and Ctrl+Enter, the findings
// list and its selection, "To Formula", long texts scanned off the window thread, the store.

#include "pages/find_dlg.h"

#include "calc/find_calc.h"
#include "page_harness.h"
#include "pages/formula_dlg.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <string>

namespace norvane::find_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;

using namespace find_controls;

using Harness = SheetHarness<CFindDlg>;

const char* const Listing =
    "Header: N 52° 25,111 E 009° 39,111 (Parkplatz 3 km)\n"
    "Final: N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00\n"
    "Log GC12345, owner's phone 0511 1234567";

QPlainTextEdit* Plain(const CPropertyPage& page, int id)
{
    return qobject_cast<QPlainTextEdit*>(page.GetDlgItem(id));
}

// A paste: the whole text at once, as the clipboard puts it into the box.
void Paste(const CPropertyPage& page, const std::string& text)
{
    QPlainTextEdit* box = Plain(page, TextBox);
    box->setFocus();
    box->selectAll();
    box->insertPlainText(QString::fromStdString(text));
}

// Moves the findings list's cursor to line `line` (0-based), as arrow keys or a click do.
void PickLine(const CPropertyPage& page, int line)
{
    QPlainTextEdit* list = Plain(page, FindingsBox);
    list->setFocus();
    QTextCursor cursor(list->document()->findBlockByNumber(line));
    list->setTextCursor(cursor);
}

class FindPage : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;  // the page never opens one
    void TearDown() override { EXPECT_TRUE(messages_.shown.empty()); }
};

TEST_F(FindPage, EnterIsALineBreakInTheTextAndCtrlEnterRunsGo)
{
    Harness h;
    ASSERT_TRUE(h.activated);
    EXPECT_STREQ(h.page.Template().caption, "Find");
    QPlainTextEdit* box = Plain(h.page, TextBox);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isReadOnly());
    box->setFocus();
    QTest::keyClicks(box, "N 47 22.500");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "E 8 32.700");
    EXPECT_EQ(h.Text(TextBox), "N 47 22.500\nE 8 32.700");
    EXPECT_EQ(h.Text(StatusLine), "");  // Enter did not run Go
    EXPECT_TRUE(h.sheet.Widget()->isVisible());

    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(h.Text(StatusLine), "1 coordinate, 0 formulas, 0 waypoints");
    EXPECT_EQ(h.Text(FindingsBox),
              "1  coordinate  N 47 22.500 E 8 32.700  \xE2\x86\x92  N 47 22.500, E 8 32.700");
    EXPECT_EQ(h.Text(TextBox), "N 47 22.500\nE 8 32.700");  // Ctrl+Enter added nothing
    EXPECT_EQ(h.other.okActions, 0);
}

TEST_F(FindPage, GoListsEveryFindingAndSelectingOneShowsItsPointAndText)
{
    Harness h;
    Paste(h.page, Listing);
    h.Click(GoButton);
    const FindCalcResult want = CalculateFind(Listing);
    ASSERT_EQ(want.lines.size(), 3u);
    EXPECT_EQ(h.Text(FindingsBox), want.lines[0] + "\n" + want.lines[1] + "\n" + want.lines[2]);
    EXPECT_EQ(h.Text(StatusLine), "1 coordinate, 1 formula, 1 waypoint");
    // The first finding is selected at once.
    const FindingDetails details = DetailsOf(want.findings[0]);
    EXPECT_EQ(h.Text(DegBox), details.deg);
    EXPECT_EQ(h.Text(DegMinBox), "N 52 25.111, E 9 39.111");
    EXPECT_EQ(h.Text(DegMinSecBox), details.degMinSec);
    EXPECT_EQ(h.Text(UtmBox), details.utm);
    EXPECT_EQ(Plain(h.page, TextBox)->textCursor().selectedText().toStdString(),
              "N 52° 25,111 E 009° 39,111");
    EXPECT_FALSE(h.page.GetDlgItem(ToFormulaButton)->isEnabled());

    // The waypoint: its text selected, no point.
    PickLine(h.page, 2);
    EXPECT_EQ(Plain(h.page, TextBox)->textCursor().selectedText().toStdString(), "GC12345");
    EXPECT_EQ(h.Text(DegBox), "");

    // Arrow keys walk the list too.
    QTest::keyClick(Plain(h.page, FindingsBox), Qt::Key_Up);
    EXPECT_EQ(Plain(h.page, TextBox)->textCursor().selectedText().toStdString(),
              "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00");
    EXPECT_TRUE(h.page.GetDlgItem(ToFormulaButton)->isEnabled());

    EXPECT_EQ(Stored("Find", "Text"), Listing);
}

// The Find page beside the Formula page, wired as the program wires them.
struct FormulaSheet {
    FormulaSheet()
    {
        sheet.AddPage(&find);
        sheet.AddPage(&formula);
        find.SetToFormula([this](const std::string& text) { ShowInFormulaPage(sheet, text); });
        sheet.Create();
        sheet.Widget()->show();
    }
    CFindDlg find;
    CFormulaDlg formula;
    CMainSheet sheet{"Norvane"};
};

TEST_F(FindPage, ToFormulaPutsTheFormulaIntoTheFormulaPageAndShowsIt)
{
    FormulaSheet s;
    Paste(s.find, Listing);
    s.find.OnGo();
    PickLine(s.find, 1);
    QTest::mouseClick(s.find.GetDlgItem(ToFormulaButton), Qt::LeftButton);
    EXPECT_EQ(s.sheet.GetActiveIndex(), 1);
    EXPECT_EQ(s.formula.GetDlgItemText(formula_controls::TemplateBox),
              "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00");
    // Its Go reads the template from the box.
    s.formula.SetDlgItemText(formula_controls::ValuesBox, "X=380 Y=2 Z=3");
    QTest::mouseClick(s.formula.GetDlgItem(formula_controls::GoButton), Qt::LeftButton);
    EXPECT_EQ(s.formula.GetDlgItemText(formula_controls::CoordinateBox), "N 53 08.090 E 9 53.900");
}

TEST_F(FindPage, AMegabyteIsScannedOffTheWindowThread)
{
    Harness h;
    std::string text;
    std::size_t stages = 0;
    for (; text.size() < 1000000; ++stages) text += "Stage N 52° 25.111 E 009° 39.111, then 3 km and GC12345.\n";
    Paste(h.page, text);
    h.Click(GoButton);
    EXPECT_TRUE(h.page.Scanning());  // Go returned before the scan ended
    EXPECT_EQ(h.Text(StatusLine), "Scanning ...");
    QTRY_VERIFY_WITH_TIMEOUT(!h.page.Scanning(), 30000);
    EXPECT_EQ(h.Text(StatusLine),
              std::to_string(stages) + " coordinates, 0 formulas, " + std::to_string(stages) + " waypoints");
    // Only the first 64 KB are kept, cut at a line-independent character boundary.
    EXPECT_EQ(Stored("Find", "Text"), StoredFindText(text));
    EXPECT_EQ(Stored("Find", "Text").size(), FindStoredTextLimit);
}

TEST_F(FindPage, TheLastTextComesBackAndAnEmptyTextFindsNothing)
{
    {
        Harness h;
        Paste(h.page, "GC12345");
        h.Click(GoButton);
    }
    Harness h;
    EXPECT_EQ(h.Text(TextBox), "GC12345");
    Paste(h.page, "  \n ");
    h.Click(GoButton);
    EXPECT_EQ(h.Text(StatusLine), "0 coordinates, 0 formulas, 0 waypoints");
    EXPECT_EQ(h.Text(FindingsBox), "");
}

}  // namespace
}  // namespace norvane::find_dlg_test
