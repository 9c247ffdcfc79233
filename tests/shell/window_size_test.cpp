// The program's window on the screens it must fit, run by CTest at several screen sizes and scale
// factors: whole on the screen with Exit and every tab reachable, no wider than 900 px with ten
// tabs, and on a laptop screen at scale 1 the pages shown whole as they are laid out.

#include "shell/main_sheet.h"

#include "norvane_release.h"
#include "pages/checksum_dlg.h"
#include "pages/coord_convert_dlg.h"
#include "pages/datum_dlg.h"
#include "pages/distance_dlg.h"
#include "pages/formula_dlg.h"
#include "pages/geometry_dlg.h"
#include "pages/number_dlg.h"
#include "pages/page_protocol.h"
#include "pages/projection_dlg.h"
#include "tests/support/widget_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace norvane {
namespace {

const ControlSpec StandInControls[] = {
    {1001, ControlKind::Edit, nullptr, 7, 7, 100, 12},
};
// Pages still to come, as wide and tall as the largest of today's.
const DialogTemplate NationalGridStandIn = MakeDialogTemplate("National Grid", 370, 172, StandInControls);
const DialogTemplate FindStandIn = MakeDialogTemplate("Find", 370, 172, StandInControls);

// The program's sheet with its pages in tab order (and, with `standIns`, the two to come), shown.
class ProgramWindow {
public:
    explicit ProgramWindow(bool standIns)
    {
        pages_.push_back(std::make_unique<CCoordConvertDlg>());
        pages_.push_back(std::make_unique<CDistanceDlg>());
        pages_.push_back(std::make_unique<CProjectionDlg>());
        pages_.push_back(std::make_unique<CDatumDialog>());
        pages_.push_back(std::make_unique<CNumberDlg>());
        pages_.push_back(std::make_unique<CChecksumDlg>());
        pages_.push_back(std::make_unique<CFormulaDlg>());
        pages_.push_back(std::make_unique<CGeometryDlg>());
        if (standIns) {
            pages_.push_back(std::make_unique<CNorvanePage>(NationalGridStandIn));
            pages_.push_back(std::make_unique<CNorvanePage>(FindStandIn));
        }
        for (const auto& page : pages_) {
            sheet.AddPage(page.get());
        }
        sheet.Create();
        Window()->show();
        exposed = QTest::qWaitForWindowExposed(Window());
    }

    QDialog* Window() const { return sheet.Widget(); }
    QTabBar* Tabs() const { return Window()->findChild<QTabBar*>(); }
    // The frame the pages are shown in.
    QWidget* FrameOfPages() const
    {
        return Window()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Where a widget of the window stands in it.
    static QRect InWindow(const QWidget* widget)
    {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    }

    bool exposed = false;
    std::vector<std::unique_ptr<CPropertyPage>> pages_;
    CMainSheet sheet{std::string("Norvane ") + NorvaneVersion};
};

class WindowSize : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        std::printf("screen %dx%d (available %dx%d) at scale %.2f\n", screen->geometry().width(),
                    screen->geometry().height(), screen->availableGeometry().width(),
                    screen->availableGeometry().height(), screen->devicePixelRatio());
    }
    testing::ScopedConfigHome home_;
    testing::MessageRecorder messages_;
};

// Whole on the screen, Exit on the window, each tab brought into view when it is shown, each
// control of each page reachable.
void ExpectFitsTheScreen(ProgramWindow& w)
{
    QDialog* window = w.Window();
    const QRect room = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    std::printf("window %dx%d, frame %dx%d\n", window->width(), window->height(), frame.width(),
                frame.height());
    EXPECT_LE(frame.width(), room.width());
    EXPECT_LE(frame.height(), room.height());

    const QWidget* exit = w.sheet.GetDlgItem(IDCANCEL);
    EXPECT_TRUE(window->rect().contains(exit->geometry())) << "Exit off the window";
    QTabBar* tabs = w.Tabs();
    EXPECT_TRUE(window->rect().contains(tabs->geometry())) << "tab strip off the window";

    for (int i = 0; i < w.sheet.GetPageCount(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        ASSERT_TRUE(w.sheet.SetActivePage(i));
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << "the shown page's tab out of view";
        const QWidget* frameOfPages = w.FrameOfPages();
        const QRect visible = ProgramWindow::InWindow(frameOfPages);
        EXPECT_TRUE(window->rect().contains(visible));
        for (QWidget* control : w.sheet.GetPage(i)->Widget()->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(w.sheet.GetPage(i)->Widget()) ||
                control->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_TRUE(visible.contains(ProgramWindow::InWindow(control)))
                << control->metaObject()->className() << " " << control->accessibleName().toStdString();
        }
    }
}

TEST_F(WindowSize, TheProgramsWindowFitsTheScreen)
{
    ProgramWindow w(false);
    ASSERT_TRUE(w.exposed);
    ExpectFitsTheScreen(w);
}

TEST_F(WindowSize, TenTabsKeepItNoWiderThan900Pixels)
{
    ProgramWindow w(true);
    ASSERT_TRUE(w.exposed);
    EXPECT_LE(w.Window()->width(), 900);
    ExpectFitsTheScreen(w);
}

// Where the screen has room (a laptop's 1366 x 768 at scale 1 and more), the window is the
// classic sheet: each page whole in the frame, every tab of the strip in view.
TEST_F(WindowSize, WithRoomEveryPageAndTabIsShownWhole)
{
    ProgramWindow w(false);
    ASSERT_TRUE(w.exposed);
    const QSize room = w.Window()->screen()->availableGeometry().size();
    if (room.width() < 1366 || room.height() < 768) {
        GTEST_SKIP() << "a screen smaller than a laptop's";
    }
    QTabBar* tabs = w.Tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
    }
    for (int i = 0; i < w.sheet.GetPageCount(); ++i) {
        ASSERT_TRUE(w.sheet.SetActivePage(i));
        const QWidget* page = w.sheet.GetPage(i)->Widget();
        const QWidget* frameOfPages = w.FrameOfPages();
        EXPECT_TRUE(ProgramWindow::InWindow(frameOfPages).contains(ProgramWindow::InWindow(page)))
            << tabs->tabText(i).toStdString();
    }
}

}  // namespace
}  // namespace norvane
