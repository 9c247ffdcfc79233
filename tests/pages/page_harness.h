#pragma once

// What every page test needs: its own settings folder, recorded messages, and the page in a real
// main sheet beside a second page, shown and active, so Enter, tab switches and the active page
// record work as in the program.

#include "platform/message_box.h"
#include "platform/win_app.h"
#include "shell/main_sheet.h"
#include "pages/page_protocol.h"

#include "norvane_release.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace norvane::testing {

// Points $XDG_CONFIG_HOME at a fresh temporary folder while it lives.
class ScopedConfigHome {
public:
    ScopedConfigHome() : previous_(qgetenv("XDG_CONFIG_HOME")) { Use(dir_.path().toUtf8()); }
    ~ScopedConfigHome() { qputenv("XDG_CONFIG_HOME", previous_); }
    void Use(const QByteArray& path) { qputenv("XDG_CONFIG_HOME", path); }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

struct ShownMessage {
    std::string title;
    std::string text;
};

class MessageRecorder {
public:
    // `during` runs while the message is "open" (before the presenter returns).
    explicit MessageRecorder(std::function<void()> during = {})
    {
        previous_ = SetMessagePresenter([this, during](QWidget*, const std::string& title, const std::string& text) {
            shown.push_back({title, text});
            if (during) {
                during();
            }
        });
    }
    ~MessageRecorder() { SetMessagePresenter(previous_); }
    std::vector<ShownMessage> shown;

private:
    MessagePresenter previous_;
};

// A plain second page to switch to; counts its OK actions.
class OtherPage : public CNorvanePage {
public:
    OtherPage();
    void OnOK() override { ++okActions; }
    int okActions = 0;
};

// The page under test as page 0 of a main sheet, with OtherPage as page 1.
template <typename Page>
class SheetHarness {
public:
    SheetHarness()
    {
        sheet.AddPage(&page);
        sheet.AddPage(&other);
        sheet.Create();
        sheet.GetSafeHwnd()->show();
        QApplication::setActiveWindow(sheet.GetSafeHwnd());
        activated = QTest::qWaitForWindowActive(sheet.GetSafeHwnd());
    }

    QLineEdit* Box(int id) const { return qobject_cast<QLineEdit*>(page.GetDlgItem(id)); }
    std::string Text(int id) const { return page.GetDlgItemText(id); }
    void Type(int id, const char* text)
    {
        Box(id)->setFocus();
        Box(id)->clear();
        QTest::keyClicks(Box(id), text);
    }
    void Press(int id, Qt::Key key) { QTest::keyClick(page.GetDlgItem(id), key); }
    void Click(int id) { QTest::mouseClick(page.GetDlgItem(id), Qt::LeftButton); }

    bool activated = false;
    Page page;
    OtherPage other;
    CMainSheet sheet{std::string("Norvane ") + NorvaneVersion};
};

// The stored string, or "<none>".
inline std::string Stored(const char* section, const char* entry)
{
    return AfxGetApp()->GetProfileString(section, entry, "<none>");
}

}  // namespace norvane::testing
