/*
 * Drives the main sheet with simulated keys and clicks, first with two stub pages that count their
 * actions, then through the application's real start-up. The fixture adds both pages, creates the
 * sheet, and shows and activates it before each test, so focus and key events behave as in use.
 * The sheet reports its shown page to the one shared application object, and the tests read it
 * back there. The start-up test instead lets InitInstance run the sheet and inspects it from a
 * timer callback.
 */
#include "shell/main_sheet.h"
#include "shell/norvane_app.h"

#include "norvane_release.h"
#include "pages/page_protocol.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace norvane {
namespace {

// The cast is unchecked: it relies on this test program's main having created a CNorvaneApp, and
// on no other application object being constructed since.
CNorvaneApp& App()
{
    return *static_cast<CNorvaneApp*>(AfxGetApp());
}

// Both stub pages use these same ids, so a control is looked up through its page and not through
// the sheet.
const ControlSpec StubControls[] = {
    {1001, ControlKind::Edit, nullptr, 7, 7, 100, 12},
    {1002, ControlKind::DefaultButton, "Go", 110, 6, 40, 14},
};
const DialogTemplate StubOne = MakeDialogTemplate("One", 200, 60, StubControls);
const DialogTemplate StubTwo = MakeDialogTemplate("Two", 200, 60, StubControls);

// A page of the program's kind that counts its OK actions and Go clicks.
class StubPage : public CNorvanePage {
public:
    explicit StubPage(const DialogTemplate& dialog) : CNorvanePage(dialog)
    {
        // Counts apart from OnOK, so a test can tell a press of Go from the page's OK action.
        HandleClicked(1002, [this] { ++goClicks; });
    }
    void OnOK() override { ++okActions; }
    int okActions = 0;
    int goClicks = 0;
};

class MainSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object outlives each test, so a handle left by an earlier one is
        // cleared; what the tests read afterwards was set by this sheet.
        App().SetActivePageHandle(nullptr);
        sheet_.AddPage(&one_);
        sheet_.AddPage(&two_);
        sheet_.Create();
        sheet_.Widget()->show();
        // A widget has keyboard focus only in an active window, so the hasFocus() check and the
        // focus tests depend on this wait.
        QApplication::setActiveWindow(sheet_.Widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_.Widget()));
    }
    QWidget* Edit(const StubPage& page) { return page.GetDlgItem(1001); }

    // The pages come before the sheet because members are destroyed in reverse order: the sheet
    // holds their addresses and must go first.
    StubPage one_{StubOne};
    StubPage two_{StubTwo};
    CMainSheet sheet_{std::string("Norvane ") + NorvaneVersion};
};

TEST_F(MainSheetTest, ExitIsTheOnlyButtonAtTheRowsRightEnd)
{
    auto* cancel = static_cast<QPushButton*>(sheet_.GetDlgItem(IDCANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(sheet_.GetDlgItem(IDOK), nullptr);  // Enter runs the OK action without it
    EXPECT_EQ(sheet_.GetDlgItem(IDHELP), nullptr);
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_EQ(cancel->text(), "Exit");
    // Right end of the button row: flush with the page frame's right edge.
    const QWidget* frame = sheet_.Widget()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(cancel->geometry().right(), frame->geometry().right());

    // Counts only buttons whose parent is the window itself. The search is recursive and also
    // finds each page's Go button, which sits deeper in the tree.
    QStringList buttons;
    for (QPushButton* button : sheet_.Widget()->findChildren<QPushButton*>()) {
        if (button->parentWidget() == sheet_.Widget()) {
            buttons << button->text();
        }
    }
    EXPECT_EQ(buttons, QStringList{"Exit"});
}

TEST_F(MainSheetTest, WindowCarriesTheCaptionAndOurIcon)
{
    EXPECT_EQ(sheet_.Widget()->windowTitle(), QString("Norvane ") + NorvaneVersion);
    const QIcon icon = sheet_.Widget()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
}

// Showing the sheet is enough to make page 0 active; after that each SetActivePage must move the
// handle, back to an earlier page too.
TEST_F(MainSheetTest, TheShownPageIsTheActivePage)
{
    EXPECT_EQ(App().GetActivePageHandle(), one_.Widget());
    ASSERT_TRUE(sheet_.SetActivePage(1));
    EXPECT_EQ(App().GetActivePageHandle(), two_.Widget());
    ASSERT_TRUE(sheet_.SetActivePage(0));
    EXPECT_EQ(App().GetActivePageHandle(), one_.Widget());
}

TEST_F(MainSheetTest, EnterRunsOnlyTheActivePagesOkAndNeverCloses)
{
    QTest::keyClick(Edit(one_), Qt::Key_Return);
    EXPECT_EQ(one_.okActions, 1);
    EXPECT_EQ(two_.okActions, 0);

    ASSERT_TRUE(sheet_.SetActivePage(1));
    // Return and the keypad's Enter are different key codes in Qt, so both are tried; one action
    // each brings page two to 2.
    QTest::keyClick(Edit(two_), Qt::Key_Return);
    QTest::keyClick(Edit(two_), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(one_.okActions, 1);  // has a window, gets the apply request, computes nothing
    EXPECT_EQ(two_.okActions, 2);
    EXPECT_TRUE(sheet_.Widget()->isVisible());
    EXPECT_EQ(sheet_.GetActiveIndex(), 1);
}

TEST_F(MainSheetTest, EnterOnGoPressesGo)
{
    // A focused push button takes Enter itself: Go is clicked once, and the page's OK action must
    // not run as well, so okActions stays 0.
    QWidget* go = one_.GetDlgItem(1002);
    go->setFocus();
    QTest::keyClick(go, Qt::Key_Return);
    EXPECT_EQ(one_.goClicks, 1);
    EXPECT_EQ(one_.okActions, 0);
    EXPECT_TRUE(sheet_.Widget()->isVisible());
}

// Enter means Go wherever the focus is, on the Exit button too; Space on Exit and Esc close.
TEST_F(MainSheetTest, EnterOnExitRunsTheActivePagesOkAndSpaceOnExitCloses)
{
    auto* exit = static_cast<QPushButton*>(sheet_.GetDlgItem(IDCANCEL));
    exit->setFocus();
    ASSERT_TRUE(exit->hasFocus());
    QTest::keyClick(exit, Qt::Key_Return);
    QTest::keyClick(exit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(one_.okActions, 2);
    EXPECT_TRUE(sheet_.Widget()->isVisible());

    // Space presses the focused button, so the dialog ends with the result of a cancel.
    QTest::keyClick(exit, Qt::Key_Space);
    EXPECT_FALSE(sheet_.Widget()->isVisible());
    EXPECT_EQ(sheet_.Widget()->result(), QDialog::Rejected);

    // Closing only hides the window, so the same sheet can be shown again to try the next way out.
    sheet_.Widget()->show();
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Escape);
    EXPECT_FALSE(sheet_.Widget()->isVisible());
    EXPECT_EQ(one_.okActions, 2);
}

TEST_F(MainSheetTest, ExitEscAndCloseBoxClose)
{
    QTest::mouseClick(static_cast<QPushButton*>(sheet_.GetDlgItem(IDCANCEL)), Qt::LeftButton);
    EXPECT_FALSE(sheet_.Widget()->isVisible());
    sheet_.Widget()->show();
    QTest::keyClick(Edit(one_), Qt::Key_Escape);
    EXPECT_FALSE(sheet_.Widget()->isVisible());
    sheet_.Widget()->show();
    sheet_.Widget()->close();
    EXPECT_FALSE(sheet_.Widget()->isVisible());
    EXPECT_EQ(one_.okActions, 0);
}

// Runs `inspect` on the sheet once start-up shows it, then closes it with `close`.
void WhenShown(std::function<void(CPropertySheet&)> inspect)
{
    // Queued before InitInstance is called, since that call does not return until the sheet
    // closes; the timer fires inside the sheet's own event loop. The callback is captured by value
    // because WhenShown has returned by then.
    QTimer::singleShot(0, [inspect] {
        auto* sheet = static_cast<CNorvaneApp*>(AfxGetApp())->m_pMainWnd;
        ASSERT_NE(sheet, nullptr);
        inspect(*sheet);
    });
}

TEST(CNorvaneApp, StartUpShowsTheSheetAndEndsWhenItCloses)
{
    // The settings folder is redirected before InitInstance, so the profile path checked at the
    // end lies in this temporary folder.
    QTemporaryDir config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    bool inspected = false;
    // Capturing locals by reference works because the callback runs during InitInstance, while
    // this test's frame still exists.
    WhenShown([&](CPropertySheet& sheet) {
        QDialog* window = sheet.Widget();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->windowTitle(), QString("Norvane ") + NorvaneVersion);
        // The name desktops match the window to the installed desktop file and icon by.
        EXPECT_EQ(QGuiApplication::desktopFileName(), NorvaneAppId);
        auto* tabs = window->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(0), "Coord Conversion");
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(static_cast<CNorvaneApp*>(AfxGetApp())->GetActivePageHandle(), sheet.GetPage(0)->Widget());
        // Enter keeps it open; F1 does nothing; Esc closes it.
        QTest::keyClick(sheet.GetPage(0)->GetDlgItem(1001), Qt::Key_Return);
        QTest::keyClick(sheet.GetPage(0)->GetDlgItem(1001), Qt::Key_F1);
        EXPECT_TRUE(window->isVisible());
        // Set after the checks, because a failed ASSERT returns from the callback early and leaves
        // it false. The Escape that follows closes the sheet and lets InitInstance return.
        inspected = true;
        QTest::keyClick(sheet.GetPage(0)->GetDlgItem(1001), Qt::Key_Escape);
    });
    // False means there is no main loop left to run: the sheet's modal loop was the whole session,
    // and m_pMainWnd is null again afterwards.
    EXPECT_FALSE(App().InitInstance());
    EXPECT_TRUE(inspected);
    EXPECT_EQ(App().m_pMainWnd, nullptr);
    EXPECT_EQ(App().ProfilePath(), config.path().toStdString() + "/tallowmere/norvane.json");
    // Nothing is written at start or at exit.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(App().ProfilePath())));
    qputenv("XDG_CONFIG_HOME", previous);
}

}  // namespace
}  // namespace norvane
