// What a screen reader finds in the program's window, through Qt's accessibility interface as an
// AT-SPI bridge reads it: result boxes read-only, lists named by their captions, Exit the sheet's
// only button, and the Geometry page's unused, empty answer row not in the tree.

#include "calc/geometry_tools.h"
#include "page_harness.h"
#include "pages/coord_convert_dlg.h"
#include "pages/distance_dlg.h"
#include "pages/formula_dlg.h"
#include "pages/geometry_dlg.h"
#include "pages/projection_dlg.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace norvane::testing {
namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every object a screen reader reaches walking down from `root`.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit)
{
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            Walk(child, visit);
        }
    }
}

bool InTree(QWidget* window, QObject* object)
{
    bool found = false;
    Walk(Accessible(window), [&](QAccessibleInterface* node) { found = found || node->object() == object; });
    return found;
}

class Accessibility : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;
};

int ToolIndex(GeometryToolKind kind)
{
    for (std::size_t i = 0; i < GeometryTools.size(); ++i) {
        if (GeometryTools[i].kind == kind) return static_cast<int>(i);
    }
    return -1;
}

TEST_F(Accessibility, ResultBoxesAreReadOnlyAndInputBoxesEditable)
{
    SheetHarness<CCoordConvertDlg> convert;
    SheetHarness<CFormulaDlg> formula;
    for (QWidget* page : {convert.page.Widget(), formula.page.Widget()}) {
        int readOnly = 0;
        for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
            SCOPED_TRACE(box->accessibleName().toStdString());
            const QAccessible::State state = Accessible(box)->state();
            // Qt also leaves a read-only box "editable"; its AT-SPI bridge drops that for read-only.
            EXPECT_EQ(state.readOnly, box->isReadOnly());
            if (!box->isReadOnly()) {
                EXPECT_TRUE(state.editable);
            }
            readOnly += box->isReadOnly();
        }
        for (QPlainTextEdit* box : page->findChildren<QPlainTextEdit*>()) {
            EXPECT_TRUE(Accessible(box)->state().readOnly);
            EXPECT_FALSE(Accessible(box)->state().editable);
            ++readOnly;
        }
        EXPECT_GT(readOnly, 0);
    }
}

TEST_F(Accessibility, ListsAreNamedByTheirCaptionsNotTheirItems)
{
    SheetHarness<CGeometryDlg> geometry;
    SheetHarness<CDistanceDlg> distance;
    SheetHarness<CProjectionDlg> projection;
    using namespace geometry_controls;
    const struct {
        QComboBox* list;
        const char* caption;
    } lists[] = {
        {List(geometry, ToolList), "Tool"},
        {List(geometry, UnitsList), "Distance Units"},
        {List(geometry, FormatList), "Output Format"},
        {List(distance, distance_controls::UnitsList), "Distance Units"},
        {List(projection, projection_controls::UnitsList), "Distance Units"},
        {List(projection, projection_controls::FormatList), "Output Format"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.caption);
        ASSERT_NE(l.list, nullptr);
        ASSERT_GE(l.list->currentIndex(), 0);
        QAccessibleInterface* list = Accessible(l.list);
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        EXPECT_EQ(list->text(QAccessible::Name), l.caption);
        EXPECT_EQ(list->text(QAccessible::Value), l.list->currentText());
    }
    // A change of the item changes the value, never the name.
    Pick(geometry, UnitsList, 0);
    EXPECT_EQ(Accessible(List(geometry, UnitsList))->text(QAccessible::Name), "Distance Units");
    EXPECT_EQ(Accessible(List(geometry, UnitsList))->text(QAccessible::Value),
              List(geometry, UnitsList)->currentText());
}

TEST_F(Accessibility, ExitIsTheSheetsOnlyButtonInTheTree)
{
    SheetHarness<CDistanceDlg> h;
    QWidget* window = h.sheet.Widget();
    QList<QObject*> sheetButtons;
    Walk(Accessible(window), [&](QAccessibleInterface* node) {
        auto* button = qobject_cast<QPushButton*>(node->object());
        if (button != nullptr && button->parentWidget() == window) sheetButtons << button;
    });
    EXPECT_EQ(sheetButtons, QList<QObject*>{h.sheet.GetDlgItem(IDCANCEL)});
    EXPECT_TRUE(InTree(window, h.page.GetDlgItem(distance_controls::Point1Box)));
}

TEST_F(Accessibility, TheGeometryPagesSecondAnswerRowIsInTheTreeOnlyWhenItHoldsAnAnswer)
{
    using namespace geometry_controls;
    SheetHarness<CGeometryDlg> h;
    QWidget* window = h.sheet.Widget();
    const std::vector<int> secondRow = {FirstRowCaption + 10, FirstRowPoint + 10, FirstRowValue + 10};
    const auto rowInTree = [&] {
        int found = 0;
        for (int id : secondRow) found += InTree(window, h.page.GetDlgItem(id));
        return found;
    };
    // The midpoint answers in one row: the second stays empty and out of the tree.
    h.Type(FirstInputBox, "N 47 22.500 E 8 32.700");
    h.Type(FirstInputBox + 2, "N 47 21.900 E 8 34.200");
    h.Click(GoButton);
    ASSERT_FALSE(h.Text(FirstRowPoint).empty());
    EXPECT_TRUE(InTree(window, h.page.GetDlgItem(FirstRowPoint)));
    EXPECT_EQ(rowInTree(), 0);

    // Two circles cross twice: the second row holds an answer and is read.
    Pick(h, ToolList, ToolIndex(GeometryToolKind::Circles));
    h.Type(FirstInputBox, "N 47 22.500 E 8 32.700");
    h.Type(FirstInputBox + 2, "900");
    h.Type(FirstInputBox + 4, "N 47 22.600 E 8 33.500");
    h.Type(FirstInputBox + 6, "700");
    h.Click(GoButton);
    ASSERT_FALSE(h.Text(FirstRowPoint + 10).empty());
    int shown = 0;  // a value column the tool does not use stays hidden, and out of the tree
    for (int id : secondRow) shown += h.page.GetDlgItem(id)->isVisibleTo(h.page.Widget());
    EXPECT_GE(shown, 2);
    EXPECT_EQ(rowInTree(), shown);

    // Back to one answer: out again.
    Pick(h, ToolList, ToolIndex(GeometryToolKind::Midpoint));
    h.Click(GoButton);
    ASSERT_TRUE(h.Text(FirstRowPoint + 10).empty());
    EXPECT_EQ(rowInTree(), 0);
}

}  // namespace
}  // namespace norvane::testing
