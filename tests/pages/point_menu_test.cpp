// The point menu of the read-only boxes, opened as a right click opens it on real pages: which
// items it offers, what lands on the clipboard and which address goes to the desktop.

#include "page_harness.h"
#include "pages/coord_convert_dlg.h"
#include "pages/projection_dlg.h"
#include "platform/url_opener.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane::point_menu_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;

// Addresses the menu hands to the desktop, kept instead of opened.
class UrlRecorder {
public:
    UrlRecorder()
    {
        previous_ = SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~UrlRecorder() { SetUrlOpener(previous_); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    std::vector<std::string> opened;

private:
    UrlOpener previous_;
};

// Opens the context menu of `box` as a right click does, notes its items ("-" before a disabled
// one) and picks the item `choose` (none when null).
std::vector<std::string> UseMenu(QWidget* box, const char* choose)
{
    std::vector<std::string> items;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            items.push_back((action->isEnabled() ? "" : "-") + action->text().toStdString());
            if (choose != nullptr && action->text() == choose) chosen = action;
        }
        menu->close();
        if (chosen != nullptr) chosen->trigger();
    });
    emit box->customContextMenuRequested(QPoint(3, 3));
    return items;
}

class PointMenu : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;
    UrlRecorder urls_;
};

TEST_F(PointMenu, ResultBoxesOfAPointCopyItsGeoUriAndOpenItInOpenStreetMap)
{
    using namespace coord_convert_controls;
    SheetHarness<CCoordConvertDlg> h;
    h.Type(InputBox, "N 47 12.5 W 122 30");
    h.Press(InputBox, Qt::Key_Return);
    const std::vector<std::string> all = {"Copy", "Copy as geo: URI", "Open in OpenStreetMap", "Select All"};

    EXPECT_EQ(UseMenu(h.Box(DegMinBox), "Copy as geo: URI"), all);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "geo:47.20833333,-122.5");
    EXPECT_EQ(UseMenu(h.Box(DegMinBox), "Copy"), all);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), h.Text(DegMinBox));

    EXPECT_EQ(UseMenu(h.Box(UtmBox), "Open in OpenStreetMap"), all);
    ASSERT_EQ(urls_.opened.size(), 1u);
    EXPECT_EQ(urls_.opened[0].substr(0, 42), "https://www.openstreetmap.org/?mlat=47.208");
    EXPECT_NE(urls_.opened[0].find("#map=16/47.208"), std::string::npos) << urls_.opened[0];

    // A latitude alone is no point: copying it is all the menu offers.
    EXPECT_EQ(
        UseMenu(h.Box(LatDegMinBox), "Open in OpenStreetMap"),
        (std::vector<std::string>{"Copy", "-Copy as geo: URI", "-Open in OpenStreetMap", "Select All"}));
    EXPECT_EQ(urls_.opened.size(), 1u);
    // The typed box keeps the editor's own menu.
    EXPECT_EQ(h.Box(InputBox)->contextMenuPolicy(), Qt::DefaultContextMenu);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(PointMenu, TheProjectedPointOpensWhereThePageShowsIt)
{
    using namespace projection_controls;
    SheetHarness<CProjectionDlg> h;
    h.Type(StartPointBox, "N 47 12.5 W 122 30");
    h.Type(DistanceBox, "0");
    h.Type(BearingBox, "0");
    h.Press(BearingBox, Qt::Key_Return);
    ASSERT_FALSE(h.Text(ResultBox).empty());
    UseMenu(h.Box(ResultBox), "Open in OpenStreetMap");
    EXPECT_EQ(urls_.opened,
              std::vector<std::string>{
                  "https://www.openstreetmap.org/?mlat=47.20833333&mlon=-122.5#map=16/47.20833333/-122.5"});
}

}  // namespace
}  // namespace norvane::point_menu_test
