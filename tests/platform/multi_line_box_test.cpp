// The boxes of several lines. The read-only one: text in and out whole, selectable and copyable
// but not editable, a stop on the Tab walk that passes Tab on, and Enter in it is the sheet's OK
// action. The editable one: typed into, drawn as an input box, Tab passing on as well.

#include "platform/property_page.h"
#include "platform/property_sheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace norvane {
namespace {

const ControlSpec BoxControls[] = {
    {201, ControlKind::Edit, nullptr, 7, 5, 60, 12},
    {202, ControlKind::ReadOnlyMultiLineEdit, nullptr, 7, 20, 120, 40},
    {203, ControlKind::Edit, nullptr, 7, 64, 60, 12},
};
const DialogTemplate BoxDialog = MakeDialogTemplate("Box Page", 140, 80, BoxControls);

// The same page with the editable kind in the middle.
const ControlSpec EditableControls[] = {
    {201, ControlKind::Edit, nullptr, 7, 5, 60, 12},
    {202, ControlKind::MultiLineEdit, nullptr, 7, 20, 120, 40},
    {203, ControlKind::Edit, nullptr, 7, 64, 60, 12},
};
const DialogTemplate EditableDialog = MakeDialogTemplate("Editable Page", 140, 80, EditableControls);

class BoxPage : public CPropertyPage {
public:
    explicit BoxPage(const DialogTemplate& dialog = BoxDialog) : CPropertyPage(dialog) {}
    void OnOK() override { ++okActions; }
    bool OnApply() override
    {
        OnOK();
        return false;  // stay open
    }
    void DoDataExchange(CDataExchange& dx) override { dx.Text(202, lines); }
    std::string lines;
    int okActions = 0;
};

TEST(ReadOnlyMultiLineEdit, HoldsLinesTakesTabAndEnterAsAnyBox)
{
    BoxPage page;
    CPropertySheet sheet{"Caption 1.0"};
    sheet.AddPage(&page);
    sheet.Create();
    sheet.Widget()->show();
    QApplication::setActiveWindow(sheet.Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.Widget()));

    auto* box = qobject_cast<QPlainTextEdit*>(page.GetDlgItem(202));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isReadOnly());
    page.lines = "A=1  N 47\xC2\xB0 12.345 E 8 0.000\nA=2  error: no\n";
    ASSERT_TRUE(page.UpdateData(false));
    EXPECT_EQ(box->toPlainText().toStdString(), page.lines);
    page.lines.clear();
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.lines, "A=1  N 47\xC2\xB0 12.345 E 8 0.000\nA=2  error: no\n");

    // Typing changes nothing; the text can be selected and copied.
    box->setFocus();
    QTest::keyClicks(box, "xyz");
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(page.GetDlgItemText(202), page.lines);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), page.lines);

    // Tab walks on instead of inserting a TAB; Enter runs the page's OK action.
    page.GetDlgItem(201)->setFocus();
    QTest::keyClick(page.GetDlgItem(201), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(203));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(page.okActions, 1);
    EXPECT_TRUE(sheet.Widget()->isVisible());
    EXPECT_EQ(page.GetDlgItemText(202), page.lines);
}

TEST(MultiLineEdit, TakesTypingLooksLikeAnInputBoxAndPassesTabOn)
{
    BoxPage page(EditableDialog);
    CPropertySheet sheet{"Caption 1.0"};
    sheet.AddPage(&page);
    sheet.Create();
    sheet.Widget()->show();
    QApplication::setActiveWindow(sheet.Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.Widget()));

    auto* box = qobject_cast<QPlainTextEdit*>(page.GetDlgItem(202));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The palette of any input box, not the read-only boxes' look.
    const auto* input = qobject_cast<QLineEdit*>(page.GetDlgItem(201));
    EXPECT_EQ(box->palette().color(QPalette::Base), input->palette().color(QPalette::Base));

    box->setFocus();
    QTest::keyClicks(box, "N 47 12.345");
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.lines, "N 47 12.345");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(203));
    EXPECT_EQ(page.GetDlgItemText(202), "N 47 12.345");
}

}  // namespace
}  // namespace norvane
