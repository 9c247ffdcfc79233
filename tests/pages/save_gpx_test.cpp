// "Save as GPX…" on the Formula, Geometry and Find pages through their real buttons: the file
// written and read back, the folder remembered, a cancel, a failed write; and each page's layout
// with its button.

#include "calc/export_points.h"
#include "calc/formula_page_answer.h"
#include "calc/geometry_calc.h"
#include "calc/geometry_tools.h"
#include "exchange/gpx_reader.h"
#include "page_harness.h"
#include "pages/find_dlg.h"
#include "pages/formula_dlg.h"
#include "pages/geometry_dlg.h"
#include "pages/save_points.h"
#include "platform/save_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane::save_gpx_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;

// The points of a GPX file as our reader reads them; fails the test for a refused document.
std::vector<GpxPoint> ReadGpx(const std::string& path)
{
    // EXPECT and not ASSERT, because ASSERT can only return from a function without a result. A
    // file that does not open therefore fails here and is read on as empty.
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QByteArray bytes = file.readAll();
    GpxReader reader;
    EXPECT_TRUE(reader.Feed(bytes.constData(), static_cast<std::size_t>(bytes.size()), true))
        << reader.Error();
    return reader.Points();
}

// Each point of `file` is the point expected, to the file's 9 decimals.
void ExpectSamePoints(const std::vector<GpxPoint>& file, const std::vector<ExchangePoint>& expected)
{
    // Must hold before the loop, which uses the file's index on both lists. The ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_EQ(file.size(), expected.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        EXPECT_EQ(file[i].error, "") << i;
        // A point without a name is written as "P" and its position counted from 1: the unnamed
        // point at index 2 is "P3".
        EXPECT_EQ(file[i].name, expected[i].name.empty() ? "P" + std::to_string(i + 1) : expected[i].name);
        // Half a unit of the ninth decimal, the most that rounding to 9 decimals can move a value.
        EXPECT_NEAR(file[i].lat, expected[i].lat, 5e-10) << i;
        EXPECT_NEAR(file[i].lon, expected[i].lon, 5e-10) << i;
    }
}

// Replaces the save dialog: records where each ask started and answers with `answer`.
class SaveGpx : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The asker is shared by the whole program and this one captures the fixture, so the one
        // it replaces is kept and TearDown puts it back before the fixture goes.
        previous_ = SetSaveFileAsker(
            [this](QWidget*, const std::string&, const std::string& start, const std::string&) {
                starts_.push_back(start);
                // Read when the dialog would open, so a test sets answer_ before it clicks Save.
                return answer_;
            });
    }
    void TearDown() override { SetSaveFileAsker(previous_); }

    std::string In(const char* name) const { return QDir(folder_.path()).filePath(name).toStdString(); }
    std::string Folder() const { return folder_.path().toStdString(); }

    ScopedConfigHome home_;
    MessageRecorder messages_;
    // A new, empty folder for each test, which is what lets a test prove that nothing was written
    // by finding it empty.
    QTemporaryDir folder_;
    std::string answer_;
    // One entry for each ask, so its size also tells how many times the dialog would have opened.
    std::vector<std::string> starts_;
    SaveFileAsker previous_;
};

TEST_F(SaveGpx, FormulaSavesEveryCandidateThatSucceededNotOnlyThoseListed)
{
    SheetHarness<CFormulaDlg> h;
    using namespace formula_controls;
    QWidget* save = h.page.GetDlgItem(SaveButton);
    EXPECT_FALSE(save->isEnabled());  // nothing computed yet

    h.Type(TemplateBox, "N 47 1C.DFG E 8 0.000");
    // 2 * 10 * 10 * 10 = 2000 candidates. Their minutes run from 10.000 to 11.999, below 60, so
    // none of them fails.
    h.Type(ValuesBox, "C=0-1 D=0-9 F=0-9 G=0-9");
    h.Click(GoButton);
    // The click returns while the page may still be computing. qWaitFor runs the event loop
    // meanwhile, for up to two minutes, so that the page can finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h.page.Computing(); }, 120000));
    ASSERT_TRUE(save->isEnabled());
    answer_ = In("candidates");  // no extension: ".gpx" is added
    h.Click(SaveButton);
    // Comes between the click and every check of its outcome: the file, the remembered folder and
    // the messages are looked at only after the save is finished.
    FinishPointSaves();
    ASSERT_EQ(starts_.size(), 1u);
    const std::vector<GpxPoint> file = ReadGpx(In("candidates.gpx"));
    // The same template and values calculated without the page, so that the comparison covers what
    // the page and the file add on the way.
    const FormulaPageAnswer expected =
        FormulaPageAnswerOf(CalculateFormula("N 47 1C.DFG E 8 0.000", "C=0-1 D=0-9 F=0-9 G=0-9"));
    EXPECT_EQ(file.size(), 2000u);
    ExpectSamePoints(file, expected.points);
    // The last of the 2000 has each letter at its highest value, which pins the order of the file
    // as well as its length.
    EXPECT_EQ(file[1999].name, "C=1 D=9 F=9 G=9");
    EXPECT_EQ(Stored("Export", "LastFolder"), Folder());

    // Only the candidates that succeeded; the next ask starts in the folder used last.
    h.Type(TemplateBox, "N 47 (60/A).00B E 8 0.000");
    h.Type(ValuesBox, "B=1 A=0-3");
    // Four candidates, two good ones: A=0 divides by zero and A=1 gives 60 minutes, which is out
    // of range. A=2 gives 30.001 and A=3 gives 20.001.
    h.Click(GoButton);
    answer_ = In("small.gpx");
    h.Click(SaveButton);
    FinishPointSaves();
    ASSERT_EQ(starts_.size(), 2u);
    // The page suggests the name formula.gpx, now in the folder of the first save.
    EXPECT_EQ(starts_[1], In("formula.gpx"));
    const std::vector<GpxPoint> small = ReadGpx(In("small.gpx"));
    ASSERT_EQ(small.size(), 2u);
    // The name lists A before B although B was typed first.
    EXPECT_EQ(small[0].name, "A=2 B=1");
    EXPECT_EQ(small[1].name, "A=3 B=1");

    // A request that failed leaves nothing to save.
    h.Type(ValuesBox, "B=1 A=0");
    // A=0 is now the only candidate. The button was enabled by the answer before, so this shows
    // that the old points cannot be saved under the new inputs.
    h.Click(GoButton);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SaveGpx, ACancelWritesNothingAndAFailedWriteSaysSo)
{
    SheetHarness<CFormulaDlg> h;
    using namespace formula_controls;
    h.Type(TemplateBox, "N 47 1A.000 E 8 0.000");
    h.Type(ValuesBox, "A=1-2");
    h.Click(GoButton);

    answer_.clear();  // the user cancels
    h.Click(SaveButton);
    FinishPointSaves();
    // The dialog was asked for, so the empty folder below is the work of the cancel and not of a
    // click that did nothing.
    EXPECT_EQ(starts_.size(), 1u);
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
    EXPECT_EQ(Stored("Export", "LastFolder"), "<none>");
    EXPECT_TRUE(messages_.shown.empty());

    // The folder in this path does not exist, so the file cannot be created.
    answer_ = In("no such folder/points.gpx");
    h.Click(SaveButton);
    FinishPointSaves();
    ASSERT_EQ(messages_.shown.size(), 1u);
    // rfind from position 0 tests that the text starts this way; the reason after the colon is
    // left open.
    EXPECT_EQ(messages_.shown[0].text.rfind("Cannot save " + answer_ + ": ", 0), 0u)
        << messages_.shown[0].text;
    // Neither the missing folder nor part of a file is left behind.
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(SaveGpx, GeometrySavesTheAnswersPoints)
{
    SheetHarness<CGeometryDlg> h;
    using namespace geometry_controls;
    QWidget* save = h.page.GetDlgItem(SaveButton);
    // The tool's row is looked up by kind, so the test does not depend on the order of the table.
    // It relies on the list having its rows in that order.
    int circles = 0;
    for (std::size_t i = 0; i < GeometryTools.size(); ++i) {
        if (GeometryTools[i].kind == GeometryToolKind::Circles) circles = static_cast<int>(i);
    }
    testing::Pick(h, ToolList, circles);
    EXPECT_FALSE(save->isEnabled());
    const std::vector<std::string> inputs = {"N 47 22.500 E 8 32.700", "900", "N 47 22.600 E 8 33.500",
                                             "700"};
    // The input boxes' ids are two apart: the four inputs go to FirstInputBox + 0, 2, 4 and 6.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        h.Type(FirstInputBox + 2 * static_cast<int>(i), inputs[i].c_str());
    h.Click(GoButton);
    ASSERT_TRUE(save->isEnabled()) << h.Text(StatusLine);

    answer_ = In("crossings.gpx");
    h.Click(SaveButton);
    FinishPointSaves();
    // No save has been made yet, so there is no remembered folder and the ask starts in the home
    // folder.
    EXPECT_EQ(starts_.at(0), QDir(QDir::homePath()).filePath("geometry.gpx").toStdString());
    const std::vector<GpxPoint> file = ReadGpx(In("crossings.gpx"));
    // Units and format are taken from the page's own lists, so the direct calculation below uses
    // the same choices as the page did.
    const int units = qobject_cast<QComboBox*>(h.page.GetDlgItem(UnitsList))->currentIndex();
    const int format = qobject_cast<QComboBox*>(h.page.GetDlgItem(FormatList))->currentIndex();
    const GeometryResult r = CalculateGeometry(circles, inputs.data(), inputs.size(), units, format);
    std::vector<ExchangePoint> expected;
    AppendGeometryPoints(r, "", "", expected);
    // Two circles that cross meet in two points. A count of 0 here would let an empty file pass
    // the comparison.
    ASSERT_EQ(expected.size(), 2u);
    ExpectSamePoints(file, expected);
    // The inputs in each description, joined as descriptions join parts (no TAB).
    QFile saved(QString::fromStdString(In("crossings.gpx")));
    // The raw text is needed because ExpectSamePoints does not compare descriptions.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::string text = saved.readAll().toStdString();
    EXPECT_NE(text.find("<desc>Crossing 1: N 47 22.500 E 8 32.700; 900; N 47 22.600 E 8 33.500; 700</desc>"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find('\t'), std::string::npos);

    // An input that does not read: the status says why, and there is nothing to save.
    h.Type(FirstInputBox + 4, "580498 850012 847837");
    // Offset 4 is the third box, the centre of the second circle, hence "Centre 2" in the status.
    h.Click(GoButton);
    EXPECT_EQ(h.Text(StatusLine),
              "Centre 2: Reverse Wherigo check digits do not match: 580498 850012 847837");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SaveGpx, FindSavesEveryCoordinateFound)
{
    SheetHarness<CFindDlg> h;
    using namespace find_controls;
    QWidget* save = h.page.GetDlgItem(SaveButton);
    auto* box = qobject_cast<QPlainTextEdit*>(h.page.GetDlgItem(TextBox));
    box->setPlainText("Final: N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00, GC12345");
    h.page.OnGo();
    EXPECT_FALSE(save->isEnabled());  // a formula and a code: no point

    const std::string text =
        "Parking N 52° 25,111 E 009° 39,111\nStage 2: 104181 924569 248105\nFinal: N 53 0A.BCD E 9";
    box->setPlainText(QString::fromStdString(text));
    h.page.OnGo();
    // Two of the three lines are points: a coordinate with decimal commas and a Reverse Wherigo
    // triple. The third still has letters for digits.
    ASSERT_TRUE(save->isEnabled());
    answer_ = In("found.gpx");
    h.Click(SaveButton);
    FinishPointSaves();
    const std::vector<GpxPoint> file = ReadGpx(In("found.gpx"));
    std::vector<ExchangePoint> expected;
    AppendFindPoints(FindAll(text), expected);
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(expected[1].desc, "104181 924569 248105");
    ExpectSamePoints(file, expected);
    // A fixed value, unlike the expected points, which come from the same search code that the
    // page's answer is compared with.
    EXPECT_NEAR(file[1].lat, 46.21101, 1e-9);
    EXPECT_EQ(Stored("Export", "LastFolder"), Folder());
    EXPECT_TRUE(messages_.shown.empty());
}

// No two controls of a page overlap, every label and button is as wide as its text, and every
// control lies within the page.
template <typename Page>
void ExpectLaidOut()
{
    SheetHarness<Page> h;
    QWidget* window = h.page.Widget();
    SCOPED_TRACE(h.page.Template().caption);
    std::vector<QWidget*> controls;
    // Direct children only: the inner parts of a control, such as a list's own view, lie within it
    // and would count as overlaps.
    for (QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        controls.push_back(w);
        // Both rectangles are in the window's coordinates, since a child's geometry is relative to
        // its parent.
        EXPECT_TRUE(window->rect().contains(w->geometry())) << w->metaObject()->className();
        if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QPushButton*>(w) != nullptr) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->property("text").toString().toStdString();
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starts after i, so each pair is tested once and no control is tested against itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // Controls that merely touch pass: one at x 0 with width 10 and one at x 10 share no
            // pixel.
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->property("text").toString().toStdString() << " / "
                << controls[j]->property("text").toString().toStdString();
        }
    }
}

TEST_F(SaveGpx, TheButtonsFitTheirPages)
{
    ExpectLaidOut<CFormulaDlg>();
    ExpectLaidOut<CGeometryDlg>();
    ExpectLaidOut<CFindDlg>();
}

}  // namespace
}  // namespace norvane::save_gpx_test
