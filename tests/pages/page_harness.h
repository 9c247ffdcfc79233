#pragma once

// What every page test needs besides its own settings folder and recorded messages
// (widget_test_support.h): the page in a real main sheet beside a second page, shown and active,
// so Enter, tab switches and the active page record work as in the program. The store is named
// as the program names it.

#include "pages/page_protocol.h"
#include "platform/win_app.h"
#include "shell/main_sheet.h"
#include "tests/support/widget_test_support.h"

#include "norvane_release.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace norvane::testing {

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
