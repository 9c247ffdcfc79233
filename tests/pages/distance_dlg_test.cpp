/*
 * Checks the distance page by filling in two points and comparing the window with
 * CalculateDistance called directly on the same typed texts. The page computes on Go and Enter,
 * and also as soon as a unit or method is chosen. A computation writes the texts back, fills the
 * three results and saves points, unit and method; with an empty point it does none of this, and a
 * refused point clears the results without a message. ShownBy and Expected both give a Shown, so a
 * single comparison covers the five boxes.
 */
#include "pages/distance_dlg.h"

#include "calc/distance_calc.h"
#include "calc/distance_units.h"
#include "page_harness.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace norvane::distance_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;
using testing::StoredInt;

using namespace distance_controls;

// The position in this array is the method number passed to CalculateDistance and stored under
// "Vincenty", so the three ids must stay consecutive and in this order.
constexpr int MethodRadios[] = {FirstMethodRadio, FirstMethodRadio + 1, FirstMethodRadio + 2};

// About 150 km apart, typed the way users type them (lower case, degree signs).
constexpr const char* Typed1 = "n 47° 22.5 e 8° 32.7";
constexpr const char* Typed2 = "n 46 12.0 e 6 9.0";
// Written out by hand so that Expected, which takes its texts from CalculateDistance, is itself
// checked against something fixed.
constexpr const char* Normalised1 = "N 47 22.5 E 8 32.7";
constexpr const char* Normalised2 = "N 46 12.0 E 6 9.0";

using Harness = SheetHarness<CDistanceDlg>;

struct Shown {
    std::string point1, point2, distance, forward, reverse;
    bool operator==(const Shown& o) const
    {
        return point1 == o.point1 && point2 == o.point2 && distance == o.distance && forward == o.forward &&
               reverse == o.reverse;
    }
};

std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    return os << '[' << s.point1 << " | " << s.point2 << " | " << s.distance << " | " << s.forward << " | "
              << s.reverse << ']';
}

Shown ShownBy(const Harness& h)
{
    return {h.Text(Point1Box), h.Text(Point2Box), h.Text(DistanceBox), h.Text(ForwardAzimuthBox),
            h.Text(ReverseAzimuthBox)};
}

// What the boxes must show after a successful Go on the two typed points.
Shown Expected(int units, int method)
{
    // units and method are the list and radio positions. The typed, not the normalised, texts go
    // in, because normalising is part of what the page is expected to show.
    const DistanceResult r = CalculateDistance(Typed1, Typed2, units, method);
    return {r.point1Text, r.point2Text, r.distance, r.forwardAzimuth, r.reverseAzimuth};
}

double LeadingValue(const std::string& text)
{
    // from_chars stops at the first character that is not part of a number, so "0.000000 mi" gives
    // 0. When no number is found it leaves value untouched, and the NaN then makes the numeric
    // comparisons in the tests fail rather than pass.
    double value = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

class DistancePage : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;  // the page never shows one: every test checks it stays empty
    // Runs after the test body, when the harness is already gone, so a message shown while the
    // window closes would be caught too.
    void TearDown() override { EXPECT_TRUE(messages_.shown.empty()); }
};

TEST_F(DistancePage, FirstStartShowsDefaults)
{
    Harness h;
    EXPECT_EQ(ShownBy(h), Shown{});
    EXPECT_EQ(List(h, UnitsList)->currentIndex(), 0);
    EXPECT_EQ(CheckedRadio(h, MethodRadios), 0);
    QStringList items;
    for (int i = 0; i < List(h, UnitsList)->count(); ++i) {
        items << List(h, UnitsList)->itemText(i);
    }
    // The positions fix what the numbers in the other tests mean: 0 is miles, 3 km, 4 metres, 5
    // nautical miles.
    EXPECT_EQ(items, QStringList({"Miles", "Yards", "Feet", "km", "meters", "Nautical Miles", "norvanes"}));
    QStringList methods;
    for (int id : MethodRadios) {
        methods << qobject_cast<QRadioButton*>(h.page.GetDlgItem(id))->text();
    }
    EXPECT_EQ(methods, QStringList({"High Accuracy", "Great Circle", "Rhumb Line"}));
}

TEST_F(DistancePage, GoEnterAndEnterOnGoAgreeAndWriteBackNormalisedTexts)
{
    const Shown expected = Expected(0, 0);
    // These checks are on the expected value, so that the loop cannot pass by comparing one empty
    // or malformed result with another.
    ASSERT_EQ(expected.point1, Normalised1);
    ASSERT_EQ(expected.point2, Normalised2);
    ASSERT_EQ(expected.distance.substr(expected.distance.size() - 3), " mi");
    // The degree sign takes two bytes in UTF-8, hence the last two.
    ASSERT_EQ(expected.forward.substr(expected.forward.size() - 2), "°");

    // Enter in either box, on the list, on a radio button; a click of Go; Enter while Go has the focus.
    for (int focus : {Point1Box, Point2Box, UnitsList, MethodRadios[0], GoButton, -GoButton}) {
        SCOPED_TRACE(focus);
        Harness h;
        h.Type(Point1Box, Typed1);
        h.Type(Point2Box, Typed2);
        // A negative id stands for the mouse click, since GoButton itself is already in the list
        // for Enter; it is not the id of a control to focus.
        if (focus == -GoButton) {
            h.Click(GoButton);
        } else {
            h.page.GetDlgItem(focus)->setFocus();
            h.Press(focus, Qt::Key_Return);
        }
        EXPECT_EQ(ShownBy(h), expected);
        EXPECT_TRUE(h.sheet.Widget()->isVisible());
        EXPECT_EQ(Stored("Distance", "Point1"), Normalised1);
        EXPECT_EQ(Stored("Distance", "Point2"), Normalised2);
        EXPECT_EQ(StoredInt("Distance", "Units"), 0);
        EXPECT_EQ(StoredInt("Distance", "Vincenty"), 0);
    }
}

TEST_F(DistancePage, UnitsSwitchChangesOnlyTheDistanceByTheFactorRatio)
{
    Harness h;
    h.Type(Point1Box, Typed1);
    h.Type(Point2Box, Typed2);
    Pick(h, UnitsList, 4);  // meters: the list change alone computes
    const Shown metres = ShownBy(h);
    ASSERT_EQ(metres, Expected(4, 0));
    const double m = LeadingValue(metres.distance);
    ASSERT_GT(m, 100000.0);

    // Each value differs from the one selected before it, starting from 4, so each pick is a real
    // change of the list.
    for (int units : {3, 0, 6, 1, 5, 2, 4}) {  // up and down the list
        SCOPED_TRACE(units);
        Pick(h, UnitsList, units);
        const Shown now = ShownBy(h);
        EXPECT_EQ(now, Expected(units, 0));
        EXPECT_EQ(now.forward, metres.forward);
        EXPECT_EQ(now.reverse, metres.reverse);
        // With perMetre 0.001 for km, the tolerance below is 1.001e-6: the rounding of the metre
        // text, scaled by the factor, plus that of the new text, each at most 0.5e-6 before
        // scaling, with room to spare.
        const DistanceUnit& unit = DistanceUnits[static_cast<std::size_t>(units)];
        EXPECT_EQ(now.distance.substr(now.distance.find(' ')), std::string(" ") + unit.abbreviation);
        // Both texts carry six decimals: the ratio holds to their rounding.
        EXPECT_NEAR(LeadingValue(now.distance), m * unit.perMetre, 1e-6 * (1.0 + unit.perMetre));
        EXPECT_EQ(StoredInt("Distance", "Units"), units);
    }
}

TEST_F(DistancePage, RadioClicksRecomputeWithoutGo)
{
    Harness h;
    h.Type(Point1Box, Typed1);
    h.Type(Point2Box, Typed2);
    Pick(h, UnitsList, 3);
    for (int method : {1, 2, 0, 2}) {
        SCOPED_TRACE(method);
        h.Click(MethodRadios[method]);
        EXPECT_EQ(ShownBy(h), Expected(3, method));
        EXPECT_EQ(StoredInt("Distance", "Vincenty"), method);
    }
    // The three methods give three different distances here.
    EXPECT_NE(Expected(3, 0).distance, Expected(3, 1).distance);
    // If two methods agreed, the loop above could not tell which radio button had been used.
    EXPECT_NE(Expected(3, 1).distance, Expected(3, 2).distance);
}

TEST_F(DistancePage, IdenticalPointsGiveZeros)
{
    Harness h;
    h.Type(Point1Box, "N 47 22.5 E 8 32.7");
    h.Type(Point2Box, "n 47 22.5 e 8 32.7");
    h.Click(GoButton);
    EXPECT_EQ(h.Text(DistanceBox), "0.000000 mi");
    // There is no direction between equal points; the page must show zero here, not a failed
    // number.
    EXPECT_EQ(h.Text(ForwardAzimuthBox), "0.000000°");
    EXPECT_EQ(h.Text(ReverseAzimuthBox), "0.000000°");
}

// A listing's decimal commas and bare decimals read as the same point, each box keeping its text
// as typed (their normal forms would not read back).
TEST_F(DistancePage, ListingFormsReadAsTypedAndGiveTheSamePoint)
{
    Harness h;
    h.Type(Point1Box, "N 47° 22,500 E 008° 32,700");
    // Both texts name the same point: 22.5 / 60 = 0.375 and 32.7 / 60 = 0.545, so the first box
    // also means 47.375, 8.545.
    h.Type(Point2Box, "47.375 8.545");
    h.Click(GoButton);
    EXPECT_EQ(h.Text(DistanceBox), "0.000000 mi");
    EXPECT_EQ(h.Text(Point1Box), "N 47° 22,500 E 008° 32,700");
    EXPECT_EQ(h.Text(Point2Box), "47.375 8.545");
}

TEST_F(DistancePage, RejectedPointClearsSilentlyKeepsTypedTextsAndSaves)
{
    for (bool firstRejected : {true, false}) {
        SCOPED_TRACE(firstRejected);
        Harness h;
        h.Type(Point1Box, Typed1);
        h.Type(Point2Box, Typed2);
        h.Click(GoButton);
        ASSERT_FALSE(h.Text(DistanceBox).empty());

        const char* typed1 = firstRejected ? "hello" : Typed1;
        const char* typed2 = firstRejected ? Typed2 : "n 47 nowhere";
        h.Type(Point1Box, typed1);
        h.Type(Point2Box, typed2);
        h.Click(MethodRadios[1]);
        // The radio click alone starts the computation. One refused point is enough to leave both
        // texts as typed, so the valid one is not normalised either.
        EXPECT_EQ(ShownBy(h), (Shown{typed1, typed2, "", "", ""}));
        EXPECT_EQ(Stored("Distance", "Point1"), typed1);
        EXPECT_EQ(Stored("Distance", "Point2"), typed2);
        EXPECT_EQ(StoredInt("Distance", "Vincenty"), 1);
        // This click saves method 0 although the texts are still refused; otherwise the next round
        // would start with method 1.
        h.Click(MethodRadios[0]);  // reset for the next round's first start
    }
}

TEST_F(DistancePage, EmptyPointComputesAndSavesNothing)
{
    Harness h;
    h.Type(Point1Box, Typed1);
    h.Type(Point2Box, Typed2);
    h.Click(GoButton);
    const Shown before = ShownBy(h);
    h.Box(Point2Box)->clear();
    Pick(h, UnitsList, 3);
    h.Click(MethodRadios[2]);
    h.Press(Point1Box, Qt::Key_Return);
    // The old distance stays although the list now says km and another method is checked; nothing
    // is recomputed while a point is missing.
    EXPECT_EQ(h.Text(DistanceBox), before.distance);
    EXPECT_EQ(h.Text(Point1Box), Normalised1);
    EXPECT_EQ(Stored("Distance", "Point2"), Normalised2);
    EXPECT_EQ(StoredInt("Distance", "Units"), 0);
    EXPECT_EQ(StoredInt("Distance", "Vincenty"), 0);
}

TEST_F(DistancePage, SettingsSurviveARestartOfTheSheet)
{
    {
        Harness h;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(AfxGetApp()->ProfilePath())));
        h.Type(Point1Box, Typed1);
        h.Type(Point2Box, Typed2);
        Pick(h, UnitsList, 5);
        h.Click(MethodRadios[2]);
    }
    Harness h;
    EXPECT_EQ(ShownBy(h), (Shown{Normalised1, Normalised2, "", "", ""}));
    EXPECT_EQ(List(h, UnitsList)->currentIndex(), 5);
    EXPECT_EQ(CheckedRadio(h, MethodRadios), 2);
    h.Click(GoButton);
    EXPECT_EQ(ShownBy(h), Expected(5, 2));
}

TEST_F(DistancePage, StoredIndexesOutsideTheirRanges)
{
    struct Case {
        int units, method;            // stored
        int shownUnits, shownMethod;  // selected in the window
        int savedUnits, savedMethod;  // stored after Go
    };
    // clang-format off
    const Case cases[] = {
        {7, 5, 0, -1, 0, -1},    // past the ends: first unit, no button, Vincenty
        {-1, -1, 0, -1, 0, -1},  // a saved "no selection"
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, -1, 0, -1},
        {6, 2, 6, 2, 6, 2},      // the last valid ones stay
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.units << ", " << c.method);
        AfxGetApp()->WriteProfileString("Distance", "Point1", Typed1);
        AfxGetApp()->WriteProfileString("Distance", "Point2", Typed2);
        AfxGetApp()->WriteProfileInt("Distance", "Units", c.units);
        AfxGetApp()->WriteProfileInt("Distance", "Vincenty", c.method);
        Harness h;
        EXPECT_EQ(List(h, UnitsList)->currentIndex(), c.shownUnits);
        EXPECT_EQ(CheckedRadio(h, MethodRadios), c.shownMethod);
        h.Click(GoButton);
        // With no button checked the method is -1; the page computes as for method 0 but saves -1
        // again, while an invalid unit is replaced by 0.
        EXPECT_EQ(ShownBy(h), Expected(c.shownUnits, c.shownMethod < 0 ? 0 : c.shownMethod));
        EXPECT_EQ(StoredInt("Distance", "Units"), c.savedUnits);
        EXPECT_EQ(StoredInt("Distance", "Vincenty"), c.savedMethod);
    }
}

TEST_F(DistancePage, SwitchingTabsAwayAndBackChangesNothing)
{
    Harness h;
    h.Type(Point1Box, Typed1);
    h.Type(Point2Box, Typed2);
    h.Click(MethodRadios[1]);
    // Typed after the computation, so a recompute during the tab switch would clear or change the
    // results.
    h.Type(Point1Box, "typed, not computed");
    const Shown before = ShownBy(h);
    ASSERT_TRUE(h.sheet.SetActivePage(1));
    ASSERT_TRUE(h.sheet.SetActivePage(0));
    EXPECT_EQ(ShownBy(h), before);
    EXPECT_EQ(CheckedRadio(h, MethodRadios), 1);
    EXPECT_EQ(List(h, UnitsList)->currentIndex(), 0);
}

TEST_F(DistancePage, TabOrderAndLayout)
{
    Harness h;
    // Only the first radio button is listed: the buttons form one group, and Tab goes to the
    // checked one, which is the first on a fresh start.
    const int order[] = {Point1Box,         Point2Box,         GoButton,  DistanceBox,
                         ForwardAzimuthBox, ReverseAzimuthBox, UnitsList, FirstMethodRadio};
    ASSERT_EQ(QApplication::focusWidget(), h.Box(Point1Box));
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.page.GetDlgItem(order[i])) << "step " << i;
    }
    QWidget* window = h.page.Widget();
    EXPECT_EQ(window->size(), MapDialogRect(BaseUnitsOf(window->font()), 0, 0, 244, 134).size());
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        labels << label->text();
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(labels, QStringList({"Point 1", "Point 2", "Distance", "Forward Azimuth", "Reverse Azimuth",
                                   "Distance Units"}));
    for (int id : {GoButton, UnitsList, MethodRadios[0], MethodRadios[1], MethodRadios[2], DistanceBox}) {
        QWidget* control = h.page.GetDlgItem(id);
        EXPECT_TRUE(window->rect().contains(control->geometry())) << id;
        EXPECT_GE(control->width(), control->sizeHint().width()) << id;
    }
    for (int id : {DistanceBox, ForwardAzimuthBox, ReverseAzimuthBox}) {
        EXPECT_TRUE(h.Box(id)->isReadOnly()) << id;
    }
}

}  // namespace
}  // namespace norvane::distance_dlg_test
