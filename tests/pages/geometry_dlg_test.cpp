/*
 * Drives the geometry page through its real controls and compares what its boxes show with what
 * CalculateGeometry returns for the same inputs, so the page's wiring is under test rather than
 * the numbers. A test makes a harness, picks a tool, types the inputs and presses Go or Enter.
 * ShownBy then reads the answer area as nine texts, and Expected builds the same nine from the
 * calculation, so a single comparison also catches leftovers. Fixture members are constructed
 * before the test body makes its page and outlive it, which lets a second page in the same test
 * find the settings the first one saved.
 */
#include "pages/geometry_dlg.h"

#include "calc/distance_units.h"
#include "calc/geometry_calc.h"
#include "calc/geometry_tools.h"
#include "calc/point_formats.h"
#include "page_harness.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace norvane::geometry_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;
using testing::StoredInt;

using namespace geometry_controls;

// Ids go up in steps of two, as do those of the labels, so one index names a box and its label:
// index 3 is FirstInputBox + 6 and FirstInputLabel + 6.
constexpr int InputBoxes[] = {FirstInputBox,     FirstInputBox + 2, FirstInputBox + 4,
                              FirstInputBox + 6, FirstInputBox + 8, FirstInputBox + 10};
constexpr int InputLabels[] = {FirstInputLabel,     FirstInputLabel + 2, FirstInputLabel + 4,
                               FirstInputLabel + 6, FirstInputLabel + 8, FirstInputLabel + 10};
constexpr int ValueHeaders[] = {FirstValueHeader, FirstValueHeader + 1};
constexpr int RowCaptions[] = {FirstRowCaption, FirstRowCaption + 10};
constexpr int RowPoints[] = {FirstRowPoint, FirstRowPoint + 10};
// Indexed by row, then by value column. The rows lie ten ids apart, so [1][1] is FirstRowValue +
// 11.
constexpr int RowValues[2][2] = {{FirstRowValue, FirstRowValue + 1},
                                 {FirstRowValue + 10, FirstRowValue + 11}};

// Used both as a position in the units list and, through Expected, as an index into DistanceUnits,
// so the two must keep the same order.
constexpr int Meters = 4;  // the units list's "meters"

using Harness = SheetHarness<CGeometryDlg>;

// Looks the tool up by kind, so tests survive a reordering of the table. The result is a table
// position that is also used as a list position; a kind not in the table gives -1.
int Tool(GeometryToolKind kind)
{
    for (std::size_t i = 0; i < GeometryTools.size(); ++i) {
        if (GeometryTools[i].kind == kind) return static_cast<int>(i);
    }
    return -1;
}

// What the answer area shows: per row caption, point and values; then the status line.
struct Shown {
    // Nine entries: 0 to 3 are the first row's caption, point and two values, 4 to 7 the second
    // row's, and 8 is the status line.
    std::vector<std::string> texts;
    bool operator==(const Shown& o) const { return texts == o.texts; }
};

// GoogleTest prints both sides of a failed comparison with this. The brackets keep empty texts
// countable: a blank answer area prints as nine pairs.
std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    for (const std::string& t : s.texts) os << '[' << t << ']';
    return os;
}

// Reads the boxes without asking whether they are visible, so a text left behind in a hidden value
// box counts as a difference too.
Shown ShownBy(const Harness& h)
{
    Shown s;
    for (int r = 0; r < 2; ++r) {
        s.texts.push_back(h.Text(RowCaptions[r]));
        s.texts.push_back(h.Text(RowPoints[r]));
        s.texts.push_back(h.Text(RowValues[r][0]));
        s.texts.push_back(h.Text(RowValues[r][1]));
    }
    s.texts.push_back(h.Text(StatusLine));
    return s;
}

// What the answer area must show after a Go on these inputs and choices.
Shown Expected(int tool, const std::vector<std::string>& inputs, int units, int format)
{
    // The tool, units and format are the list positions the test picked. Units also index
    // DistanceUnits below without a check, so they must be valid.
    const GeometryResult r = CalculateGeometry(tool, inputs.data(), inputs.size(), units, format);
    Shown s;
    for (std::size_t i = 0; i < 2; ++i) {
        s.texts.push_back(r.rows[i].caption);
        s.texts.push_back(r.rows[i].point);
        for (const std::string& v : r.rows[i].values) {
            // An empty value stays empty; otherwise a row without a second value would be expected
            // to show a lone unit. A value that is present gets a space and the abbreviation.
            s.texts.push_back(
                v.empty() ? v : v + " " + DistanceUnits[static_cast<std::size_t>(units)].abbreviation);
        }
    }
    s.texts.push_back(r.message);
    return s;
}

// Fills the boxes from the first on and leaves those past the end of the list as they are. There
// is no bounds check, so at most six inputs may be given.
void TypeInputs(Harness& h, const std::vector<std::string>& inputs)
{
    for (std::size_t i = 0; i < inputs.size(); ++i) h.Type(InputBoxes[i], inputs[i].c_str());
}

// Returns the captions in box order and checks on the way that a box and its label are shown or
// hidden together. Qt reports a widget as visible only while its parents are shown as well, so the
// page must be the one on display.
std::vector<std::string> VisibleCaptions(const Harness& h)
{
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < 6; ++i) {
        if (h.page.GetDlgItem(InputBoxes[i])->isVisible()) {
            EXPECT_TRUE(h.page.GetDlgItem(InputLabels[i])->isVisible());
            captions.push_back(h.Text(InputLabels[i]));
        } else {
            EXPECT_FALSE(h.page.GetDlgItem(InputLabels[i])->isVisible());
        }
    }
    return captions;
}

// One example request per tool, as a geocacher would type it.
std::vector<std::string> ExampleInputs(GeometryToolKind kind)
{
    // There is no default, so a compiler that warns about unhandled enumerators points here when a
    // kind is added. A kind without a case gets an empty list.
    switch (kind) {
        case GeometryToolKind::Midpoint: return {"N 47 22.500 E 8 32.700", "N 47 23.100 E 8 33.900"};
        case GeometryToolKind::Centre:
            return {"N 47 22.500 E 8 32.700", "N 47 23.100 E 8 33.900", "N 47 21.900 E 8 34.200"};
        case GeometryToolKind::Centroid:
            // The first box takes two points joined by a semicolon and the second box a third
            // point. With two texts for this tool, Enter has to go to the box at index 1.
            return {"N 47 22.500 E 8 32.700; N 47 23.100 E 8 33.900", "N 47 21.900 E 8 34.200"};
        case GeometryToolKind::Lines:
            return {"N 47 22.500 E 8 32.700", "60", "N 47 22.500 E 8 34.700", "300"};
        case GeometryToolKind::LinesThrough:
            return {"N 47 22.500 E 8 32.700", "N 47 23.000 E 8 33.200", "N 47 22.500 E 8 34.700",
                    "N 47 23.000 E 8 34.000"};
        case GeometryToolKind::LineCircle:
            return {"N 47 22.500 E 8 32.700", "90", "N 47 22.600 E 8 33.500", "400"};
        case GeometryToolKind::Circles:
            return {"N 47 22.500 E 8 32.700", "900", "N 47 22.600 E 8 33.500", "700"};
        case GeometryToolKind::Trilateration:
            return {"N 47 22.500 E 8 32.700", "900", "N 47 22.600 E 8 33.500", "700",
                    "N 47 22.000 E 8 33.000", "800"};
        case GeometryToolKind::ReverseProjection: return {"N 47 22.500 E 8 32.700", "1200", "245"};
    }
    return {};
}

class GeometryPage : public ::testing::Test {
protected:
    // Lives as long as the test, across all the pages the test makes, so what one page saves the
    // next one can load.
    ScopedConfigHome home_;
    MessageRecorder messages_;
};

TEST_F(GeometryPage, FirstStartShowsTheMidpointInMetresAndDegreesMinutes)
{
    Harness h;
    QStringList tools;
    for (int i = 0; i < List(h, ToolList)->count(); ++i) tools << List(h, ToolList)->itemText(i);
    QStringList expected;
    for (const GeometryTool& tool : GeometryTools) expected << tool.listText;
    // The order matters as well as the texts, because Tool() returns table positions that the
    // tests pass to Pick.
    EXPECT_EQ(tools, expected);
    EXPECT_EQ(List(h, ToolList)->currentIndex(), 0);
    EXPECT_EQ(List(h, UnitsList)->currentIndex(), Meters);
    EXPECT_EQ(List(h, FormatList)->currentIndex(), 0);
    EXPECT_EQ(List(h, UnitsList)->count(), 7);
    EXPECT_EQ(List(h, FormatList)->count(), 3);
    EXPECT_EQ(VisibleCaptions(h), (std::vector<std::string>{"Point A", "Point B"}));
    EXPECT_EQ(h.Text(ValueHeaders[0]), "Distance A-B");
    // The midpoint has a single value, the distance between the points, so the second value column
    // stays hidden.
    EXPECT_FALSE(h.page.GetDlgItem(RowValues[0][1])->isVisible());
    EXPECT_EQ(ShownBy(h), Shown{std::vector<std::string>(9)});
}

// Every tool through its boxes: picked from the list, its captions up, its inputs typed,
// Enter in the last box; the answers are the calculation's, with the unit after distances.
TEST_F(GeometryPage, EveryToolAnswersThroughItsBoxes)
{
    // One page serves all the tools in turn, so anything a tool leaves in the answer area shows up
    // in the comparison for the next.
    Harness h;
    for (std::size_t t = 0; t < GeometryTools.size(); ++t) {
        const GeometryTool& tool = GeometryTools[t];
        SCOPED_TRACE(tool.listText);
        Pick(h, ToolList, static_cast<int>(t));
        std::vector<std::string> captions;
        for (std::size_t i = 0; i < tool.inputCount; ++i) captions.push_back(tool.inputs[i].caption);
        EXPECT_EQ(VisibleCaptions(h), captions);
        for (int v = 0; v < 2; ++v) {
            EXPECT_EQ(h.page.GetDlgItem(RowValues[0][v])->isVisible(), tool.valueCaptions[v] != nullptr);
        }
        const std::vector<std::string> inputs = ExampleInputs(tool.kind);
        TypeInputs(h, inputs);
        // Enter goes to the last box filled: index 5 for the six inputs of Trilateration, but
        // index 1 for Centroid, whose example fills two boxes.
        h.Press(InputBoxes[tool.kind == GeometryToolKind::Centroid ? 1 : tool.inputCount - 1],
                Qt::Key_Return);
        const Shown expected = Expected(static_cast<int>(t), inputs, Meters, 0);
        EXPECT_EQ(ShownBy(h), expected);
        // Without this, a calculation that failed would pass, since the page and Expected would
        // agree on an empty point.
        EXPECT_FALSE(h.Text(RowPoints[0]).empty());
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            // The keys count from 1 while the boxes count from 0, so the input at index 3 of
            // Circles is stored as Circles4.
            EXPECT_EQ(Stored("Geometry", (std::string(tool.settingsKey) + std::to_string(i + 1)).c_str()),
                      inputs[i]);
        }
        EXPECT_EQ(StoredInt("Geometry", "Tool"), static_cast<int>(t));
    }
    EXPECT_TRUE(messages_.shown.empty());
}

// Each tool keeps its own inputs: switching away and back finds them, and the answers of the
// tool switched to (computed at once) replace the others.
TEST_F(GeometryPage, ToolsKeepTheirOwnInputs)
{
    Harness h;
    const std::vector<std::string> mid = ExampleInputs(GeometryToolKind::Midpoint);
    TypeInputs(h, mid);
    h.Click(GoButton);
    const Shown midpoint = ShownBy(h);
    // The switch back is compared with this answer later, which would prove nothing if it were
    // empty.
    ASSERT_FALSE(midpoint.texts[1].empty());

    Pick(h, ToolList, Tool(GeometryToolKind::Circles));
    for (int box : InputBoxes) EXPECT_EQ(h.Text(box), "");
    EXPECT_EQ(ShownBy(h), Shown{std::vector<std::string>(9)});  // nothing to compute yet
    const std::vector<std::string> circles = {"47.4, 8.5", "900", "47.401, 8.51", "700"};
    TypeInputs(h, circles);  // typed, no Go

    // Leaves Circles with inputs that no Go has taken up, so the switch itself has to keep them.
    Pick(h, ToolList, 0);
    EXPECT_EQ(h.Text(InputBoxes[0]), mid[0]);
    EXPECT_EQ(h.Text(InputBoxes[1]), mid[1]);
    EXPECT_EQ(ShownBy(h), midpoint);  // computed again on the switch

    Pick(h, ToolList, Tool(GeometryToolKind::Circles));
    for (std::size_t i = 0; i < circles.size(); ++i) EXPECT_EQ(h.Text(InputBoxes[i]), circles[i]);
    EXPECT_EQ(ShownBy(h), Expected(Tool(GeometryToolKind::Circles), circles, Meters, 0));
    // Go was not pressed for this tool at any point, so the stored radius comes from switching
    // tools.
    EXPECT_EQ(Stored("Geometry", "Circles4"), "700");
}

TEST_F(GeometryPage, UnitAndFormatChangesRecompute)
{
    Harness h;
    Pick(h, ToolList, Tool(GeometryToolKind::Lines));
    const std::vector<std::string> inputs = ExampleInputs(GeometryToolKind::Lines);
    TypeInputs(h, inputs);
    h.Click(GoButton);
    // Starting from meters and the first format, the pairs change the units alone, the format
    // alone, the units again, then both to their last entries (6 of seven units, 2 of three
    // formats), and finally return to the start.
    for (const auto& [units, format] :
         std::vector<std::pair<int, int>>{{3, 0}, {3, 1}, {0, 1}, {6, 2}, {4, 0}}) {
        SCOPED_TRACE(::testing::Message() << units << ' ' << format);
        Pick(h, UnitsList, units);
        Pick(h, FormatList, format);
        // No Go follows the picks, so the new texts can come only from the page computing again on
        // a changed choice.
        EXPECT_EQ(ShownBy(h), Expected(Tool(GeometryToolKind::Lines), inputs, units, format));
        EXPECT_EQ(StoredInt("Geometry", "Units"), units);
        EXPECT_EQ(StoredInt("Geometry", "Format"), format);
    }
    EXPECT_EQ(h.Text(ValueHeaders[0]), "Along A");
    EXPECT_EQ(h.Text(ValueHeaders[1]), "Along B");
}

// Failures and answers without a point go to the status line; no message box, nothing left
// from the run before.
TEST_F(GeometryPage, StatusLine)
{
    Harness h;
    Pick(h, ToolList, Tool(GeometryToolKind::Circles));
    // The centres are about 760 m apart. That lies between 900 - 700 = 200 and 900 + 700 = 1600,
    // so the circles cross twice.
    TypeInputs(h, {"47.4, 8.5", "900", "47.401, 8.51", "700"});
    h.Click(GoButton);
    ASSERT_EQ(h.Text(RowCaptions[0]), "Crossing 1");
    ASSERT_EQ(h.Text(StatusLine), "2 crossings, the northern first");

    h.Type(InputBoxes[3], "seven hundred");
    h.Click(GoButton);
    // The eight empty texts are the point here: the two crossings found before must be gone, not
    // just joined by the error.
    EXPECT_EQ(ShownBy(h).texts,
              (std::vector<std::string>{"", "", "", "", "", "", "", "", "Radius 2: Error Parsing Distance"}));
    // An input that cannot be parsed is saved as typed, unlike an empty one.
    EXPECT_EQ(Stored("Geometry", "Circles4"), "seven hundred");

    // With radius 10 the second circle lies inside the first, since 760 + 10 is less than 900. The
    // circles do not touch, yet the page still gives a point, in the gap between them.
    h.Type(InputBoxes[3], "10");
    h.Press(InputBoxes[3], Qt::Key_Return);
    EXPECT_EQ(h.Text(RowCaptions[0]), "Halfway");
    EXPECT_EQ(h.Text(StatusLine), "The circles do not meet; halfway across the gap:");

    // Same centre and radius as the first circle, so there is no single crossing to show and the
    // answer is a message without a point.
    h.Type(InputBoxes[2], "47.4, 8.5");
    h.Type(InputBoxes[3], "900");
    h.Click(GoButton);
    EXPECT_EQ(ShownBy(h).texts.back(), "The circles are the same");
    EXPECT_EQ(h.Text(RowPoints[0]), "");
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(GeometryPage, AnEmptyInputComputesAndSavesNothing)
{
    Harness h;
    h.Type(InputBoxes[0], "47, 8");
    h.Click(GoButton);
    // A change of format normally computes again; with Point B missing it must neither compute nor
    // save.
    Pick(h, FormatList, 2);
    h.Press(InputBoxes[0], Qt::Key_Return);
    std::vector<std::string> missing(9);
    missing.back() = "Missing: Point B";
    EXPECT_EQ(ShownBy(h), Shown{missing});
    // Looks for the settings file itself, so saving just the format or the first point would fail
    // as well.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(AfxGetApp()->ProfilePath())));
}

// Go with a required input emptied leaves no earlier answer showing, and says what is missing;
// switching to a tool whose inputs are empty says nothing.
TEST_F(GeometryPage, AnEmptyInputClearsTheAnswersAndSaysWhatIsMissing)
{
    Harness h;
    Pick(h, ToolList, Tool(GeometryToolKind::Lines));
    const std::vector<std::string> inputs = ExampleInputs(GeometryToolKind::Lines);
    TypeInputs(h, inputs);
    h.Click(GoButton);
    ASSERT_NE(h.Text(RowPoints[0]), "");

    h.Box(InputBoxes[1])->clear();
    h.Box(InputBoxes[3])->clear();
    // Enter is pressed in a box that is still filled: what counts is the whole set of required
    // inputs, not the box with the focus. The missing ones are named in box order.
    h.Press(InputBoxes[0], Qt::Key_Return);
    std::vector<std::string> missing(9);
    missing.back() = "Missing: Azimuth A, Azimuth B";
    EXPECT_EQ(ShownBy(h), Shown{missing});
    EXPECT_EQ(Stored("Geometry", "Lines2"), inputs[1]);  // the emptied box is not saved

    Pick(h, ToolList, Tool(GeometryToolKind::Centroid));
    EXPECT_EQ(ShownBy(h), Shown{std::vector<std::string>(9)});
    h.Click(GoButton);
    // Nothing is typed for this tool, yet Points alone is named, so its other boxes are optional.
    missing.back() = "Missing: Points";
    EXPECT_EQ(ShownBy(h), Shown{missing});
}

TEST_F(GeometryPage, SettingsSurviveARestart)
{
    const std::vector<std::string> inputs = ExampleInputs(GeometryToolKind::Trilateration);
    {
        // The inner scope destroys this page before the next is made, so the second can know the
        // inputs only from the settings. No Go is pressed: the picks or the closing must have
        // saved them.
        Harness h;
        Pick(h, ToolList, Tool(GeometryToolKind::Trilateration));
        TypeInputs(h, inputs);
        Pick(h, UnitsList, 3);
        Pick(h, FormatList, 1);
    }
    Harness h;
    EXPECT_EQ(List(h, ToolList)->currentIndex(), Tool(GeometryToolKind::Trilateration));
    EXPECT_EQ(List(h, UnitsList)->currentIndex(), 3);
    EXPECT_EQ(List(h, FormatList)->currentIndex(), 1);
    EXPECT_EQ(VisibleCaptions(h).size(), 6u);
    for (std::size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(h.Text(InputBoxes[i]), inputs[i]);
    h.Click(GoButton);
    EXPECT_EQ(ShownBy(h), Expected(Tool(GeometryToolKind::Trilateration), inputs, 3, 1));
}

TEST_F(GeometryPage, StoredIndexesOutsideTheirRanges)
{
    const int min = std::numeric_limits<int>::min();
    // -1 and 9 lie just outside the nine tools that ExampleInputs knows, 99 is far outside, and
    // the smallest int would overflow if it were negated.
    for (const int stale : {-1, 9, 99, min}) {
        SCOPED_TRACE(stale);
        AfxGetApp()->WriteProfileInt("Geometry", "Tool", stale);
        AfxGetApp()->WriteProfileInt("Geometry", "Units", stale);
        AfxGetApp()->WriteProfileInt("Geometry", "Format", stale);
        AfxGetApp()->WriteProfileString("Geometry", "Midpoint1", "47, 8");
        AfxGetApp()->WriteProfileString("Geometry", "Midpoint2", "47, 8.01");
        // Made after the writes and anew in each round, because the page has to start up with the
        // stale values in place.
        Harness h;
        EXPECT_EQ(List(h, ToolList)->currentIndex(), 0);
        // A stored index out of range falls back to the first unit, not to meters, which is the
        // choice when nothing is stored.
        EXPECT_EQ(List(h, UnitsList)->currentIndex(), 0);
        EXPECT_EQ(List(h, FormatList)->currentIndex(), 0);
        h.Click(GoButton);
        EXPECT_EQ(ShownBy(h), Expected(0, {"47, 8", "47, 8.01"}, 0, 0));
        // Go replaces the stale index with the one in use.
        EXPECT_EQ(StoredInt("Geometry", "Tool"), 0);
    }
}

TEST_F(GeometryPage, TabOrderAndLayout)
{
    Harness h;
    // This tool shows all six input boxes, so each of them takes part in the tab order.
    Pick(h, ToolList, Tool(GeometryToolKind::Trilateration));
    List(h, ToolList)->setFocus();
    const int order[] = {ToolList,      InputBoxes[0], InputBoxes[1], InputBoxes[2], InputBoxes[3],
                         InputBoxes[4], InputBoxes[5], GoButton,      UnitsList,     FormatList};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The key goes to whichever widget has the focus, so a wrong step shifts the ones after
        // it; the first failure reported is the one to look at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.page.GetDlgItem(order[i])) << "step " << i;
    }
    QWidget* window = h.page.Widget();
    // Every caption any tool shows fits its label.
    for (std::size_t t = 0; t < GeometryTools.size(); ++t) {
        Pick(h, ToolList, static_cast<int>(t));
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            // A label's geometry is relative to its parent, so this comparison holds for labels
            // placed directly on the page.
            EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
        }
    }
    for (int id : {GoButton, UnitsList, FormatList, StatusLine, RowPoints[1], RowValues[1][1]}) {
        EXPECT_TRUE(window->rect().contains(h.page.GetDlgItem(id)->geometry())) << id;
    }
    for (int id : {RowPoints[0], RowValues[0][0], StatusLine}) {
        EXPECT_TRUE(h.Box(id)->isReadOnly()) << id;
    }
    // Runs only when the variable is set; its value is the path the picture of the whole sheet is
    // saved to.
    if (qEnvironmentVariableIsSet("NORVANE_GEOMETRY_SNAPSHOT")) {
        Pick(h, ToolList, Tool(GeometryToolKind::Lines));
        TypeInputs(h, ExampleInputs(GeometryToolKind::Lines));
        h.Click(GoButton);
        h.sheet.Widget()->grab().save(qEnvironmentVariable("NORVANE_GEOMETRY_SNAPSHOT"));
    }
}

}  // namespace
}  // namespace norvane::geometry_dlg_test
