/*
 * Types waypoints and numbers into the page's input box, triggers Go by mouse or Enter, and
 * compares the boxes and the stored settings with the expected texts. The fixture gives a test its
 * own settings folder, and a Harness built in the test shows the page in a sheet, loading what
 * that folder holds at that moment. Destroying one Harness and building another in the same test
 * therefore plays a restart.
 */
#include "pages/number_dlg.h"

#include "page_harness.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace norvane::number_dlg_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;
using testing::Stored;

using namespace number_controls;

using Harness = SheetHarness<CNumberDlg>;

// One Go: the typed text and what the boxes must hold afterwards. An input that gives no waypoint
// has "" for both results, while gc1a gives GC1A and 26, its 1A read as hexadecimal.
struct Row {
    const char* typed;
    const char* input;  // what the input box shows after Go
    const char* waypoint;
    const char* number;
};

// The three boxes after Go, typed into the real box. The code rules have their table in the
// codetools tests; these rows prove what the box adds: nothing trimmed, UTF-8 kept as it is.
const Row Rows[] = {
    {"", "", "", ""},
    {"gc", "GC", "", ""},
    {"gc1a", "GC1A", "GC1A", "26"},
    {"65536", "65536", "GCG000", "65536"},
    {"99999999999999999999", "99999999999999999999", "", ""},  // beyond the last code
    {" 12", " 12", "", ""},
    {"12 ", "12 ", "", ""},
    {"gcé1", "GCé1", "", ""},  // only a-z are upper-cased
};

class NumberPage : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;
};

TEST_F(NumberPage, WaypointTableThroughTheBoxIsShownAndSaved)
{
    Harness h;
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.typed);
        // Earlier results must go, so fill the boxes with something else first.
        h.Type(InputBox, "gc1");
        h.Click(GoButton);
        // Proves that the boxes hold a result to be replaced; otherwise a row expecting "" could
        // pass on boxes that were never filled.
        ASSERT_EQ(h.Text(NumberBox), "1");

        // The byte C3 begins the two-byte UTF-8 form of é, so it picks out the row that has to be
        // inserted as a whole string.
        if (std::string(row.typed).find('\xC3') == std::string::npos) {
            h.Type(InputBox, row.typed);
        } else {  // key clicks carry ASCII only
            h.Box(InputBox)->clear();
            h.Box(InputBox)->insert(QString::fromUtf8(row.typed));
        }
        h.Click(GoButton);
        EXPECT_EQ(h.Text(InputBox), row.input);
        EXPECT_EQ(h.Text(WaypointBox), row.waypoint);
        EXPECT_EQ(h.Text(NumberBox), row.number);
        EXPECT_EQ(Stored("Waypoint", "Input"), row.input);
        EXPECT_EQ(Stored("Waypoint", "Waypoint"), row.waypoint);
        EXPECT_EQ(Stored("Waypoint", "Number"), row.number);
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(NumberPage, EnterInTheBoxAndOnGoEqualsGo)
{
    for (const char* typed : {"gc1a", "gcZZZ", "", "65536"}) {
        SCOPED_TRACE(typed);
        Harness h;
        h.Type(InputBox, typed);
        h.Click(GoButton);
        const std::string byGo[] = {h.Text(InputBox), h.Text(WaypointBox), h.Text(NumberBox)};

        // Go may have rewritten the box in upper case, so the text is typed afresh to give Enter
        // the same start.
        h.Type(InputBox, typed);
        h.Press(InputBox, Qt::Key_Return);
        EXPECT_EQ(h.Text(InputBox), byGo[0]);
        EXPECT_EQ(h.Text(WaypointBox), byGo[1]);
        EXPECT_EQ(h.Text(NumberBox), byGo[2]);

        h.Type(InputBox, typed);
        h.page.GetDlgItem(GoButton)->setFocus();
        h.Press(GoButton, Qt::Key_Enter);
        EXPECT_EQ(h.Text(InputBox), byGo[0]);
        EXPECT_EQ(h.Text(WaypointBox), byGo[1]);
        EXPECT_EQ(h.Text(NumberBox), byGo[2]);
        EXPECT_TRUE(h.sheet.Widget()->isVisible());
    }
}

TEST_F(NumberPage, NextStartShowsWhatTheLastGoLeft)
{
    {
        Harness h;
        EXPECT_EQ(h.Text(InputBox), "");
        EXPECT_EQ(h.Text(WaypointBox), "");
        EXPECT_EQ(h.Text(NumberBox), "");
        h.Type(InputBox, "gcg000");
        h.Press(InputBox, Qt::Key_Return);
        // No Go follows this text, so the next Harness must show GCG000 instead.
        h.Type(InputBox, "typed, not computed");
    }
    {
        Harness h;
        EXPECT_EQ(h.Text(InputBox), "GCG000");
        EXPECT_EQ(h.Text(WaypointBox), "GCG000");
        EXPECT_EQ(h.Text(NumberBox), "65536");
        // A rejected input is saved with empty results, which must replace the GCG000 and 65536
        // stored by the Go before.
        h.Type(InputBox, "gc1o0");
        h.Click(GoButton);
    }
    Harness h;
    EXPECT_EQ(h.Text(InputBox), "GC1O0");
    EXPECT_EQ(h.Text(WaypointBox), "");
    EXPECT_EQ(h.Text(NumberBox), "");
}

TEST_F(NumberPage, LayoutResultsReadOnlyGoIsDefault)
{
    Harness h;
    QWidget* window = h.page.Widget();
    EXPECT_EQ(window->size(), MapDialogRect(BaseUnitsOf(window->font()), 0, 0, 245, 109).size());
    EXPECT_STREQ(h.page.Template().caption, "GC Waypoint Number");
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        labels << label->text();
        // A label narrower than its size hint would cut off its text.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(labels, QStringList({"Input (Waypoint/Number):", "Waypoint:", "Number:"}));
    EXPECT_FALSE(h.Box(InputBox)->isReadOnly());
    EXPECT_TRUE(h.Box(WaypointBox)->isReadOnly());
    EXPECT_TRUE(h.Box(NumberBox)->isReadOnly());
    auto* go = qobject_cast<QPushButton*>(h.page.GetDlgItem(GoButton));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->text(), "Go");
    EXPECT_TRUE(go->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), h.Box(InputBox));
}

}  // namespace
}  // namespace norvane::number_dlg_test
