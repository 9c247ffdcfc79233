/*
 * Drives the coordinate conversion page by typing, key presses and clicks, then compares its
 * boxes, its messages and its stored entry with what is expected. The tests share a fixture that
 * sets up a config home and a message recorder before a test builds its harness, because the page
 * reads its stored text when it starts. Typed text goes through normalising and parsing on Go or
 * Enter; ExpectResultsOf repeats that path outside the page to get the expected texts. A restart
 * is one harness ended in an inner block and another built on the same profile.
 */
#include "pages/coord_convert_dlg.h"

#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "core/utm.h"
#include "page_harness.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <gtest/gtest.h>

#include <chrono>

#include <array>

namespace norvane::coord_convert_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;

using namespace coord_convert_controls;

constexpr std::array<int, 15> ResultBoxes = {LatDegBox,     LonDegBox,  DegBox,           LatDegMinBox,
                                             LonDegMinBox,  DegMinBox,  LatDegMinSecBox,  LonDegMinSecBox,
                                             DegMinSecBox,  UtmBox,     MgrsBox,          PlusCodeBox,
                                             MaidenheadBox, GeohashBox, ReverseWherigoBox};

// Which formatter fills which box: written out here independently of the page.
struct BoxFormatter {
    // Only ten boxes have a row in the table; the MGRS, Plus code, Maidenhead, geohash and Reverse
    // Wherigo boxes are checked against literal texts in the tests further down.
    int id;
    std::string (*format)(const GeoPoint&);
};
// clang-format off
const BoxFormatter Formatters[] = {
    {LatDegBox, FormatLatDeg},       {LonDegBox, FormatLonDeg},       {DegBox, FormatDeg},
    {LatDegMinBox, FormatLatDegMin},    {LonDegMinBox, FormatLonDegMin},    {DegMinBox, FormatDegMin},
    {LatDegMinSecBox, FormatLatDegMinSec}, {LonDegMinSecBox, FormatLonDegMinSec}, {DegMinSecBox, FormatDegMinSec},
    {UtmBox, FormatUtm},
};
// clang-format on

using Harness = SheetHarness<CCoordConvertDlg>;

// Index 0 is the input text and the results follow from index 1, so a test can skip the input by
// starting at 1. Comparing two of these lists checks input and results together.
std::vector<std::string> AllTexts(const Harness& h)
{
    std::vector<std::string> texts{h.Text(InputBox)};
    for (int id : ResultBoxes) {
        texts.push_back(h.Text(id));
    }
    return texts;
}

// Runs the typed text through normalising and then parsing, and formats the point with the core
// formatters; the page passes only if its boxes hold exactly these texts. Since ASSERT_TRUE
// returns from this helper alone, a text that does not parse marks the test failed but the caller
// goes on.
void ExpectResultsOf(const Harness& h, const std::string& typed)
{
    std::string normalised = typed;
    NormalizeCoordText(normalised);
    GeoPoint point;
    ASSERT_TRUE(Parse(point, normalised));
    EXPECT_EQ(h.Text(InputBox), normalised);
    for (const BoxFormatter& box : Formatters) {
        EXPECT_EQ(h.Text(box.id), box.format(point)) << "box " << box.id;
        // Without this, a formatter that returned an empty text would agree with a box that was
        // never filled.
        EXPECT_FALSE(h.Text(box.id).empty()) << "box " << box.id;
    }
}

class CoordConvertPage : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the config home is in place
    // before a test body builds its harness and outlives it.
    ScopedConfigHome home_;
    MessageRecorder messages_;
};

TEST_F(CoordConvertPage, FirstStartShowsEmptyBoxesAndWritesNothing)
{
    Harness h;
    for (const std::string& text : AllTexts(h)) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(QApplication::focusWidget(), h.Box(InputBox));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(AfxGetApp()->ProfilePath())));
}

TEST_F(CoordConvertPage, EnterInTheInputBoxIsGo)
{
    const char* typed = "n 47 12.5 w 122 30.0";
    std::vector<std::string> byEnter;
    {
        Harness h;
        h.Type(InputBox, typed);
        h.Press(InputBox, Qt::Key_Return);
        EXPECT_EQ(h.Text(InputBox), "N 47 12.5 W 122 30.0");
        ExpectResultsOf(h, typed);
        EXPECT_TRUE(h.sheet.Widget()->isVisible());  // Enter never closes
        byEnter = AllTexts(h);
    }
    EXPECT_EQ(Stored("CoordConvert", "CoordString"), "N 47 12.5 W 122 30.0");
    // Empties the entry so that the next harness starts with a blank input and the check at the
    // end proves that a later run saved the text again.
    AfxGetApp()->WriteProfileString("CoordConvert", "CoordString", "");
    {
        Harness h;
        h.Type(InputBox, typed);
        h.Click(GoButton);
        EXPECT_EQ(AllTexts(h), byEnter);
    }
    {
        Harness h;  // Enter while "Go" has the focus
        h.Type(InputBox, typed);
        h.page.GetDlgItem(GoButton)->setFocus();
        h.Press(GoButton, Qt::Key_Return);
        EXPECT_EQ(AllTexts(h), byEnter);
    }
    EXPECT_EQ(Stored("CoordConvert", "CoordString"), "N 47 12.5 W 122 30.0");
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(CoordConvertPage, UtmReferenceAndOtherNotationsComeOutInAllBoxes)
{
    // The first text is UTM: an easting of 500000 lies on the central meridian of zone 31, which
    // is 3 degrees east, and northing 0 on the equator, so the point is latitude 0, longitude 3.
    // The other two are decimal degrees and degrees with minutes and seconds.
    for (const char* typed : {"31n 500000 0", "47.5, 8.25", "S 33 51 24.5 E 151 12 36"}) {
        SCOPED_TRACE(typed);
        Harness h;
        h.Type(InputBox, typed);
        h.Press(InputBox, Qt::Key_Return);
        ExpectResultsOf(h, typed);
    }
}

TEST_F(CoordConvertPage, RejectedTextWarnsClearsResultsAndIsSavedNormalised)
{
    Harness h;
    h.Type(InputBox, "N 1 E 2");
    h.Click(GoButton);
    ASSERT_FALSE(h.Text(LatDegBox).empty());

    // While the message is open the boxes still show what they showed before Go.
    std::vector<std::string> duringMessage;
    // This recorder receives the messages from here on, and its callback runs while a message is
    // open. The callback holds references to h and duringMessage, so both must be declared before
    // it and outlive it.
    MessageRecorder messages([&] { duringMessage = AllTexts(h); });
    h.Type(InputBox, "hello");
    // Taken after typing, so the input is still "hello" in lower case. The message already quotes
    // HELLO, which means the box is rewritten only once the message is closed.
    const std::vector<std::string> before = AllTexts(h);
    h.Click(GoButton);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "norvane");
    EXPECT_EQ(messages.shown[0].text, "Cannot parse coords HELLO");
    EXPECT_EQ(duringMessage, before);
    EXPECT_EQ(h.Text(InputBox), "HELLO");
    for (int id : ResultBoxes) {
        EXPECT_EQ(h.Text(id), "") << "box " << id;
    }
    EXPECT_EQ(Stored("CoordConvert", "CoordString"), "HELLO");

    // Enter gives the same failure.
    h.Type(InputBox, "hello");
    h.Press(InputBox, Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "Cannot parse coords HELLO");
}

TEST_F(CoordConvertPage, EmptyInputDoesNothingAtAll)
{
    Harness h;
    h.Type(InputBox, "N 1 E 2");
    h.Click(GoButton);
    const std::vector<std::string> shown = AllTexts(h);
    h.Box(InputBox)->clear();
    h.Click(GoButton);
    h.Press(InputBox, Qt::Key_Return);
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(h.Text(InputBox), "");
    // Starts at 1 because the input was emptied; the fifteen results must still be those of the
    // earlier Go.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_EQ(AllTexts(h)[i], shown[i]);
    }
    // Go on an empty input ends before saving, so the entry is not overwritten with an empty text.
    EXPECT_EQ(Stored("CoordConvert", "CoordString"), "N 1 E 2");
}

TEST_F(CoordConvertPage, NextStartShowsTheLastNormalisedTextOnly)
{
    {
        Harness h;
        h.Type(InputBox, "n 47° 36.5' w 122° 20.5'");
        h.Press(InputBox, Qt::Key_Return);
    }
    // Stored under the other pages' entry name elsewhere: independent.
    AfxGetApp()->WriteProfileString("Datum", "CoordString", "other");
    Harness h;
    EXPECT_EQ(h.Text(InputBox), "N 47 36.5 W 122 20.5");
    for (int id : ResultBoxes) {
        EXPECT_EQ(h.Text(id), "") << "box " << id;
    }
}

TEST_F(CoordConvertPage, SwitchingTabsAwayAndBackChangesNothing)
{
    Harness h;
    h.Type(InputBox, "N 47 12.5 W 122 30.0");
    h.Click(GoButton);
    // The input no longer matches the results, so a recompute or a reload from the profile during
    // the switch would show up in the comparison.
    h.Type(InputBox, "typed but not computed");
    const std::vector<std::string> before = AllTexts(h);
    QTest::keyClick(h.Box(InputBox), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(h.sheet.GetActiveIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    ASSERT_EQ(h.sheet.GetActiveIndex(), 0);
    EXPECT_EQ(AllTexts(h), before);
    EXPECT_EQ(QApplication::focusWidget(), h.Box(InputBox));
}

TEST_F(CoordConvertPage, EnterOnAnotherPageComputesNothingHere)
{
    Harness h;
    h.Type(InputBox, "N 1 E 2");
    ASSERT_TRUE(h.sheet.SetActivePage(1));
    QTest::keyClick(h.other.GetDlgItem(1001), Qt::Key_Return);
    EXPECT_EQ(h.other.okActions, 1);
    EXPECT_EQ(h.Text(LatDegBox), "");
    EXPECT_EQ(Stored("CoordConvert", "CoordString"), "<none>");
}

TEST_F(CoordConvertPage, TabWalksTheLayoutTableOrder)
{
    Harness h;
    const int expected[] = {InputBox,     GoButton,         LatDegBox, LonDegBox,       DegBox,
                            LatDegMinBox, LonDegMinBox,     DegMinBox, LatDegMinSecBox, LonDegMinSecBox,
                            DegMinSecBox, UtmBox,           MgrsBox,   PlusCodeBox,     MaidenheadBox,
                            GeohashBox,   ReverseWherigoBox};
    ASSERT_EQ(QApplication::focusWidget(), h.Box(InputBox));
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.page.GetDlgItem(expected[i])) << "step " << i;
    }
}

TEST_F(CoordConvertPage, ResultsAreSelectableButNotEditable)
{
    Harness h;
    h.Type(InputBox, "N 47 12.5 W 122 30.0");
    h.Click(GoButton);
    for (int id : ResultBoxes) {
        QLineEdit* box = h.Box(id);
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
        const QString text = box->text();
        box->setFocus();
        // Selecting the whole text first makes the check strict: in an editable box the typed
        // letters would replace it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), text);
        QTest::keyClicks(box, "xyz");
        EXPECT_EQ(box->text(), text);
    }
}

TEST_F(CoordConvertPage, LayoutFitsAndNoLabelIsClipped)
{
    Harness h;
    QWidget* window = h.page.Widget();
    const DialogBaseUnits units = BaseUnitsOf(window->font());
    EXPECT_EQ(window->size(), MapDialogRect(units, 0, 0, 370, 186).size());
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        labels << label->text();
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(labels, QStringList({"Coordinate String", "Latitude", "Longitude", "Both", "DDD.DDDD",
                                   "DD MM.MMM", "DD MM SS.SS", "UTM", "MGRS", "Plus code", "Maidenhead",
                                   "Geohash", "Reverse\nWherigo"}));
    EXPECT_EQ(h.page.GetDlgItemText(GoButton), "Go");
    const QRect utm = h.page.GetDlgItem(UtmBox)->geometry();
    EXPECT_EQ(utm.left(), h.page.GetDlgItem(LatDegBox)->geometry().left());  // starts under "Latitude"
    EXPECT_GT(utm.width(), h.page.GetDlgItem(LatDegBox)->width());
    // The grid rows stand below the UTM row in its column and size, one under the other, inside
    // the page.
    int above = utm.bottom();
    // QRect::bottom() is the last row inside the rectangle: a box at top 100 with height 20 has
    // bottom 119, so a next box at 120 passes and one at 119 overlaps and fails.
    for (int id : {MgrsBox, PlusCodeBox, MaidenheadBox, GeohashBox, ReverseWherigoBox}) {
        const QRect box = h.page.GetDlgItem(id)->geometry();
        EXPECT_EQ(box.left(), utm.left()) << id;
        EXPECT_EQ(box.size(), utm.size()) << id;
        EXPECT_GT(box.top(), above) << id;
        EXPECT_TRUE(window->rect().contains(box)) << id;
        above = box.bottom();
    }
}

TEST_F(CoordConvertPage, GridRowsFillOnGoClearWithTheOthersAndAreNotStored)
{
    Harness h;
    h.Type(InputBox, "n 47 12.5 w 122 30");
    h.Press(InputBox, Qt::Key_Return);
    ExpectResultsOf(h, "n 47 12.5 w 122 30");  // the ten rows as before, the UTM row included
    EXPECT_EQ(h.Text(MgrsBox), "10T ET 37864 28437");
    EXPECT_EQ(h.Text(PlusCodeBox), "84VV6G52+82J");
    EXPECT_EQ(h.Text(MaidenheadBox), "CN87sf00");
    EXPECT_EQ(h.Text(GeohashBox), "c22us6n0rp");
    EXPECT_EQ(h.Text(ReverseWherigoBox), "352327 409010 001832");  // N 47.20833 W 122.50000

    // An MGRS reference reads as one and comes back in its own form.
    h.Type(InputBox, "31u dq 48251 11932");
    h.Click(GoButton);
    EXPECT_EQ(h.Text(InputBox), "31U DQ 48251 11932");
    EXPECT_EQ(h.Text(DegBox), "48.85819838,2.29449600");
    EXPECT_EQ(h.Text(MgrsBox), "31U DQ 48251 11932");

    // At the north pole the UTM row keeps its band Z; the MGRS row has the UPS reference.
    h.Type(InputBox, "N 90 E 0");
    h.Click(GoButton);
    // Longitude 0 lies in zone (0 + 180) / 6 + 1 = 31; only the zone and band are compared here,
    // not the figures after them.
    EXPECT_EQ(h.Text(UtmBox).substr(0, 3), "31Z");
    EXPECT_EQ(h.Text(MgrsBox), "Z AH 00000 00000");

    // A latitude beyond the pole is no point: refused, every row empty.
    h.Type(InputBox, "95, 10");
    h.Click(GoButton);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Cannot parse coords 95, 10");
    for (int id : ResultBoxes) {
        EXPECT_EQ(h.Text(id), "") << id;
    }

    // A ten-digit Plus code names a cell, not a point. The expected extra digit is the one for the
    // cell's middle: row 2 of five and column 2 of four, counted from 0, give 2 * 4 + 2 = 10, and
    // position 10 in 23456789CFGHJMPQRVWX is G.
    h.Type(InputBox, "8FVC9G8F+6X");
    h.Click(GoButton);
    EXPECT_EQ(h.Text(PlusCodeBox), "8FVC9G8F+6XG");
    h.Type(InputBox, "31N DQ 48251 11932");  // the shape of MGRS, but no such square
    h.Click(GoButton);
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[1].text, "Cannot parse coords 31N DQ 48251 11932: Block DQ not in zone/band 31N");
    for (int id : ResultBoxes) {
        EXPECT_EQ(h.Text(id), "") << id;
    }

    ASSERT_TRUE(AfxGetApp()->FlushProfile(std::chrono::seconds(30)));  // saves land in the background
    QFile file(QString::fromStdString(AfxGetApp()->ProfilePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the file itself rather than using Stored, because the list of keys shows that no
    // result row was saved beside the input text.
    const QJsonObject section = QJsonDocument::fromJson(file.readAll()).object()["CoordConvert"].toObject();
    EXPECT_EQ(section.keys(), QStringList({"CoordString"}));
    EXPECT_EQ(section["CoordString"].toString(), "31N DQ 48251 11932");
}

TEST_F(CoordConvertPage, ReverseWherigoCodesReadAndWrite)
{
    Harness h;
    // The commas disappear from this code when it is normalised, whereas the pair "95, 10" keeps
    // its comma in the message of the grid test.
    h.Type(InputBox, "104181, 924569, 248105");
    h.Press(InputBox, Qt::Key_Return);
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(h.Text(InputBox), "104181 924569 248105");
    EXPECT_EQ(h.Text(DegBox), "46.21101000,25.59849000");
    EXPECT_EQ(h.Text(ReverseWherigoBox), "104181 924569 248105");
    EXPECT_EQ(Stored("CoordConvert", "CoordString"), "104181 924569 248105");

    // Wrong check digits: the message says so, every row is emptied, the code is kept.
    h.Type(InputBox, "580498 850012 847837");
    h.Click(GoButton);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Reverse Wherigo check digits do not match: 580498 850012 847837");
    for (int id : ResultBoxes) {
        EXPECT_EQ(h.Text(id), "") << id;
    }
    EXPECT_EQ(h.Text(InputBox), "580498 850012 847837");
}

TEST_F(CoordConvertPage, UnwritableStoreChangesNothingForTheUser)
{
    // A plain file where the config folder should be: no folder can be created below it, so saving
    // fails even for a user with full rights.
    const QString notAFolder = QString::fromStdString(home_.Path()) + "/file";
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    home_.Use(notAFolder.toUtf8());
    Harness h;
    h.Type(InputBox, "n 47 12.5 w 122 30.0");
    h.Press(InputBox, Qt::Key_Return);
    ExpectResultsOf(h, "n 47 12.5 w 122 30.0");
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(CoordConvertPage, CorruptStoreReadsAsFirstStartAndIsKeptAside)
{
    const QString folder = QString::fromStdString(home_.Path()) + "/tallowmere";
    QDir().mkpath(folder);
    QFile file(folder + "/norvane.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON breaks off inside a string, as after an interrupted write, so parsing it fails.
    file.write("{\"CoordConvert\": {\"CoordString\": \"N 1");
    file.close();
    Harness h;
    EXPECT_EQ(h.Text(InputBox), "");
    EXPECT_EQ(QDir(folder).entryList({"norvane.json.corrupt-*"}).size(), 1);
    h.Type(InputBox, "N 2 E 3");
    h.Click(GoButton);
    EXPECT_EQ(Stored("CoordConvert", "CoordString"), "N 2 E 3");
}

}  // namespace
}  // namespace norvane::coord_convert_dlg_test
