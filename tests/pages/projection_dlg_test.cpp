/*
 * Works the projection page through its real boxes, lists and radio buttons and compares what it
 * shows with CalculateProjection called directly on the same texts and choices. The tests thus
 * prove the wiring: which index reaches the calculation, when the page recomputes, what it writes
 * back and what it saves. Snapshots of the four text boxes are compared as a whole, one helper
 * reading them from the page and another building them from the calculation. The page loads its
 * settings when a Harness is built, so restarts and out-of-range settings are played by writing or
 * leaving settings before that.
 */
#include "pages/projection_dlg.h"

#include "calc/projection_calc.h"
#include "core/coord_parser.h"
#include "page_harness.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <chrono>

#include <cmath>
#include <limits>

namespace norvane::projection_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;
using testing::StoredInt;

using namespace projection_controls;

// The ids must be consecutive. A button's position here is also the method number passed to the
// calculation and stored under "Vincenty".
constexpr int MethodRadios[] = {FirstMethodRadio, FirstMethodRadio + 1, FirstMethodRadio + 2};

// Lower case and degree signs make this differ from the normalised form, so a test can tell
// whether the page wrote the start point back.
constexpr const char* TypedStart = "n 47° 22.5 e 8° 32.7";
constexpr const char* NormalisedStart = "N 47 22.5 E 8 32.7";

using Harness = SheetHarness<CProjectionDlg>;

// The texts of the four boxes at one moment. A default-constructed one stands for a page with all
// four empty.
struct Shown {
    std::string start, distance, bearing, result;
    bool operator==(const Shown& o) const
    {
        return start == o.start && distance == o.distance && bearing == o.bearing && result == o.result;
    }
};

// Lets a failed comparison print the boxes' texts in place of raw bytes.
std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    return os << '[' << s.start << " | " << s.distance << " | " << s.bearing << " | " << s.result << ']';
}

Shown ShownBy(const Harness& h)
{
    return {h.Text(StartPointBox), h.Text(DistanceBox), h.Text(BearingBox), h.Text(ResultBox)};
}

// What the boxes must show after a Go on these texts and choices.
Shown Expected(const std::string& start, const std::string& distance, const std::string& bearing, int units,
               int format, int method)
{
    // Only the start point comes back rewritten; distance and bearing are expected exactly as
    // typed. Because the calculation itself supplies the expected values, an error in its
    // arithmetic would not show up here.
    const ProjectionResult r = CalculateProjection(start, distance, bearing, units, format, method);
    return {r.startPointText, distance, bearing, r.result};
}

QStringList Items(const Harness& h, int id)
{
    QStringList items;
    for (int i = 0; i < List(h, id)->count(); ++i) {
        items << List(h, id)->itemText(i);
    }
    return items;
}

void TypeAll(Harness& h, const char* start, const char* distance, const char* bearing)
{
    h.Type(StartPointBox, start);
    h.Type(DistanceBox, distance);
    h.Type(BearingBox, bearing);
}

// The folder is set up before the test body builds its Harness, so the page starts without stored
// settings unless the test writes them.
class ProjectionPage : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;
};

TEST_F(ProjectionPage, FirstStartShowsDefaults)
{
    Harness h;
    EXPECT_EQ(ShownBy(h), Shown{});
    EXPECT_EQ(List(h, UnitsList)->currentIndex(), 0);
    EXPECT_EQ(List(h, FormatList)->currentIndex(), 0);
    EXPECT_EQ(CheckedRadio(h, MethodRadios), 0);
    EXPECT_EQ(Items(h, UnitsList),
              QStringList({"Miles", "Yards", "Feet", "km", "meters", "Nautical Miles", "norvanes"}));
    EXPECT_EQ(Items(h, FormatList), QStringList({"DD MM.MMM", "DD.DDDDDDDD", "DD MM SS.SS"}));
    QStringList methods;
    for (int id : MethodRadios) {
        methods << qobject_cast<QRadioButton*>(h.page.GetDlgItem(id))->text();
    }
    EXPECT_EQ(methods, QStringList({"High Accuracy", "Great Circle", "Rhumb Line"}));
}

TEST_F(ProjectionPage, GoEnterAndEnterOnGoAgreeAndWriteBackTheNormalisedStart)
{
    const Shown expected = Expected(TypedStart, "12.5", "45 30", 0, 0, 0);
    ASSERT_EQ(expected.start, NormalisedStart);
    // Guards the comparisons below: if the calculation failed, an empty result on both sides would
    // count as agreement.
    ASSERT_EQ(expected.result.substr(0, 5), "N 47 ");

    // Enter in each box, on a list, on a radio button; a click of Go; Enter while Go has the focus.
    for (int focus :
         {StartPointBox, DistanceBox, BearingBox, FormatList, MethodRadios[0], GoButton, -GoButton}) {
        SCOPED_TRACE(focus);
        Harness h;
        TypeAll(h, TypedStart, "12.5", "45 30");
        // The negated id stands for a mouse click on Go, while the plain id means Enter with Go
        // focused. This lets one list of numbers cover both.
        if (focus == -GoButton) {
            h.Click(GoButton);
        } else {
            h.page.GetDlgItem(focus)->setFocus();
            h.Press(focus, Qt::Key_Return);
        }
        EXPECT_EQ(ShownBy(h), expected);
        // Enter must compute without closing the sheet, as it might in an ordinary dialog.
        EXPECT_TRUE(h.sheet.Widget()->isVisible());
        EXPECT_EQ(Stored("Projection", "StartPoint"), NormalisedStart);
        EXPECT_EQ(Stored("Projection", "Distance"), "12.5");
        EXPECT_EQ(Stored("Projection", "Bearing"), "45 30");  // as typed
        // StoredInt answers NoStoredInt for a missing entry, so 0 proves that even the untouched
        // default choices were written.
        for (const char* entry : {"Units", "Format", "Vincenty"}) {
            EXPECT_EQ(StoredInt("Projection", entry), 0) << entry;
        }
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ProjectionPage, EveryListAndRadioChangeRecomputesWithTheNewIndex)
{
    Harness h;
    TypeAll(h, TypedStart, "1", "100");
    // The arrow keys pass through indexes 1 and 2, recomputing on the way; the boxes are read once
    // the list rests on 3, which is km.
    Pick(h, UnitsList, 3);
    const Shown oneKm = ShownBy(h);
    EXPECT_EQ(oneKm, Expected(TypedStart, "1", "100", 3, 0, 0));

    // 1 km is 1000 meters: the units list reaches the calculation.
    h.Type(DistanceBox, "1000");
    // One step from km to meters. No Go is clicked, so the new distance is taken up by the list
    // change alone.
    Pick(h, UnitsList, 4);
    EXPECT_EQ(h.Text(ResultBox), oneKm.result);
    EXPECT_EQ(StoredInt("Projection", "Units"), 4);

    // One change of a choice and the state expected after it. The steps build on each other,
    // starting from units 4, format 0 and method 0, so their order matters. For a radio button the
    // index serves the trace text only.
    struct Step {
        int control;  // a list or a radio button
        int index;
        int units, format, method;  // the choices after the step
    };
    // clang-format off
    const Step steps[] = {
        {FormatList, 1, 4, 1, 0}, {FormatList, 2, 4, 2, 0}, {MethodRadios[1], 1, 4, 2, 1},
        {UnitsList, 6, 6, 2, 1},  {MethodRadios[2], 2, 6, 2, 2}, {FormatList, 0, 6, 0, 2},
        {UnitsList, 0, 0, 0, 2},  {MethodRadios[0], 0, 0, 0, 0},
    };
    // clang-format on
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.control << " -> " << s.index);
        if (s.control == UnitsList || s.control == FormatList) {
            Pick(h, s.control, s.index);
        } else {
            h.Click(s.control);
        }
        // The start is already normalised by the earlier computations, and reading it again must
        // leave it unchanged.
        EXPECT_EQ(ShownBy(h), Expected(NormalisedStart, "1000", "100", s.units, s.format, s.method));
        EXPECT_EQ(StoredInt("Projection", "Units"), s.units);
        EXPECT_EQ(StoredInt("Projection", "Format"), s.format);
        EXPECT_EQ(StoredInt("Projection", "Vincenty"), s.method);
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ProjectionPage, FormatSwitchChangesOnlyTheNotationOfTheSamePoint)
{
    Harness h;
    TypeAll(h, TypedStart, "250", "290");
    h.Click(GoButton);
    GeoPoint points[3];
    // Format 0 is already selected, so the first Pick sends no key and the result read is the one
    // from Go. The other two passes recompute.
    for (int format : {0, 1, 2}) {
        Pick(h, FormatList, format);
        ASSERT_TRUE(Parse(points[format], h.Text(ResultBox))) << format << ": " << h.Text(ResultBox);
    }
    // Each notation's own rounding: 0.0005' and 0.005".
    EXPECT_NEAR(points[0].lat, points[1].lat, 1e-5);
    // Half of the last digit in minutes is 0.0005 / 60, about 8.3e-6 degrees, which just fits
    // within 1e-5.
    EXPECT_NEAR(points[0].lon, points[1].lon, 1e-5);
    // Half of the last digit in seconds is 0.005 / 3600, about 1.4e-6 degrees, so the limit here
    // can be tighter.
    EXPECT_NEAR(points[2].lat, points[1].lat, 2e-6);
    EXPECT_NEAR(points[2].lon, points[1].lon, 2e-6);
    // The start lies at 8 + 32.7 / 60 = 8.545 degrees east, and a bearing of 290 must lead to a
    // smaller longitude.
    EXPECT_LT(points[1].lon, 8.545);  // westward of the start
}

TEST_F(ProjectionPage, RejectedStartPointWarnsOnEveryListAndRadioChange)
{
    Harness h;
    TypeAll(h, TypedStart, "1", "100");
    // Leaves a valid result in the box, so that its removal after the rejected input can be seen.
    h.Click(GoButton);
    ASSERT_FALSE(h.Text(ResultBox).empty());

    std::vector<Shown> duringMessages;
    // The callback runs while a message is up and notes what the boxes show at that moment.
    MessageRecorder messages([&] { duringMessages.push_back(ShownBy(h)); });
    h.Type(StartPointBox, "hello");
    const Shown before = ShownBy(h);
    h.Click(GoButton);
    // Each list moves by a single step and so recomputes once. Go, two lists, two radio buttons
    // and Enter make the six messages expected below; picking index 2 would add another.
    Pick(h, UnitsList, 1);
    Pick(h, FormatList, 1);
    h.Click(MethodRadios[1]);
    h.Click(MethodRadios[2]);
    h.Press(BearingBox, Qt::Key_Return);

    ASSERT_EQ(messages.shown.size(), 6u);
    for (const testing::ShownMessage& m : messages.shown) {
        EXPECT_EQ(m.title, "norvane");
        EXPECT_EQ(m.text, "Error Parsing Coordinates");
    }
    // The boxes change only after the message is dismissed.
    EXPECT_EQ(duringMessages[0], before);
    // The rejected start stays as typed and the old result is gone. The settings are saved all the
    // same, including the choices made while the start was unreadable.
    EXPECT_EQ(ShownBy(h), (Shown{"hello", "1", "100", ""}));
    EXPECT_EQ(Stored("Projection", "StartPoint"), "hello");
    EXPECT_EQ(StoredInt("Projection", "Units"), 1);
    EXPECT_EQ(StoredInt("Projection", "Format"), 1);
    EXPECT_EQ(StoredInt("Projection", "Vincenty"), 2);
}

TEST_F(ProjectionPage, RejectedBearingWarnsAndStillNormalisesTheStart)
{
    Harness h;
    TypeAll(h, TypedStart, "1", "100");
    h.Click(GoButton);
    std::vector<Shown> duringMessages;
    MessageRecorder messages([&] { duringMessages.push_back(ShownBy(h)); });
    // Go had replaced the start by its normalised form, so the raw text is typed again to show
    // that it is normalised even when the bearing fails.
    TypeAll(h, TypedStart, "1", "north-ish");
    const Shown before = ShownBy(h);
    h.Press(BearingBox, Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Error Parsing Angle");
    EXPECT_EQ(messages.shown[0].title, "norvane");
    EXPECT_EQ(duringMessages[0], before);
    EXPECT_EQ(ShownBy(h), (Shown{NormalisedStart, "1", "north-ish", ""}));
    EXPECT_EQ(Stored("Projection", "StartPoint"), NormalisedStart);
    EXPECT_EQ(Stored("Projection", "Bearing"), "north-ish");
}

TEST_F(ProjectionPage, DistanceIsReadAsItsLeadingNumber)
{
    // A typed distance and a plain number that must give the same result. In "1,5" reading stops
    // at the comma, leaving 1, while the exponent in "2e1" counts and gives 20.
    struct Case {
        const char* typed;
        const char* sameAs;
    };
    const Case cases[] = {{"1,5", "1"}, {"  12km", "12"}, {"2e1", "20"}, {"-3", "-3.0"}};
    Harness h;
    // The boxes are still empty, so this selects km without computing anything.
    Pick(h, UnitsList, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeAll(h, TypedStart, c.typed, "77");
        h.Click(GoButton);
        EXPECT_EQ(ShownBy(h), Expected(TypedStart, c.typed, "77", 3, 0, 0));
        EXPECT_EQ(h.Text(ResultBox), Expected(TypedStart, c.sameAs, "77", 3, 0, 0).result);
        EXPECT_EQ(Stored("Projection", "Distance"), c.typed);  // kept as typed
    }
    EXPECT_TRUE(messages_.shown.empty());
    // Without a leading number there is no distance (it once projected 0 m).
    TypeAll(h, TypedStart, "abc", "77");
    h.Click(GoButton);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Error Parsing Distance");
    EXPECT_EQ(h.Text(ResultBox), "");
    EXPECT_EQ(Stored("Projection", "Distance"), "abc");
}

TEST_F(ProjectionPage, AnyEmptyTextComputesAndSavesNothing)
{
    for (int empty : {StartPointBox, DistanceBox, BearingBox}) {
        SCOPED_TRACE(empty);
        // A folder of its own for each round keeps the check for a settings file independent of
        // the other rounds.
        ScopedConfigHome home;
        Harness h;
        // The unreadable start is deliberate: if the page parsed anything before checking for
        // empty boxes, the rounds that keep "hello" would raise a message.
        TypeAll(h, "hello", "1", "100");
        h.Box(empty)->clear();
        h.Click(GoButton);
        Pick(h, UnitsList, 2);
        Pick(h, FormatList, 2);
        h.Click(MethodRadios[1]);
        h.Press(BearingBox, Qt::Key_Return);
        EXPECT_EQ(h.Text(ResultBox), "");
        ASSERT_TRUE(AfxGetApp()->FlushProfile(std::chrono::seconds(30)));  // nothing on its way either
        EXPECT_FALSE(QFile::exists(QString::fromStdString(AfxGetApp()->ProfilePath())));
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ProjectionPage, SettingsSurviveARestartOfTheSheet)
{
    {
        Harness h;
        TypeAll(h, TypedStart, "3.5", "45 30");
        Pick(h, UnitsList, 5);
        Pick(h, FormatList, 2);
        // This click recomputes and thereby saves the texts and all three choices, so no Go is
        // needed before the sheet is destroyed.
        h.Click(MethodRadios[1]);
    }
    Harness h;
    // The result is not restored; it stays empty until the next computation.
    EXPECT_EQ(ShownBy(h), (Shown{NormalisedStart, "3.5", "45 30", ""}));
    EXPECT_EQ(List(h, UnitsList)->currentIndex(), 5);
    EXPECT_EQ(List(h, FormatList)->currentIndex(), 2);
    EXPECT_EQ(CheckedRadio(h, MethodRadios), 1);
    h.Click(GoButton);
    EXPECT_EQ(ShownBy(h), Expected(TypedStart, "3.5", "45 30", 5, 2, 1));
}

TEST_F(ProjectionPage, StoredIndexesOutsideTheirRanges)
{
    // Stored indexes and what the page makes of them. A list falls back to its first item, while
    // an unknown method leaves no radio button checked, written as -1. With seven units and three
    // formats and methods, 7, 3 and 3 are the first values out of range, and 6, 2 and 2 the last
    // ones within it.
    struct Case {
        int units, format, method;                 // stored
        int shownUnits, shownFormat, shownMethod;  // selected in the window, and stored after Go
    };
    const int min = std::numeric_limits<int>::min();
    const int max = std::numeric_limits<int>::max();
    const Case cases[] = {
        {7, 3, 3, 0, 0, -1},
        {-1, -1, -1, 0, 0, -1},
        {min, max, min, 0, 0, -1},
        {6, 2, 2, 6, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.units << ", " << c.format << ", " << c.method);
        // These writes must come before the Harness, which loads them as it is built.
        AfxGetApp()->WriteProfileString("Projection", "StartPoint", TypedStart);
        AfxGetApp()->WriteProfileString("Projection", "Distance", "10");
        AfxGetApp()->WriteProfileString("Projection", "Bearing", "45");
        AfxGetApp()->WriteProfileInt("Projection", "Units", c.units);
        AfxGetApp()->WriteProfileInt("Projection", "Format", c.format);
        AfxGetApp()->WriteProfileInt("Projection", "Vincenty", c.method);
        Harness h;
        EXPECT_EQ(List(h, UnitsList)->currentIndex(), c.shownUnits);
        EXPECT_EQ(List(h, FormatList)->currentIndex(), c.shownFormat);
        EXPECT_EQ(CheckedRadio(h, MethodRadios), c.shownMethod);
        h.Click(GoButton);
        // With no button checked the page computes as method 0, yet stores -1, so the missing
        // choice is not turned into a real one.
        const int computedMethod = c.shownMethod < 0 ? 0 : c.shownMethod;
        EXPECT_EQ(ShownBy(h), Expected(TypedStart, "10", "45", c.shownUnits, c.shownFormat, computedMethod));
        EXPECT_EQ(StoredInt("Projection", "Units"), c.shownUnits);
        EXPECT_EQ(StoredInt("Projection", "Format"), c.shownFormat);
        EXPECT_EQ(StoredInt("Projection", "Vincenty"), c.shownMethod);
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ProjectionPage, TabOrderAndLayout)
{
    Harness h;
    const int order[] = {StartPointBox, DistanceBox, BearingBox, GoButton, UnitsList, FirstMethodRadio};
    ASSERT_EQ(QApplication::focusWidget(), h.Box(StartPointBox));
    // Starts at 1 because the first entry is the box that has the focus when the page opens. Tab
    // goes to whichever widget has the focus, so one wrong step also upsets the steps after it.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.page.GetDlgItem(order[i])) << "step " << i;
    }
    QWidget* window = h.page.Widget();
    // The 288 by 125 are dialog units, converted to pixels with the window's own font, so the
    // check does not depend on one font size.
    EXPECT_EQ(window->size(), MapDialogRect(BaseUnitsOf(window->font()), 0, 0, 288, 125).size());
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        labels << label->text();
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(labels,
              QStringList({"Point ", "Distance", "Bearing", "Distance Units", "Result", "Output Format"}));
    for (int id :
         {GoButton, UnitsList, FormatList, MethodRadios[0], MethodRadios[1], MethodRadios[2], ResultBox}) {
        QWidget* control = h.page.GetDlgItem(id);
        EXPECT_TRUE(window->rect().contains(control->geometry())) << id;
        // A control smaller than its size hint would cut off its caption or list text.
        EXPECT_GE(control->width(), control->sizeHint().width()) << id;
    }
    EXPECT_TRUE(h.Box(ResultBox)->isReadOnly());
}

}  // namespace
}  // namespace norvane::projection_dlg_test
