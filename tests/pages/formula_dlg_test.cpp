#include "pages/formula_dlg.h"

#include "calc/coord_convert_calc.h"
#include "page_harness.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

#include <array>

namespace norvane::formula_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;

using namespace formula_controls;

// Each point box and the Coord Conversion result it must show, written out independently.
struct PointBox {
    int id;
    std::string CoordConversionResult::*text;
};
constexpr std::array<PointBox, 4> PointBoxes = {{{1007, &CoordConversionResult::deg},
                                                 {1008, &CoordConversionResult::degMin},
                                                 {1009, &CoordConversionResult::degMinSec},
                                                 {1010, &CoordConversionResult::utm}}};

using Harness = SheetHarness<CFormulaDlg>;

// What the boxes would show for `typed` on the Coord Conversion page.
void ExpectPointOf(const Harness& h, const std::string& typed)
{
    const CoordConversionResult want = CalculateCoordConversion(typed);
    ASSERT_EQ(want.status, CalcStatus::Succeeded);
    for (const PointBox& box : PointBoxes) {
        EXPECT_EQ(h.Text(box.id), want.*box.text) << "box " << box.id;
    }
}

void ExpectNoPoint(const Harness& h)
{
    for (const PointBox& box : PointBoxes) EXPECT_EQ(h.Text(box.id), "") << "box " << box.id;
}

void Fill(Harness& h, const char* templ, const char* values)
{
    h.Type(TemplateBox, templ);
    h.Type(ValuesBox, values);
}

class FormulaPage : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;  // the page never opens one: every test checks it stays empty
    void TearDown() override { EXPECT_TRUE(messages_.shown.empty()); }
};

TEST_F(FormulaPage, FirstStartShowsEmptyBoxesWithTheFocusOnTheTemplate)
{
    Harness h;
    for (int id = TemplateBox; id <= CandidatesBox; ++id) {
        if (id != GoButton) {
            EXPECT_EQ(h.Text(id), "") << "box " << id;
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), h.Box(TemplateBox));
    EXPECT_STREQ(h.page.Template().caption, "Formula");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(AfxGetApp()->ProfilePath())));
}

TEST_F(FormulaPage, EnterComputesTheWorkedExampleWithItsWarningInTheMessageLine)
{
    Harness h;
    Fill(h, "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", "X=380, Y=2 Z=3");
    h.Press(ValuesBox, Qt::Key_Return);
    EXPECT_TRUE(h.sheet.Widget()->isVisible());  // Enter never closes
    EXPECT_EQ(h.Text(CoordinateBox), "N 53 08.090 E 9 53.900");
    ExpectPointOf(h, "N 53 08.090 E 9 53.900");
    EXPECT_EQ(h.Text(1008), "N 53 08.090, E 9 53.900");
    EXPECT_EQ(h.Text(VariablesBox), "X Y Z");
    EXPECT_EQ(h.Text(MessageLine), "Warning: (850-2*X) padded to 090");
    EXPECT_EQ(h.Text(CandidatesBox), "");
    EXPECT_EQ(h.Text(TemplateBox), "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00");  // as typed

    // Go, and Enter in the template box, give the same; the first example has no warning.
    Fill(h, "N 47\xC2\xB0 1A.BCD E 008\xC2\xB0 2E.FGH", "A=2 B=3 C=4 D=5 E=6 F=7 G=8 H=9");
    h.Click(GoButton);
    EXPECT_EQ(h.Text(CoordinateBox), "N 47\xC2\xB0 12.345 E 008\xC2\xB0 26.789");
    ExpectPointOf(h, "N 47 12.345 E 8 26.789");
    EXPECT_EQ(h.Text(MessageLine), "");
    h.Press(TemplateBox, Qt::Key_Return);
    EXPECT_EQ(h.Text(CoordinateBox), "N 47\xC2\xB0 12.345 E 008\xC2\xB0 26.789");
}

TEST_F(FormulaPage, ErrorsGoToTheMessageLineAndClearThePoint)
{
    Harness h;
    Fill(h, "N 47 1A.BCD E 8 0.000", "A=1 B=2 C=3 D=4");
    h.Press(ValuesBox, Qt::Key_Return);
    ASSERT_EQ(h.Text(1008), "N 47 11.234, E 8 00.000");

    h.Type(ValuesBox, "A=1 B=2");
    h.Press(ValuesBox, Qt::Key_Return);
    EXPECT_EQ(h.Text(MessageLine), "no value for C, D");
    EXPECT_EQ(h.Text(VariablesBox), "A B C D (no value: C D)");
    EXPECT_EQ(h.Text(CoordinateBox), "");
    ExpectNoPoint(h);

    Fill(h, "N 47 (A/3).000 E 8 0.000", "A=7");
    h.Press(TemplateBox, Qt::Key_Return);
    EXPECT_EQ(h.Text(MessageLine), "(A/3) is not a whole number: 7/3");
    ExpectNoPoint(h);

    // A text the reader refuses still shows what the template became.
    Fill(h, "N 47 6A.000 E 8 0.000", "A=1");
    h.Press(TemplateBox, Qt::Key_Return);
    EXPECT_EQ(h.Text(MessageLine), "cannot read as a coordinate: N 47 61.000 E 8 0.000");
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 61.000 E 8 0.000");
    ExpectNoPoint(h);

    Fill(h, "N 47 (A+1 E 8", "A=1");
    h.Press(TemplateBox, Qt::Key_Return);
    EXPECT_EQ(h.Text(MessageLine), "unbalanced brackets: ( at character 6 is not closed");
    EXPECT_EQ(h.Text(VariablesBox), "");
}

TEST_F(FormulaPage, ARangeListsTheCandidatesThatSucceededInAReadOnlyBox)
{
    Harness h;
    Fill(h, "N 47 (60/A).00B E 8 0.000", "B=1 A=0-3");
    h.Press(ValuesBox, Qt::Key_Return);
    // The failed ones (A=0 divides by zero, A=1 gives 60 minutes) are counted, not listed.
    EXPECT_EQ(h.Text(CandidatesBox),
              "A=2  N 47 30.001 E 8 0.000\n"
              "A=3  N 47 20.001 E 8 0.000\n");
    EXPECT_EQ(h.Text(MessageLine), "4 candidates: 2 succeeded, 2 failed");
    const QString shots = qEnvironmentVariable("NORVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty()) h.sheet.Widget()->grab().save(QDir(shots).filePath("formula-range.png"));
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 30.001 E 8 0.000");
    ExpectPointOf(h, "N 47 30.001 E 8 0.000");

    auto* list = qobject_cast<QPlainTextEdit*>(h.page.GetDlgItem(CandidatesBox));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isReadOnly());
    // Enter in the list is Go too, and a later single value empties the list.
    h.Type(ValuesBox, "B=1 A=4");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(h.Text(CandidatesBox), "");
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 15.001 E 8 0.000");
    EXPECT_EQ(h.Text(MessageLine), "");

    h.Type(ValuesBox, "A=0-99 B=0-99 C=0-99 D=0-9");
    h.Type(TemplateBox, "N 47 A.BCD E 8 0");
    h.Click(GoButton);
    EXPECT_EQ(h.Text(MessageLine), "10,000,000 combinations; at most 100,000");
    EXPECT_EQ(h.Text(CandidatesBox), "");
}

TEST_F(FormulaPage, EveryControlIsReachableByTab)
{
    Harness h;
    std::vector<int> order;
    h.Box(TemplateBox)->setFocus();
    for (int step = 0; step < 12; ++step) {
        QWidget* focused = QApplication::focusWidget();
        for (int id = TemplateBox; id <= CandidatesBox; ++id) {
            if (h.page.GetDlgItem(id) == focused) order.push_back(id);
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 11),
              (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011}));
}

TEST_F(FormulaPage, TemplateAndValuesSurviveARestart)
{
    {
        Harness h;
        Fill(h, "N 47 1A.BCD E 8 0.000", "A=1 B=2 C=3 D=4-5");
        h.Press(TemplateBox, Qt::Key_Return);
        EXPECT_NE(h.Text(CandidatesBox), "");
    }
    EXPECT_EQ(Stored("Formula", "Template"), "N 47 1A.BCD E 8 0.000");
    EXPECT_EQ(Stored("Formula", "Values"), "A=1 B=2 C=3 D=4-5");
    ASSERT_TRUE(AfxGetApp()->FlushProfile(std::chrono::seconds(30)));  // saves land in the background
    QFile file(QString::fromStdString(AfxGetApp()->ProfilePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"Formula\""));

    Harness h;  // the next start: the inputs come back, the results wait for Go
    EXPECT_EQ(h.Text(TemplateBox), "N 47 1A.BCD E 8 0.000");
    EXPECT_EQ(h.Text(ValuesBox), "A=1 B=2 C=3 D=4-5");
    EXPECT_EQ(h.Text(CandidatesBox), "");
    h.Press(TemplateBox, Qt::Key_Return);
    EXPECT_EQ(h.Text(CandidatesBox), "D=4  N 47 11.234 E 8 0.000\nD=5  N 47 11.235 E 8 0.000\n");

    // An empty template leaves no earlier answer showing and says what is missing; nothing is
    // saved.
    h.Box(TemplateBox)->clear();
    h.Type(ValuesBox, "A=9");
    h.Press(TemplateBox, Qt::Key_Return);
    EXPECT_EQ(h.Text(CandidatesBox), "");
    EXPECT_EQ(h.Text(MessageLine), "Missing: Template");
    for (int id : {VariablesBox, CoordinateBox, DegBox, DegMinBox, DegMinSecBox, UtmBox}) {
        EXPECT_EQ(h.Text(id), "") << "box " << id;
    }
    EXPECT_EQ(Stored("Formula", "Values"), "A=1 B=2 C=3 D=4-5");
}

QPlainTextEdit* CandidateList(const Harness& h)
{
    return qobject_cast<QPlainTextEdit*>(h.page.GetDlgItem(CandidatesBox));
}

// Where line `line` of the candidate list is on screen, in its viewport.
QPoint LinePosition(QPlainTextEdit* list, int line)
{
    const QTextCursor cursor(list->document()->findBlockByNumber(line));
    return list->cursorRect(cursor).center() + QPoint(4, 0);
}

// The line of the list the boxes' candidate is marked on; -1 for none.
int MarkedLine(QPlainTextEdit* list)
{
    const QList<QTextEdit::ExtraSelection> marks = list->extraSelections();
    return marks.size() == 1 ? marks[0].cursor.blockNumber() : -1;
}

// Opens the list's context menu over line `line` and triggers the item with `text`; false when
// there is no such item or it is disabled.
bool ChooseFromMenu(QPlainTextEdit* list, int line, const QString& text)
{
    bool chosen = false;
    QTimer whileOpen;  // gone at the end, so it never fires after a menu that did not open
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
            if (action->text() == text && action->isEnabled()) {
                action->trigger();
                chosen = true;
            }
        }
        menu->close();
    });
    whileOpen.start(0);
    const QPoint at = LinePosition(list, line);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    return chosen;
}

TEST_F(FormulaPage, AClickOrTheArrowKeysOntoACandidateShowIt)
{
    Harness h;
    Fill(h, "N 47 (60/A).00B E 8 0.000", "B=1 A=0-3");
    h.Press(ValuesBox, Qt::Key_Return);
    QPlainTextEdit* list = CandidateList(h);
    ASSERT_EQ(h.Text(CoordinateBox), "N 47 30.001 E 8 0.000");
    EXPECT_EQ(MarkedLine(list), 0);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, LinePosition(list, 1));
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 20.001 E 8 0.000");
    ExpectPointOf(h, "N 47 20.001 E 8 0.000");
    EXPECT_EQ(h.Text(MessageLine), "4 candidates: 2 succeeded, 2 failed");  // the counts stay
    EXPECT_EQ(MarkedLine(list), 1);

    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 30.001 E 8 0.000");
    ExpectPointOf(h, "N 47 30.001 E 8 0.000");
    EXPECT_EQ(MarkedLine(list), 0);

    // The pick survives a visit to another page; Go shows the first that succeeded again.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_TRUE(h.sheet.SetActivePage(1));
    ASSERT_TRUE(h.sheet.SetActivePage(0));
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 20.001 E 8 0.000");
    ExpectPointOf(h, "N 47 20.001 E 8 0.000");
    EXPECT_EQ(MarkedLine(list), 1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 30.001 E 8 0.000");
    EXPECT_EQ(h.Text(MessageLine), "4 candidates: 2 succeeded, 2 failed");
    EXPECT_EQ(MarkedLine(list), 0);
    EXPECT_EQ(list->textCursor().blockNumber(), 0);
}

TEST_F(FormulaPage, ACandidateCopiesAsACoordinate)
{
    Harness h;
    Fill(h, "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", "X=380 Y=2-3 Z=3");
    h.Press(ValuesBox, Qt::Key_Return);
    QPlainTextEdit* list = CandidateList(h);
    ASSERT_EQ(list->document()->blockCount(), 3);  // two lines and the empty one after them

    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(ChooseFromMenu(list, 0, "Copy coordinate"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "N 53 08.090 E 9 53.900");
    EXPECT_TRUE(ChooseFromMenu(list, 1, "Copy coordinate"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "N 53 08.090 E 9 54.900");

    // Ctrl+C with nothing selected copies the current line's coordinate; a selection as it is.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "N 53 08.090 E 9 53.900");
    QTest::keyClick(list, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().left(5), "Y=2  ");

    // A failed candidate is not listed: the first line is the one that succeeded.
    Fill(h, "N 47 (60/A).001 E 8 0.000", "A=1-2");
    h.Press(ValuesBox, Qt::Key_Return);
    QGuiApplication::clipboard()->setText("before");
    EXPECT_TRUE(ChooseFromMenu(list, 0, "Copy coordinate"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "N 47 30.001 E 8 0.000");
}

TEST_F(FormulaPage, LongCandidateLinesWrapInsteadOfScrolling)
{
    Harness h;
    Fill(h, "N 53\xC2\xB0 08.(850-2*X) E 009\xC2\xB0 5[Y+1].[Z*3]00", "X=380 Y=2-3 Z=3");
    h.Press(ValuesBox, Qt::Key_Return);
    QPlainTextEdit* list = CandidateList(h);
    QApplication::processEvents();
    const QTextBlock first = list->document()->firstBlock();
    ASSERT_EQ(first.text().left(5), "Y=2  ");
    EXPECT_GT(first.layout()->lineCount(), 1);  // longer than the box is wide
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    // Each candidate is still one line of the list: the click shows the one clicked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, LinePosition(list, 1));
    EXPECT_EQ(h.Text(CoordinateBox), "N 53\xC2\xB0 08.090 E 009\xC2\xB0 54.900");
}

}  // namespace
}  // namespace norvane::formula_dlg_test
