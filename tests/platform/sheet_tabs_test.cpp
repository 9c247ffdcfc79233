/*
 * Builds a property sheet of six equally captioned pages whose bodies are narrow, shows it, and
 * measures the tab bar inside it. The checks pass only if the sheet's width follows the row of
 * tabs and not just the pages.
 */
#include "platform/property_page.h"
#include "platform/property_sheet.h"

#include <QDialog>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norvane {
namespace {

const ControlSpec NarrowControls[] = {
    {101, ControlKind::Edit, nullptr, 7, 7, 40, 12},
};
const DialogTemplate NarrowDialog = MakeDialogTemplate(901, "A rather long tab caption", 60, 30, NarrowControls);

// Six long captions over narrow pages: all tabs in one row, none cut, no scroll arrows.
TEST(CPropertySheet, EveryTabCaptionFitsInTheStrip)
{
    // Declared before the sheet, so destroyed after it: the sheet is handed raw pointers, and this
    // vector keeps the ownership.
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    CPropertySheet sheet("Tabs 1.0");
    for (int i = 0; i < 6; ++i) {
        pages.push_back(std::make_unique<CPropertyPage>(NarrowDialog));
        sheet.AddPage(pages.back().get());
    }
    sheet.Create();
    sheet.GetSafeHwnd()->show();
    auto* tabs = sheet.GetSafeHwnd()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 6);
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << i;
    }
    EXPECT_TRUE(sheet.GetSafeHwnd()->rect().contains(tabs->geometry()));
    EXPECT_GE(tabs->width(), tabs->sizeHint().width());
    sheet.EndDialog(IDCANCEL);
}

}  // namespace
}  // namespace norvane
