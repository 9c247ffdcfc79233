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
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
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
        sheet.Widget()->show();
        QApplication::setActiveWindow(sheet.Widget());
        activated = QTest::qWaitForWindowActive(sheet.Widget());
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

// The stored integer, or NoStoredInt when there is none.
inline constexpr int NoStoredInt = -999;
inline int StoredInt(const char* section, const char* entry)
{
    return AfxGetApp()->GetProfileInt(section, entry, NoStoredInt);
}

// The drop-down list `id` of the page under test.
template <typename Page>
QComboBox* List(const SheetHarness<Page>& h, int id)
{
    return qobject_cast<QComboBox*>(h.page.GetDlgItem(id));
}

// Picks a list item as a user does, with the arrow keys on the closed list (each step is a
// selection change of its own).
template <typename Page>
void Pick(const SheetHarness<Page>& h, int id, int index)
{
    QComboBox* list = List(h, id);
    list->setFocus();
    for (int guard = 0; guard < 20 && list->currentIndex() != index; ++guard) {
        QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    ASSERT_EQ(list->currentIndex(), index);
}

// Picks a list item as a click in the opened list does: one selection change however far the
// item is (the program's own selections never compute).
template <typename Page>
void PickInOpenList(const SheetHarness<Page>& h, int id, int index)
{
    QComboBox* list = List(h, id);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Which of the radio buttons `ids` is checked, by position; -1 for none. Two checked buttons
// fail the test.
template <typename Page, std::size_t N>
int CheckedRadio(const SheetHarness<Page>& h, const int (&ids)[N])
{
    int checked = -1;
    for (std::size_t i = 0; i < N; ++i) {
        if (qobject_cast<QRadioButton*>(h.page.GetDlgItem(ids[i]))->isChecked()) {
            EXPECT_EQ(checked, -1) << "two buttons checked";
            checked = static_cast<int>(i);
        }
    }
    return checked;
}

}  // namespace norvane::testing
