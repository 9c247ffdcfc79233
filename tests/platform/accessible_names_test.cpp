// Screen readers announce a box by its accessible name: each box takes it from the label that
// stands for it in the layout, through Qt's accessibility interface as an AT-SPI bridge sees it.

#include "platform/property_page.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace norvane {
namespace {

// Every way a label can stand for a box.
const ControlSpec LabelledControls[] = {
    {IDC_STATIC, ControlKind::CentredLabel, "Caption Above", 10, 5, 80, 8},
    {201, ControlKind::Edit, nullptr, 10, 15, 100, 12},
    {IDC_STATIC, ControlKind::RightLabel, "Name:", 115, 17, 30, 8},
    {202, ControlKind::Edit, nullptr, 150, 15, 60, 12},
    {IDC_STATIC, ControlKind::CentredLabel, "North", 50, 35, 40, 8},
    {IDC_STATIC, ControlKind::CentredLabel, "East", 95, 35, 40, 8},
    {IDC_STATIC, ControlKind::RightLabel, "Row One", 5, 47, 40, 8},
    {IDC_STATIC, ControlKind::RightLabel, "Row Two", 5, 61, 40, 8},
    {203, ControlKind::ReadOnlyEdit, nullptr, 50, 45, 40, 12},
    {204, ControlKind::ReadOnlyEdit, nullptr, 95, 45, 40, 12},
    {205, ControlKind::ReadOnlyEdit, nullptr, 50, 59, 85, 12},
    {IDC_STATIC, ControlKind::CentredLabel, "Units", 150, 35, 60, 8},
    {206, ControlKind::DropList, nullptr, 150, 45, 60, 80},
    {IDC_STATIC, ControlKind::CentredLabel, "Method", 150, 62, 60, 8},
    {207, ControlKind::RadioFirst, "Fast", 150, 72, 50, 10},
    {208, ControlKind::Radio, "Exact", 150, 84, 50, 10},
    {210, ControlKind::DefaultButton, "Go", 220, 5, 40, 14},
    {211, ControlKind::RadioFirst, "Alone", 220, 30, 50, 10},
    {212, ControlKind::Edit, nullptr, 220, 100, 40, 12},
    {IDC_STATIC, ControlKind::LeftLabel, "Candidates", 10, 80, 60, 8},
    {213, ControlKind::ReadOnlyMultiLineEdit, nullptr, 10, 90, 120, 28},
    {214, ControlKind::RightLabel, nullptr, 140, 124, 30, 8},  // its text set by the program
    {215, ControlKind::Edit, nullptr, 175, 122, 40, 12},
};
const DialogTemplate LabelledDialog = MakeDialogTemplate("Labelled", 280, 140, LabelledControls);

TEST(AccessibleNames, EachBoxIsNamedByTheLabelThatStandsForIt)
{
    CPropertyPage page(LabelledDialog);
    QWidget host;
    page.Create(&host);
    // clang-format off
    const struct {
        int id;
        const char* name;
        const char* description;
        QAccessible::Role role;
    } expected[] = {
        {201, "Caption Above", "", QAccessible::EditableText},  // the caption above it
        {202, "Name", "", QAccessible::EditableText},           // the label to its left, colon dropped
        {203, "Row One, North", "", QAccessible::EditableText}, // a grid: row label and column heading
        {204, "Row One, East", "", QAccessible::EditableText},
        {205, "Row Two", "", QAccessible::EditableText},        // alone on its row
        {206, "Units", "", QAccessible::ComboBox},              // a list's caption, not "Row One" (with
                                                                // items, Qt on Linux names it by the
                                                                // current one: the buddy counts)
        {207, "Fast", "Method", QAccessible::RadioButton},      // a group's caption describes it
        {208, "Exact", "Method", QAccessible::RadioButton},
        {211, "Alone", "", QAccessible::RadioButton},
        {212, "", "", QAccessible::EditableText},               // no label: no name made up
        {213, "Candidates", "", QAccessible::EditableText},     // a box of several lines
        {210, "Go", "", QAccessible::Button},
    };
    // clang-format on
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(page.GetDlgItem(e.id));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(QAccessible::Name), QString::fromUtf8(e.name));
        EXPECT_EQ(box->text(QAccessible::Description), QString::fromUtf8(e.description));
        EXPECT_EQ(box->role(), e.role);
    }

    // Each label is the buddy of the first box it names; a column heading names none alone.
    std::map<QString, QWidget*> buddies;
    for (QLabel* label : page.Widget()->findChildren<QLabel*>()) {
        buddies[label->text()] = label->buddy();
    }
    EXPECT_EQ(buddies["Caption Above"], page.GetDlgItem(201));
    EXPECT_EQ(buddies["Name:"], page.GetDlgItem(202));
    EXPECT_EQ(buddies["Row One"], page.GetDlgItem(203));
    EXPECT_EQ(buddies["Row Two"], page.GetDlgItem(205));
    EXPECT_EQ(buddies["Units"], page.GetDlgItem(206));
    EXPECT_EQ(buddies["North"], nullptr);
    EXPECT_EQ(buddies["Method"], nullptr);
    EXPECT_EQ(buddies["Candidates"], page.GetDlgItem(213));

    // A label whose text the program sets names its box from then on.
    QAccessibleInterface* late = QAccessible::queryAccessibleInterface(page.GetDlgItem(215));
    EXPECT_EQ(late->text(QAccessible::Name), "");
    page.SetDlgItemText(214, "Later:");
    EXPECT_EQ(late->text(QAccessible::Name), "Later");
    page.SetDlgItemText(214, "Again");
    EXPECT_EQ(late->text(QAccessible::Name), "Again");
    EXPECT_EQ(qobject_cast<QLabel*>(page.GetDlgItem(214))->buddy(), page.GetDlgItem(215));

    // A box of several lines for results looks read-only too.
    EXPECT_EQ(page.GetDlgItem(213)->palette().color(QPalette::Active, QPalette::Base),
              QApplication::palette(page.GetDlgItem(213)).color(QPalette::Disabled, QPalette::Base));
}

}  // namespace
}  // namespace norvane
