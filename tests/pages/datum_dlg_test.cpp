/*
 * Checks the datum conversion page: its lists against the datum catalogue, and its conversion
 * against ConvertDatum called directly with the same rows. List positions double as catalogue
 * indexes, so the numbers picked in a test, the stored integers and the arguments of Moved mean
 * the same datum. Picking from a list computes and saves nothing; Go or Enter reads the text and
 * the lists as they stand, shows the result and saves the text as typed with both indexes.
 * Starting a new harness loads the saved values but no result.
 */
#include "pages/datum_dlg.h"

#include "core/coord_format.h"
#include "geodesy/datum_catalogue.h"
#include "geodesy/datum_transform.h"
#include "page_harness.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace norvane::datum_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;
using testing::StoredInt;

using namespace datum_controls;

using Harness = SheetHarness<CDatumDialog>;

// The point at (lat, lon) moved between two catalogue rows, written as the page writes it.
std::string Moved(double lat, double lon, int from, int to)
{
    // from and to are not range-checked, so callers must pass indexes below the catalogue's 124
    // rows. The order counts: Moved(47.5, 8.25, 1, 92) and the same call with 92, 1 are expected
    // to differ.
    GeoPoint point;
    point.lat = lat;
    point.lon = lon;
    return FormatDegMin(ConvertDatum(point, ParamsOf(Datums[from]), ParamsOf(Datums[to])));
}

class DatumPage : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;
};

TEST_F(DatumPage, LayoutAndBothListsHoldTheCatalogueInOrder)
{
    Harness h;
    QWidget* window = h.page.Widget();
    EXPECT_EQ(window->size(), MapDialogRect(BaseUnitsOf(window->font()), 0, 0, 359, 134).size());
    EXPECT_STREQ(h.page.Template().caption, "Datum Conversion");
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        labels << label->text();
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    EXPECT_EQ(labels, QStringList({"Datums", "Coords", "Coords"}));
    auto* go = qobject_cast<QPushButton*>(h.page.GetDlgItem(GoButton));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->text(), "Go");
    for (std::size_t i = 0; i < h.page.Template().count; ++i) {
        const ControlSpec& row = h.page.Template().controls[i];
        if (row.id == GoButton) {
            EXPECT_EQ(row.kind, ControlKind::Button);  // not the page's default button
        }
    }
    EXPECT_TRUE(h.Box(ResultBox)->isReadOnly());
    EXPECT_FALSE(h.Box(CoordBox)->isReadOnly());

    for (int id : {SourceList, TargetList}) {
        QComboBox* list = List(h, id);
        ASSERT_EQ(list->count(), 124);
        EXPECT_FALSE(list->isEditable());
        for (int i = 0; i < 124; ++i) {
            // The position in the list must equal the catalogue index, since the page stores that
            // position and converts with it.
            EXPECT_EQ(list->itemText(i).toStdString(), Datums[static_cast<std::size_t>(i)].name) << i;
        }
        EXPECT_EQ(list->currentIndex(), 0);                  // "WGS-84" on first start
        EXPECT_LE(list->sizeHint().width(), list->width());  // the longest name fits the closed list
    }
    // Fixed names at two positions catch a reordered catalogue, which the loop above would follow
    // without complaint. Indexes already stored would then mean other datums.
    EXPECT_EQ(List(h, SourceList)->itemText(121), "WGS-72");
    EXPECT_EQ(List(h, TargetList)->itemText(123), "Zanderij");
    EXPECT_EQ(h.Text(CoordBox), "");
    EXPECT_EQ(h.Text(ResultBox), "");
}

// Go, Enter in the box, Enter on a list and Enter on "Go" all compute the same way; the lists
// alone compute nothing.
TEST_F(DatumPage, GoAndEnterConvertWithTheListsAsTheyStand)
{
    const char* typed = "n 47.5 e 8.25";  // kept exactly as typed
    const std::function<void(Harness&)> runs[] = {
        [](Harness& h) { h.Click(GoButton); },
        [](Harness& h) { h.Press(CoordBox, Qt::Key_Return); },
        [](Harness& h) {
            List(h, TargetList)->setFocus();
            h.Press(TargetList, Qt::Key_Enter);
        },
        [](Harness& h) {
            h.page.GetDlgItem(GoButton)->setFocus();
            h.Press(GoButton, Qt::Key_Return);
        },
    };
    int run = 0;
    for (const auto& go : runs) {
        SCOPED_TRACE(run++);
        // The run before saved its text and the indexes 1 and 92; without this reset the new page
        // would start with them and the check that picking saves nothing could not hold.
        AfxGetApp()->WriteProfileString("Datum", "CoordString", "");
        AfxGetApp()->WriteProfileInt("Datum", "DatumIn", 0);
        AfxGetApp()->WriteProfileInt("Datum", "DatumOut", 0);
        Harness h;
        h.Type(CoordBox, typed);
        PickInOpenList(h, SourceList, 1);   // NAD27
        PickInOpenList(h, TargetList, 92);  // Potsdam Rauenberg DHDN
        EXPECT_EQ(h.Text(ResultBox), "");
        EXPECT_EQ(Stored("Datum", "CoordString"), "");
        go(h);
        EXPECT_EQ(h.Text(ResultBox), Moved(47.5, 8.25, 1, 92));
        // Guards the line above: if both directions gave the same text, swapped source and target
        // would go unnoticed.
        EXPECT_NE(h.Text(ResultBox), Moved(47.5, 8.25, 92, 1));
        EXPECT_EQ(h.Text(CoordBox), typed);
        EXPECT_EQ(Stored("Datum", "CoordString"), typed);
        EXPECT_EQ(StoredInt("Datum", "DatumIn"), 1);
        EXPECT_EQ(StoredInt("Datum", "DatumOut"), 92);
        EXPECT_EQ(List(h, SourceList)->currentIndex(), 1);
        EXPECT_EQ(List(h, TargetList)->currentIndex(), 92);
        EXPECT_TRUE(h.sheet.Widget()->isVisible());

        // A list changed by keys afterwards computes nothing until the next Go.
        List(h, SourceList)->setFocus();
        // Up moves the closed list from 1 to 0, while the result and the stored index stay at
        // those of the last Go.
        QTest::keyClick(List(h, SourceList), Qt::Key_Up);
        ASSERT_EQ(List(h, SourceList)->currentIndex(), 0);
        EXPECT_EQ(h.Text(ResultBox), Moved(47.5, 8.25, 1, 92));
        EXPECT_EQ(StoredInt("Datum", "DatumIn"), 1);
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(DatumPage, DefaultsGiveThePointBackInDegreesAndMinutes)
{
    Harness h;
    h.Type(CoordBox, "47.5, 8.25");
    h.Click(GoButton);
    // Index 0 on both sides converts WGS-84 to itself, so the result is the typed point in another
    // notation.
    EXPECT_EQ(h.Text(ResultBox), Moved(47.5, 8.25, 0, 0));
    GeoPoint point;
    point.lat = 47.5;
    point.lon = 8.25;
    EXPECT_EQ(h.Text(ResultBox), FormatDegMin(point));
}

TEST_F(DatumPage, RejectedTextWarnsEmptiesTheResultAndKeepsTheText)
{
    Harness h;
    h.Type(CoordBox, "47.5, 8.25");
    h.Click(GoButton);
    const std::string earlier = h.Text(ResultBox);
    ASSERT_FALSE(earlier.empty());

    std::string resultDuringMessage;
    MessageRecorder messages([&] { resultDuringMessage = h.Text(ResultBox); });
    h.Type(CoordBox, "hello 47");
    PickInOpenList(h, TargetList, 3);
    h.Click(GoButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "norvane");
    EXPECT_EQ(messages.shown[0].text, "Error Parsing Coordinates");
    EXPECT_EQ(resultDuringMessage, earlier);
    EXPECT_EQ(h.Text(ResultBox), "");
    EXPECT_EQ(h.Text(CoordBox), "hello 47");
    // The text is saved as typed even though it was refused, and the list index with it.
    EXPECT_EQ(Stored("Datum", "CoordString"), "hello 47");
    EXPECT_EQ(StoredInt("Datum", "DatumOut"), 3);

    h.Press(CoordBox, Qt::Key_Return);
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(DatumPage, EmptyTextDoesNothing)
{
    Harness h;
    h.Type(CoordBox, "47.5, 8.25");
    h.Click(GoButton);
    const std::string shown = h.Text(ResultBox);
    h.Box(CoordBox)->clear();
    // A list change with no text to compute must not be saved by the Go that follows, so DatumIn
    // stays 0 below.
    PickInOpenList(h, SourceList, 5);
    h.Click(GoButton);
    h.Press(CoordBox, Qt::Key_Return);
    EXPECT_EQ(h.Text(ResultBox), shown);
    EXPECT_EQ(Stored("Datum", "CoordString"), "47.5, 8.25");
    EXPECT_EQ(StoredInt("Datum", "DatumIn"), 0);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(DatumPage, NextStartShowsTextAndListsButNoResult)
{
    {
        Harness h;
        h.Type(CoordBox, "N 47° 36.5' W 122° 20.5'");
        PickInOpenList(h, SourceList, 121);
        PickInOpenList(h, TargetList, 7);
        h.Click(GoButton);
        ASSERT_FALSE(h.Text(ResultBox).empty());
    }
    Harness h;
    // Unlike the coordinate conversion page, this one does not normalise the text: the signs come
    // back as typed.
    EXPECT_EQ(h.Text(CoordBox), "N 47° 36.5' W 122° 20.5'");
    EXPECT_EQ(List(h, SourceList)->currentText(), "WGS-72");
    EXPECT_EQ(List(h, TargetList)->currentIndex(), 7);
    EXPECT_EQ(h.Text(ResultBox), "");
    EXPECT_EQ(Stored("CoordConvert", "CoordString"), "<none>");
    EXPECT_EQ(Stored("Checksum", "CoordString"), "<none>");
}

// A stored index outside the catalogue shows the first datum and computes with it.
TEST_F(DatumPage, StoredIndexesOutsideTheCatalogueSelectWgs84)
{
    // 124 is one past the last index, 123. The lowest int is written as a difference because the
    // literal 2147483648 does not fit an int.
    const int outside[][2] = {{124, -1}, {-2147483647 - 1, 2147483647}, {1000, 124}};
    for (const auto& stored : outside) {
        SCOPED_TRACE(stored[0]);
        AfxGetApp()->WriteProfileInt("Datum", "DatumIn", stored[0]);
        AfxGetApp()->WriteProfileInt("Datum", "DatumOut", stored[1]);
        Harness h;
        EXPECT_EQ(List(h, SourceList)->currentIndex(), 0);
        EXPECT_EQ(List(h, TargetList)->currentIndex(), 0);
        h.Type(CoordBox, "47.5, 8.25");
        h.Press(CoordBox, Qt::Key_Return);
        EXPECT_EQ(h.Text(ResultBox), Moved(47.5, 8.25, 0, 0));
        // Go writes the corrected index back, so the bad value is gone from the profile.
        EXPECT_EQ(StoredInt("Datum", "DatumIn"), 0);
        EXPECT_EQ(StoredInt("Datum", "DatumOut"), 0);
    }
}

// Only a stored text can be longer than the box's 128 typed characters. The length check warns
// on Go (which then goes on with the whole text), on Enter (whose OK action ends there) and on
// leaving the page (which stays shown).
TEST_F(DatumPage, StoredTextOverTheLimitWarnsAndKeepsThePage)
{
    // The parts have 8 + 118 + 1 = 127 characters, and two more zeros make 129, one over the
    // limit. The zeros do not change the value.
    const std::string text = "47.5, 8." + std::string(118, '2') + "5";  // 127 characters
    const std::string longText = text + "00";                           // 129 characters
    AfxGetApp()->WriteProfileString("Datum", "CoordString", longText);
    Harness h;
    EXPECT_EQ(h.Text(CoordBox), longText);
    GeoPoint point;
    point.lat = 47.5;
    // The digits 8.222... with 118 twos equal 8 + 2/9 far beyond the precision of a double, so the
    // final 5 has no effect. Both lists stand at index 0, so the datum change leaves the point as
    // it is.
    point.lon = 8.0 + 2.0 / 9.0;
    const std::string expected = FormatDegMin(point);

    h.Click(GoButton);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Enter no more than 128 characters.");
    EXPECT_EQ(messages_.shown[0].title, "norvane");
    EXPECT_EQ(h.Text(ResultBox), expected);
    EXPECT_EQ(Stored("Datum", "CoordString"), longText);
    EXPECT_EQ(h.Text(CoordBox), longText);

    // Emptied by hand so that an empty box after Enter proves that Enter did not compute.
    h.Box(ResultBox)->clear();
    h.Press(CoordBox, Qt::Key_Return);
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[1].text, "Enter no more than 128 characters.");
    EXPECT_EQ(h.Text(ResultBox), "");

    EXPECT_FALSE(h.sheet.SetActivePage(1));
    EXPECT_EQ(h.sheet.GetActiveIndex(), 0);
    ASSERT_EQ(messages_.shown.size(), 3u);
    EXPECT_EQ(messages_.shown[2].text, "Enter no more than 128 characters.");

    // The failed check selected the whole text. Typing cannot lengthen it; shortened to the
    // limit, everything works without a word.
    EXPECT_EQ(QApplication::focusWidget(), h.Box(CoordBox));
    EXPECT_EQ(h.Box(CoordBox)->selectedText().toStdString(), longText);
    // End drops the selection first; with the whole text selected, the typed 9 would replace it
    // instead of being refused at the limit.
    QTest::keyClick(h.Box(CoordBox), Qt::Key_End);
    QTest::keyClicks(h.Box(CoordBox), "9");
    EXPECT_EQ(h.Text(CoordBox), longText);
    // 127 characters plus one zero is exactly 128, the longest text that passes; one more typed
    // character is ignored.
    h.Type(CoordBox, (text + "0").c_str());
    EXPECT_EQ(h.Text(CoordBox).size(), 128u);
    QTest::keyClicks(h.Box(CoordBox), "0");
    EXPECT_EQ(h.Text(CoordBox).size(), 128u);
    EXPECT_TRUE(h.sheet.SetActivePage(1));
    EXPECT_EQ(messages_.shown.size(), 3u);
}

TEST_F(DatumPage, SwitchingTabsAwayAndBackChangesNothing)
{
    Harness h;
    h.Type(CoordBox, "47.5, 8.25");
    PickInOpenList(h, TargetList, 1);
    h.Click(GoButton);
    h.Type(CoordBox, "typed only");
    // Picked after Go, so the text and this list disagree with the result and the saved values; a
    // recompute or reload during the switch would be noticed.
    PickInOpenList(h, SourceList, 40);
    const std::string result = h.Text(ResultBox);
    ASSERT_TRUE(h.sheet.SetActivePage(1));
    ASSERT_TRUE(h.sheet.SetActivePage(0));
    EXPECT_EQ(h.Text(CoordBox), "typed only");
    EXPECT_EQ(h.Text(ResultBox), result);
    EXPECT_EQ(List(h, SourceList)->currentIndex(), 40);
    EXPECT_EQ(List(h, TargetList)->currentIndex(), 1);
}

}  // namespace
}  // namespace norvane::datum_dlg_test
