// The six pages in the program's sheet, driven through their real widgets: what a screen reader
// announces for each box, how lists open, how result boxes look, what a paste into a limited box
// keeps, how a message quoting a pasted page of text fits the screen, and the tab strip's arrows.

#include "page_harness.h"
#include "pages/checksum_dlg.h"
#include "pages/coord_convert_dlg.h"
#include "pages/datum_dlg.h"
#include "pages/distance_dlg.h"
#include "pages/number_dlg.h"
#include "pages/projection_dlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QComboBox>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace norvane::testing {
namespace {

// The program's sheet with its six pages, every page's window created, page 0 shown.
class ProgramSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (CPropertyPage* page : pages_) {
            sheet_.AddPage(page);
        }
        sheet_.Create();
        sheet_.Widget()->show();
        QApplication::setActiveWindow(sheet_.Widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_.Widget()));
        for (int i = sheet_.GetPageCount() - 1; i >= 0; --i) {
            ASSERT_TRUE(sheet_.SetActivePage(i));
        }
    }

    ScopedConfigHome home_;
    CCoordConvertDlg convert_;
    CDistanceDlg distance_;
    CProjectionDlg projection_;
    CDatumDialog datum_;
    CNumberDlg number_;
    CChecksumDlg checksum_;
    CPropertyPage* pages_[6] = {&convert_, &distance_, &projection_, &datum_, &number_, &checksum_};
    CMainSheet sheet_{"Norvane 1.2.2"};
};

// What a screen reader on Linux announces as a box's label: an edit box's accessible name; for a
// list, whose name Qt makes its current item there, the label related to it as its buddy, else
// its description.
QString AnnouncedLabel(QWidget* control)
{
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(control);
    if (qobject_cast<QComboBox*>(control) == nullptr) {
        return box->text(QAccessible::Name);
    }
    const auto labels = box->relations(QAccessible::Label);
    return labels.isEmpty() ? box->text(QAccessible::Description)
                            : labels.first().first->text(QAccessible::Name);
}

TEST_F(ProgramSheet, EveryBoxAndListIsAnnouncedByItsLabel)
{
    const struct {
        int page;
        int id;
        const char* name;
    } expected[] = {
        {0, 1001, "Coordinate String"},
        {0, 1003, "DDD.DDDD, Latitude"},
        {0, 1004, "DDD.DDDD, Longitude"},
        {0, 1009, "DDD.DDDD, Both"},
        {0, 1005, "DD MM.MMM, Latitude"},
        {0, 1010, "DD MM.MMM, Both"},
        {0, 1008, "DD MM SS.SS, Longitude"},
        {0, 1012, "UTM"},
        {1, 1004, "Point 1"},
        {1, 1005, "Point 2"},
        {1, 1007, "Distance"},
        {1, 1008, "Forward Azimuth"},
        {1, 1009, "Reverse Azimuth"},
        {1, 1012, "Distance Units"},
        {2, 1015, "Point"},
        {2, 1017, "Distance"},
        {2, 1018, "Bearing"},
        {2, 1012, "Distance Units"},
        {2, 1019, "Result"},
        {2, 1032, "Output Format"},
        {3, 1029, "Coords"},
        {3, 1031, "Datums"},
        {3, 1028, "Coords"},
        {3, 1032, "Datums"},
        {4, 1024, "Input (Waypoint/Number)"},
        {4, 1023, "Waypoint"},
        {4, 1022, "Number"},
        {5, 1001, "Coordinate String"},
        {5, 1023, "Checksum, Entire String"},
        {5, 1027, "Digital Root, Latitude Only"},
        {5, 1025, "Checksum, Longitude Only"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::to_string(e.page) + "/" + std::to_string(e.id));
        QWidget* control = pages_[e.page]->GetDlgItem(e.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(AnnouncedLabel(control), QString::fromUtf8(e.name));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->role(),
                  qobject_cast<QComboBox*>(control) ? QAccessible::ComboBox : QAccessible::EditableText);
    }
    // None is left without a label.
    for (CPropertyPage* page : pages_) {
        SCOPED_TRACE(page->Template().caption);
        for (QWidget* control : page->Widget()->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(control) != nullptr ||
                qobject_cast<QComboBox*>(control) != nullptr) {
                EXPECT_FALSE(AnnouncedLabel(control).isEmpty()) << control->metaObject()->className();
            }
        }
    }
}

TEST_F(ProgramSheet, ResultBoxesLookReadOnly)
{
    const QPalette app = QApplication::palette(sheet_.Widget());
    for (CPropertyPage* page : pages_) {
        int readOnly = 0;
        for (QLineEdit* box : page->Widget()->findChildren<QLineEdit*>()) {
            const QPalette::ColorGroup expected = box->isReadOnly() ? QPalette::Disabled : QPalette::Active;
            EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Base),
                      app.color(expected, QPalette::Base))
                << page->Template().caption;
            readOnly += box->isReadOnly() ? 1 : 0;
        }
        EXPECT_GT(readOnly, 0) << page->Template().caption;  // every page shows results
    }
}

// Each list opens below its box as tall as its table row (box and list together); the datum
// lists show about ten of their 124 names.
TEST_F(ProgramSheet, ListsOpenToTheHeightOfTheirTableRow)
{
    const struct {
        int page;
        int id;
        int rowHeight;  // dialog units
        int minimumRows;
    } lists[] = {
        {1, 1012, 90, 3}, {2, 1012, 94, 3}, {2, 1032, 67, 2}, {3, 1031, 109, 8}, {3, 1032, 85, 6},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(std::to_string(l.page) + "/" + std::to_string(l.id));
        ASSERT_TRUE(sheet_.SetActivePage(l.page));
        auto* list = qobject_cast<QComboBox*>(pages_[l.page]->GetDlgItem(l.id));
        ASSERT_NE(list, nullptr);
        const int row =
            MapDialogRect(BaseUnitsOf(pages_[l.page]->Widget()->font()), 0, 0, 0, l.rowHeight).height();
        list->showPopup();
        QWidget* popup = list->view()->window();
        ASSERT_TRUE(popup->isVisible());
        EXPECT_LE(popup->height(), row - list->height() + 2);
        const int rowsShown = popup->height() / list->view()->sizeHintForRow(0);
        EXPECT_GE(rowsShown, std::min(l.minimumRows, list->count()));
        EXPECT_NEAR(popup->geometry().top(), list->mapToGlobal(QPoint(0, list->height())).y(), 4);
        list->hidePopup();
    }
}

// The Datum page's Coords box holds 128 characters: a longer paste leaves its first 128.
TEST_F(ProgramSheet, APasteIntoTheDatumBoxKeepsWhatFits)
{
    ASSERT_TRUE(sheet_.SetActivePage(3));
    std::string pasted;
    while (pasted.size() < 221) {
        pasted += "N 47 12.5 W 122 30.0 ";
    }
    pasted.resize(221);
    auto* box = qobject_cast<QLineEdit*>(datum_.GetDlgItem(1029));
    box->setFocus();
    box->clear();
    QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text().toStdString(), pasted.substr(0, 128));
}

// A pasted cache description that the page cannot read: the message quotes it, and the real box
// shows that message shortened in the middle, within two thirds of the screen, OK on screen.
TEST_F(ProgramSheet, AMessageQuotingAPastedPageFitsTheScreen)
{
    ASSERT_TRUE(sheet_.SetActivePage(0));
    std::string description;
    while (description.size() < 4000) {
        description += "The cache is hidden near the old oak, look for the stones. ";
    }
    auto* box = qobject_cast<QLineEdit*>(convert_.GetDlgItem(1001));
    box->setFocus();
    box->setText(QString::fromStdString(description));
    QString shown;
    QRect frame, ok, screen;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* message = qobject_cast<QMessageBox*>(w); message != nullptr && message->isVisible()) {
                QAbstractButton* button = message->button(QMessageBox::Ok);
                shown = message->text();
                frame = message->frameGeometry();
                ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
                screen = message->screen()->availableGeometry();
                button->click();
            }
        }
    });
    QTest::keyClick(box, Qt::Key_Return);
    const QString full = QStringLiteral("Cannot parse coords ") + box->text();  // the normalised text
    const qsizetype gap = shown.indexOf(QChar(0x2026));
    ASSERT_GT(gap, 20) << shown.toStdString();
    EXPECT_TRUE(full.startsWith(shown.left(gap)));
    EXPECT_TRUE(full.endsWith(shown.mid(gap + 1)));
    EXPECT_LE(frame.height(), screen.height() * 2 / 3 + 2);
    EXPECT_LE(frame.width(), screen.width() * 2 / 3 + 2);
    EXPECT_TRUE(screen.contains(ok));
}

TEST_F(ProgramSheet, ArrowKeysOnTheTabStripWalkThroughThePages)
{
    ASSERT_TRUE(sheet_.SetActivePage(0));
    auto* tabs = sheet_.Widget()->findChild<QTabBar*>();
    tabs->setFocus(Qt::TabFocusReason);
    for (int expected : {1, 2, 3, 4, 5, 5}) {
        QTest::keyClick(tabs, Qt::Key_Right);
        EXPECT_EQ(sheet_.GetActiveIndex(), expected);
        EXPECT_TRUE(tabs->hasFocus());
    }
    QTest::keyClick(tabs, Qt::Key_Left);
    EXPECT_EQ(sheet_.GetActiveIndex(), 4);
    EXPECT_EQ(tabs->currentIndex(), 4);
}

}  // namespace
}  // namespace norvane::testing
