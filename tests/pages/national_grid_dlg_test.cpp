// The National Grid page through its real controls: list, radio buttons, Enter, settings.
#include "pages/national_grid_dlg.h"

#include "calc/national_calc.h"
#include "page_harness.h"

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>

namespace norvane::national_grid_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;

using namespace national_grid_controls;

using Harness = SheetHarness<CNationalGridDlg>;

QComboBox* SystemCombo(const Harness& h)
{
    return qobject_cast<QComboBox*>(h.page.GetDlgItem(SystemList));
}

// Picks a system with the arrow keys on the closed list, as a user does: each step recomputes.
void PickSystem(const Harness& h, const char* name)
{
    std::size_t index = 0;
    ASSERT_TRUE(FindNationalSystemIndex(name, index));
    QComboBox* list = SystemCombo(h);
    list->setFocus();
    for (int guard = 0; guard < 40 && list->currentIndex() != static_cast<int>(index); ++guard) {
        QTest::keyClick(list, list->currentIndex() < static_cast<int>(index) ? Qt::Key_Down : Qt::Key_Up);
    }
    ASSERT_EQ(list->currentIndex(), static_cast<int>(index));
}

// Go answers from the page's own thread: waits for the answer to be shown.
void WaitForAnswer(const Harness& h)
{
    ASSERT_TRUE(QTest::qWaitFor([&h] { return !h.page.Computing(); }, 60000)) << "no answer";
}

class NationalGridPage : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;
};

TEST_F(NationalGridPage, BothDirectionsThroughTheControls)
{
    Harness h;
    EXPECT_EQ(SystemCombo(h)->count(), static_cast<int>(NationalSystemCount()));
    EXPECT_EQ(SystemCombo(h)->itemText(0).toStdString(), "British National Grid");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(h.page.GetDlgItem(ToGridRadio))->isChecked());

    // OS test point TP09 (ETRS89 51.48936564950 -0.11992557180 is 530624.974 178388.464).
    h.Type(CoordBox, "51.48936564950, -0.11992557180");
    h.Press(CoordBox, Qt::Key_Return);
    WaitForAnswer(h);
    EXPECT_EQ(h.Text(GridBox), "TQ 30625 78388");
    EXPECT_EQ(h.Text(DegMinBox), "N 51 29.362, W 0 07.196");
    EXPECT_EQ(h.Text(DegBox), "51.48936565,-0.11992557");
    EXPECT_EQ(h.Text(OperationBox),
              "Inverse of OSGB36 to ETRS89 (2) + British National Grid (uk_os_OSTN15_NTv2_OSGBtoETRS.tif), "
              "about 0.03 m");
    EXPECT_EQ(h.Text(StatusLine), "");

    // A change of list recomputes: the same point in Dutch RD lies outside its area.
    PickSystem(h, "rd");
    WaitForAnswer(h);
    EXPECT_EQ(h.Text(GridBox), "");
    EXPECT_EQ(h.Text(StatusLine), "N 51 29.362 W 0 07.196 lies outside the area of Dutch RD");

    // A change of direction recomputes: the grid text read in RD.
    h.Type(CoordBox, "x=155000 y=463000");
    h.Click(FromGridRadio);
    WaitForAnswer(h);
    EXPECT_EQ(h.Text(GridBox), "155000 463000");
    EXPECT_EQ(h.Text(DegMinBox).substr(0, 10), "N 52 09.31");  // Amersfoort, RD's origin
    EXPECT_NE(h.Text(OperationBox).find("Amersfoort to ETRS89 (9)"), std::string::npos);

    // An unreadable grid text: the status line says what was expected; no message box.
    h.Type(CoordBox, "600000 200000");
    h.Click(GoButton);
    WaitForAnswer(h);
    EXPECT_EQ(h.Text(StatusLine), "Dutch RD eastings lie between -50,000 and 340,000");
    EXPECT_EQ(h.Text(DegBox), "");
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(NationalGridPage, SettingsSurviveARestart)
{
    {
        Harness h;
        PickSystem(h, "lv95");
        h.Click(FromGridRadio);
        h.Type(CoordBox, "2'600'000 / 1'200'000");
        h.Click(GoButton);
        WaitForAnswer(h);
        EXPECT_EQ(Stored("NationalGrid", "Text"), "2'600'000 / 1'200'000");
    }
    Harness h;
    EXPECT_EQ(h.Text(CoordBox), "2'600'000 / 1'200'000");
    std::size_t lv95 = 0;
    FindNationalSystemIndex("lv95", lv95);
    EXPECT_EQ(SystemCombo(h)->currentIndex(), static_cast<int>(lv95));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(h.page.GetDlgItem(FromGridRadio))->isChecked());
    h.Click(GoButton);
    WaitForAnswer(h);
    EXPECT_EQ(h.Text(GridBox), "2600000 1200000");
    EXPECT_EQ(h.Text(DegMinBox).substr(0, 8), "N 46 57.");
}

TEST_F(NationalGridPage, EmptyAndStaleSettings)
{
    AfxGetApp()->WriteProfileInt("NationalGrid", "System", 99);
    AfxGetApp()->WriteProfileInt("NationalGrid", "Direction", -3);
    Harness h;
    EXPECT_EQ(SystemCombo(h)->currentIndex(), 0);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(h.page.GetDlgItem(ToGridRadio))->isChecked());
    h.Click(GoButton);
    WaitForAnswer(h);
    EXPECT_EQ(h.Text(StatusLine), "Missing: Coordinate");
}

// Go returns before PROJ has answered; of several quick Gos only the last one's answer shows, and a
// page closed with an answer on its way goes cleanly (the sanitizers watch).
TEST_F(NationalGridPage, AnswersArriveFromItsOwnThread)
{
    {
        Harness h;
        PickSystem(h, "lambert93");
        WaitForAnswer(h);
        h.Type(CoordBox, "48.8566, 2.3522");
        h.Click(GoButton);
        h.page.SetDlgItemText(CoordBox, "45.76, 4.84");  // no events between the two Gos
        h.Click(GoButton);
        EXPECT_TRUE(h.page.Computing());
        WaitForAnswer(h);
        EXPECT_EQ(h.Text(GridBox), "843011 6519488");  // Lyon, not Paris (652469 6862035)
        EXPECT_EQ(h.Text(DegBox), "45.76000000,4.84000000");
        EXPECT_EQ(Stored("NationalGrid", "Text"), "45.76, 4.84");

        // Typed over while the answer was coming: the new text stays in the box.
        PickSystem(h, "lv03");
        h.Type(CoordBox, "still typing");
        WaitForAnswer(h);
        EXPECT_EQ(h.Text(CoordBox), "still typing");
        EXPECT_NE(h.Text(StatusLine), "");
    }
    Harness h;
    PickSystem(h, "gk4");
    h.Type(CoordBox, "50, 12");
    h.Click(GoButton);
}

}  // namespace
}  // namespace norvane::national_grid_dlg_test
