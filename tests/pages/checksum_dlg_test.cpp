/*
 * Drives the checksum page the way a user does: text is typed into its input box, Go or Enter
 * starts the calculation, and the six result boxes are read back as one array to compare with a
 * table of expected texts. The page and the test share stored state, the text under section
 * "Checksum", key "CoordString", which the tests read to prove what was saved and which a new
 * sheet loads at its start. The last test leaves the harness and runs the application object
 * itself, collecting the tab captions from a timer callback while the sheet is open.
 */
#include "pages/checksum_dlg.h"

#include "page_harness.h"
#include "pages/coord_convert_dlg.h"
#include "pages/datum_dlg.h"
#include "pages/number_dlg.h"
#include "shell/norvane_app.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace norvane::checksum_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;

using namespace checksum_controls;

// Checksum row (entire, latitude, longitude), then Digital Root row.
constexpr std::array<int, 6> ResultBoxes = {EntireSumBox,  LatitudeSumBox,  LongitudeSumBox,
                                            EntireRootBox, LatitudeRootBox, LongitudeRootBox};

using Harness = SheetHarness<CChecksumDlg>;

// Reads the boxes in the order of ResultBoxes, so index 0 to 2 are the sums and 3 to 5 the roots.
// Row::shown has to keep the same order, since the two arrays are compared whole.
std::array<std::string, 6> Results(const Harness& h)
{
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < ResultBoxes.size(); ++i) {
        texts[i] = h.Text(ResultBoxes[i]);
    }
    return texts;
}

// One typed text and the six texts it must produce. For the first row the latitude digits give
// 4+7+3+6+5 = 25 and the longitude digits 1+2+2+2+0+5 = 12, together 37; the roots repeat the
// digit sum down to one digit: 37 to 10 to 1, 25 to 7, 12 to 3.
struct Row {
    const char* typed;
    std::array<std::string, 6> shown;
};

// The sums and roots have their table in the page calculation's tests; these rows prove the
// wiring through the box: degree signs typed, a split without blanks, a rejected text.
// clang-format off
const Row Rows[] = {
    {"N 47 36.5 W 122 20.5", {"37", "25", "12", "1", "7", "3"}},
    {"N 47° 36.5' W 122° 20.5'", {"37", "25", "12", "1", "7", "3"}},
    {"N47E8", {"19", "11", "8", "1", "2", "8"}},     // the 7 before the E belongs to the latitude
    {"hello", {"0", "0", "0", "0", "0", "0"}},       // rejected: no message
    {"N 47° 22,500 E 008° 32,700", {"40", "20", "20", "4", "2", "2"}},  // halves where the finder cut them
};
// clang-format on

class ChecksumPage : public ::testing::Test {
protected:
    // Each test gets a new fixture, so a text stored by one test is not there when the next one
    // starts.
    ScopedConfigHome home_;
    MessageRecorder messages_;
};

TEST_F(ChecksumPage, RowsThroughTheBoxShowTheTextAsTypedAndSaveIt)
{
    Harness h;
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.typed);
        // A new page already shows zeros, so without a non-zero result first the rejected "hello"
        // row would pass even if Go did nothing. The digits 9 and 9 give the 18 checked below.
        h.Type(InputBox, "N 9 E 9");  // earlier results that must be replaced
        h.Click(GoButton);
        ASSERT_EQ(h.Text(EntireSumBox), "18");

        h.Type(InputBox, row.typed);
        h.Click(GoButton);
        EXPECT_EQ(Results(h), row.shown);
        EXPECT_EQ(h.Text(InputBox), row.typed);
        // The text is stored as typed, even for the rejected row.
        EXPECT_EQ(Stored("Checksum", "CoordString"), row.typed);
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ChecksumPage, EnterInTheBoxAndOnGoEqualsGo)
{
    // Covers degree signs, the split without blanks and the rejected text, each once with Enter in
    // the box and once with Enter on the button.
    for (const Row& row : {Rows[1], Rows[2], Rows[3]}) {
        SCOPED_TRACE(row.typed);
        {
            Harness h;
            h.Type(InputBox, row.typed);
            h.Press(InputBox, Qt::Key_Return);
            EXPECT_EQ(Results(h), row.shown);
            EXPECT_EQ(h.Text(InputBox), row.typed);
            // Enter must calculate and leave the sheet open, not close it as a dialog's default
            // key might.
            EXPECT_TRUE(h.sheet.Widget()->isVisible());
        }
        // The first half may already have stored this same text; blanking it makes the check after
        // the second half prove that Enter on Go saves too.
        AfxGetApp()->WriteProfileString("Checksum", "CoordString", "");
        {
            Harness h;
            h.Type(InputBox, row.typed);
            h.page.GetDlgItem(GoButton)->setFocus();
            h.Press(GoButton, Qt::Key_Return);
            EXPECT_EQ(Results(h), row.shown);
            EXPECT_EQ(Stored("Checksum", "CoordString"), row.typed);
        }
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ChecksumPage, EmptyTextKeepsEarlierResultsAndSavesNothing)
{
    Harness h;
    h.Type(InputBox, Rows[0].typed);
    h.Click(GoButton);
    // With the box empty, both Go and Enter must leave the results and the stored text of the
    // first row alone, so the box and the results no longer belong together here.
    h.Box(InputBox)->clear();
    h.Click(GoButton);
    h.Press(InputBox, Qt::Key_Return);
    EXPECT_EQ(Results(h), Rows[0].shown);
    EXPECT_EQ(Stored("Checksum", "CoordString"), Rows[0].typed);
    // Away and back: still the same results.
    ASSERT_TRUE(h.sheet.SetActivePage(1));
    ASSERT_TRUE(h.sheet.SetActivePage(0));
    EXPECT_EQ(Results(h), Rows[0].shown);
}

TEST_F(ChecksumPage, NextStartShowsTheTypedTextAndZeros)
{
    {
        // The inner scope destroys the first sheet before the second is built, which stands for a
        // restart: what the second one shows can come from storage alone.
        Harness h;
        EXPECT_EQ(h.Text(InputBox), "");
        EXPECT_EQ(Results(h), (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
        h.Type(InputBox, "N 47° 36.5' W 122° 20.5'");
        h.Click(GoButton);
    }
    // The same key name in another page's section, to show that the checksum page reads its own
    // section.
    AfxGetApp()->WriteProfileString("Datum", "CoordString", "other");
    Harness h;
    EXPECT_EQ(h.Text(InputBox), "N 47° 36.5' W 122° 20.5'");
    // The restored text would sum to 37, so zeros show that loading it does not start a
    // calculation.
    EXPECT_EQ(Results(h), (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
}

TEST_F(ChecksumPage, LayoutHasCentredReadOnlyResultsInItsGrid)
{
    Harness h;
    QWidget* window = h.page.Widget();
    // The page size is given in dialog units, which scale with the font, so the expected pixels
    // are worked out from the window's own font.
    EXPECT_EQ(window->size(), MapDialogRect(BaseUnitsOf(window->font()), 0, 0, 292, 110).size());
    EXPECT_STREQ(h.page.Template().caption, "Checksums");
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        labels << label->text();
        // A label narrower than its size hint would cut off its caption; the next check catches
        // one that runs outside the page.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(labels, QStringList({"Coordinate String", "Entire String", "Latitude Only", "Longitude Only",
                                   "Checksum", "Digital Root"}));
    for (int id : ResultBoxes) {
        EXPECT_TRUE(h.Box(id)->isReadOnly()) << id;
        // The mask drops the vertical flags, so the comparison is about horizontal centring alone.
        EXPECT_EQ(h.Box(id)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << id;
    }
    EXPECT_TRUE(qobject_cast<QPushButton*>(h.page.GetDlgItem(GoButton))->isDefault());
    // Rows and columns: the three sums share a row above the three roots, column by column.
    for (int column = 0; column < 3; ++column) {
        const QRect top = h.page.GetDlgItem(ResultBoxes[column])->geometry();
        // Adding 3 goes from a sum to the root of the same part, for example from index 1, the
        // latitude sum, to index 4, the latitude root.
        const QRect bottom = h.page.GetDlgItem(ResultBoxes[column + 3])->geometry();
        EXPECT_EQ(top.left(), bottom.left());
        EXPECT_LT(top.top(), bottom.top());
    }
}

// Start-up through the program's own application object: six tabs in their order. With
// NORVANE_SCREENSHOT_DIR set (run under a real display), each page is saved as tab-<n>.png.
TEST(AllPages, StartUpShowsTheTabsInOrder)
{
    ScopedConfigHome home;
    MessageRecorder messages;
    const QString shots = qEnvironmentVariable("NORVANE_SCREENSHOT_DIR");
    QStringList captions;
    // Queued before InitInstance is called, because that call holds control while the sheet is
    // open; the callback then runs from the sheet's event loop.
    QTimer::singleShot(0, [&] {
        CPropertySheet* sheet = AfxGetApp()->m_pMainWnd;
        ASSERT_NE(sheet, nullptr);
        auto* tabs = sheet->Widget()->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            captions << tabs->tabText(i);
            if (!shots.isEmpty()) {
                ASSERT_TRUE(sheet->SetActivePage(i));
                // A typical input on the one-box pages (box number, text), so that results show too.
                // clang-format off
                const std::pair<int, const char*> samples[] = {
                    {coord_convert_controls::InputBox, "n 47 36.5 w 122 20.5"}, {0, nullptr}, {0, nullptr},
                    {datum_controls::CoordBox, "n 47 36.5 w 122 20.5"}, {number_controls::InputBox, "gc1a2b"},
                    {checksum_controls::InputBox, "N 47° 36.5' W 122° 20.5'"}};
                // clang-format on
                if (i < 6 && samples[i].second != nullptr) {
                    // The samples are indexed by tab position and there are six, while ten tabs
                    // are expected; the bound on i keeps the later tabs from reading past the
                    // array, and they are saved without input.
                    QWidget* box = sheet->GetPage(i)->GetDlgItem(samples[i].first);
                    ASSERT_NE(box, nullptr);
                    QTest::keyClicks(box, QString::fromUtf8(samples[i].second));
                    QTest::keyClick(box, Qt::Key_Return);
                }
                // Lets the event loop run so that the page is laid out and painted before it is
                // grabbed.
                QTest::qWait(200);
                sheet->Widget()->grab().save(QDir(shots).filePath(QString("tab-%1.png").arg(i)));
            }
        }
        // Closes the sheet, which lets InitInstance return to the test.
        sheet->EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(static_cast<CNorvaneApp*>(AfxGetApp())->InitInstance());
    // The callback fills this list by reference, so the comparison also fails if the callback
    // never ran.
    EXPECT_EQ(captions, QStringList({"Coord Conversion", "Distance", "Projection", "Datum Conversion",
                                     "GC Waypoint Number", "Checksums", "Formula", "Geometry",
                                     "National Grid", "Find"}));
}

}  // namespace
}  // namespace norvane::checksum_dlg_test
