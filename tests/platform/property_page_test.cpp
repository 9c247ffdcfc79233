/*
 * Drives a property page and the sheet around it as real Qt widgets: a table of controls becomes a
 * page, QTest sends keys and clicks, and the tests read back widgets, fields and counters. Fields
 * cross in one exchange routine, to the controls with UpdateData(false) and back with
 * UpdateData(true). One fixture puts a single page in a bare host widget; the other puts two pages
 * in a sheet, the second refusing to apply so that the sheet can be seen staying open. Both wait
 * for their window to become active first, because focus and keyboard behaviour depend on it.
 */
#include "platform/property_page.h"
#include "platform/property_sheet.h"

#include "tests/support/widget_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace norvane {
namespace {

using testing::MessageRecorder;

// One control of every kind.
const ControlSpec TestControls[] = {
    {IDC_STATIC, ControlKind::RightLabel, "A rather long label", 7, 7, 30, 8},
    {101, ControlKind::Edit, nullptr, 40, 5, 60, 12},
    {102, ControlKind::Edit, nullptr, 40, 20, 60, 12},
    {103, ControlKind::ReadOnlyEdit, nullptr, 40, 35, 60, 12},
    {104, ControlKind::DropList, nullptr, 110, 5, 60, 60},
    {105, ControlKind::RadioFirst, "One", 110, 25, 40, 10},
    {106, ControlKind::Radio, "Two", 110, 37, 40, 10},
    {107, ControlKind::Radio, "Three", 110, 49, 40, 10},
    {108, ControlKind::DefaultButton, "Go", 180, 5, 40, 14},
    {109, ControlKind::CentredReadOnlyEdit, nullptr, 180, 25, 40, 12},
    {IDC_STATIC, ControlKind::CentredLabel, "Centred", 180, 45, 40, 8},
};
// The caption reappears as the tab text in the sheet tests and 230 by 70 in the size check, so
// these change together.
const DialogTemplate TestDialog = MakeDialogTemplate("Test Page", 230, 70, TestControls);

// Ties the ids of the control table to fields and counts each callback, so a test can tell what
// ran and how often. The ids are literals and must match the table.
class TestPage : public CPropertyPage {
public:
    // Handlers are registered by id before any window exists. Only 106 of the three radio buttons
    // has one, so clicks on 105 or 107 leave radioClicks alone.
    TestPage() : CPropertyPage(TestDialog)
    {
        HandleClicked(108, [this] { ++goClicks; });
        HandleClicked(106, [this] { ++radioClicks; });
        HandleSelChange(104, [this] { ++listChanges; });
    }
    bool OnInitDialog() override
    {
        // The items go in before the base class has its turn, so whatever it does with the list
        // finds indexes 0 to 2 in place.
        for (const char* item : {"Miles", "km", "meters"}) {
            AddListItem(104, item);
        }
        ++initDialogs;
        return CPropertyPage::OnInitDialog();
    }
    void OnOK() override { ++okActions; }
    // Counts the request before the base class decides, so an attempt to leave that is refused
    // counts too.
    bool OnKillActive() override
    {
        ++killActives;
        return CPropertyPage::OnKillActive();
    }
    // One routine serves both directions, and its order matters: a failed exchange stops those
    // after it. A bad integer in 102 therefore leaves result, list and radio untouched, while text
    // has already been read.
    void DoDataExchange(CDataExchange& dx) override
    {
        dx.Text(101, text);
        // Comes after the Text call for the same box, so a text that is too long is already in the
        // field when the length check fails.
        dx.MaxChars(101, text, limit);
        dx.Text(102, number);
        dx.Text(103, result);
        dx.ListIndex(104, list);
        // A radio group goes by the id of its first button; index 1 means 106.
        dx.RadioIndex(105, radio);
    }

    std::string text, result;
    // Counted in UTF-16 units, as the paste cases show: a character outside the basic plane uses
    // up two of the five.
    int limit = 5;
    int number = 0, list = 0, radio = 0;
    // Nothing resets these within a test, so expectations are running totals. GoogleTest builds a
    // new fixture for each test, which starts them at zero again.
    int goClicks = 0, radioClicks = 0, listChanges = 0, okActions = 0, initDialogs = 0, killActives = 0;
};

// Gives null both for an unknown id and for a control of another class. Most callers use the
// result unchecked, so T has to fit the kind the table gives that id.
template <typename T>
T* Item(const CPropertyPage& page, int id)
{
    return qobject_cast<T*>(page.GetDlgItem(id));
}

// Holds one page in a plain widget, without a sheet, so that page behaviour is tested apart from
// tab and OK handling.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_ = std::make_unique<QWidget>();
        // Created before the host is shown: in Qt, a child added to a parent that is already
        // visible stays hidden until it is shown itself.
        page_.Create(host_.get());
        host_->show();
        QApplication::setActiveWindow(host_.get());
        // Activation arrives through events, so it has to be waited for. A fatal failure here
        // makes GoogleTest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));
    }
    // Members are destroyed in reverse order, so page_ goes first, while the host widget still
    // exists.
    std::unique_ptr<QWidget> host_;
    TestPage page_;
};

TEST_F(PageTest, ControlsStandWhereTheTableSaysInDialogUnits)
{
    const DialogBaseUnits units = BaseUnitsOf(page_.Widget()->font());
    EXPECT_EQ(page_.Widget()->size(), MapDialogRect(units, 0, 0, 230, 70).size());
    for (const ControlSpec& row : TestControls) {
        // Labels share IDC_STATIC, so they cannot be looked up by id.
        if (row.id == IDC_STATIC) {
            continue;
        }
        QWidget* control = page_.GetDlgItem(row.id);
        ASSERT_NE(control, nullptr) << row.id;
        const QRect expected = MapDialogRect(units, row.x, row.y, row.cx, row.cy);
        EXPECT_EQ(control->y(), expected.y()) << row.id;
        // Left edge and width are compared for plain boxes only. A button may be wider than its
        // row to hold its text, and a list's row height includes the opened list.
        if (row.kind == ControlKind::Edit || row.kind == ControlKind::ReadOnlyEdit) {
            EXPECT_EQ(control->geometry().topLeft(), expected.topLeft()) << row.id;
            EXPECT_EQ(control->width(), expected.width()) << row.id;
        }
    }
    EXPECT_FALSE(Item<QLineEdit>(page_, 101)->isReadOnly());
    EXPECT_TRUE(Item<QLineEdit>(page_, 103)->isReadOnly());
    // The mask drops the vertical bits, so only the horizontal alignment is compared.
    EXPECT_EQ(Item<QLineEdit>(page_, 109)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(Item<QComboBox>(page_, 104)->isEditable());
    EXPECT_TRUE(Item<QPushButton>(page_, 108)->isDefault());
    EXPECT_EQ(page_.GetDlgItem(999), nullptr);
    EXPECT_EQ(page_.GetDlgItem(IDC_STATIC), nullptr);
}

TEST(DialogBaseUnits, ConvertWithRounding)
{
    const DialogBaseUnits units{6, 13};
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: 4 * 6 / 4 = 6 and 8 * 13 / 8 = 13.
    EXPECT_EQ(MapDialogRect(units, 4, 8, 4, 8), QRect(6, 13, 6, 13));
    // The size is converted the same way: 370 * 6 / 4 = 555 exactly, and 172 * 13 / 8 = 279.5,
    // which rounds up to 280.
    EXPECT_EQ(MapDialogRect(units, 7, 7, 370, 172), QRect(11, 11, 555, 280));  // 10.5 -> 11, 11.375 -> 11
    const DialogBaseUnits font = BaseUnitsOf(QApplication::font());
    EXPECT_GT(font.x, 0);
    EXPECT_EQ(font.y, QFontMetrics(QApplication::font()).height());
}

TEST_F(PageTest, NoTextIsClipped)
{
    for (QLabel* label : page_.Widget()->findChildren<QLabel*>()) {
        // The size hint is what the widget needs for its text in the current font, so the check
        // holds whatever font the machine has.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    for (QAbstractButton* button : page_.Widget()->findChildren<QAbstractButton*>()) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    // The right-aligned label grew to the left, keeping its right edge.
    const DialogBaseUnits units = BaseUnitsOf(page_.Widget()->font());
    // findChildren returns direct children in their stacking order, normally that of creation, so
    // the first label is taken to be the table's first row.
    const QLabel* label = page_.Widget()->findChildren<QLabel*>().first();
    EXPECT_EQ(label->geometry().right(), MapDialogRect(units, 7, 7, 30, 8).right());
}

TEST_F(PageTest, TabOrderIsTableOrder)
{
    std::vector<int> order;
    QWidget* widget = page_.Widget();
    // The focus chain is a ring, so the walk ends on coming back to the page widget. It also
    // passes widgets without an id, such as labels, which the inner loop ignores.
    for (QWidget* w = widget->nextInFocusChain(); w != widget; w = w->nextInFocusChain()) {
        for (const ControlSpec& row : TestControls) {
            if (row.id != IDC_STATIC && page_.GetDlgItem(row.id) == w) {
                order.push_back(row.id);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109}));
}

TEST_F(PageTest, FieldsGoIntoControlsAndComeBack)
{
    page_.text = "abc";
    page_.number = -42;
    page_.result = "N 47° 12.500";
    page_.list = 2;
    page_.radio = 1;
    ASSERT_TRUE(page_.UpdateData(false));
    EXPECT_EQ(page_.GetDlgItemText(101), "abc");
    EXPECT_EQ(page_.GetDlgItemText(102), "-42");
    EXPECT_EQ(page_.GetDlgItemText(103), "N 47° 12.500");
    EXPECT_EQ(Item<QComboBox>(page_, 104)->currentText(), "meters");
    EXPECT_TRUE(Item<QRadioButton>(page_, 106)->isChecked());

    // Spoils these fields first, so that the values expected below can only have come from the
    // controls.
    page_.text.clear();
    page_.number = 0;
    page_.list = page_.radio = 9;
    ASSERT_TRUE(page_.UpdateData(true));
    EXPECT_EQ(page_.text, "abc");
    EXPECT_EQ(page_.number, -42);
    EXPECT_EQ(page_.result, "N 47° 12.500");
    EXPECT_EQ(page_.list, 2);
    EXPECT_EQ(page_.radio, 1);
}

TEST_F(PageTest, OutOfRangeIndexesSelectNothingAndReadAsMinusOne)
{
    // Below the first index, just past the last (both groups have three entries, 0 to 2), and far
    // outside.
    for (int index : {-1, 3, 1000}) {
        page_.list = index;
        page_.radio = index;
        ASSERT_TRUE(page_.UpdateData(false));
        EXPECT_EQ(Item<QComboBox>(page_, 104)->currentIndex(), -1);
        for (int id : {105, 106, 107}) {
            // Qt refuses to uncheck the checked button of an exclusive group, so showing no choice
            // needs more than setChecked(false).
            EXPECT_FALSE(Item<QRadioButton>(page_, id)->isChecked()) << index;
        }
        // Index 0 would be a valid choice, so the -1 read back must come from the empty controls
        // and not from the value set above.
        page_.list = page_.radio = 0;
        ASSERT_TRUE(page_.UpdateData(true));
        EXPECT_EQ(page_.list, -1);
        EXPECT_EQ(page_.radio, -1);
    }
    // The group is still exclusive afterwards.
    Item<QRadioButton>(page_, 105)->setChecked(true);
    // Checking 107 has to uncheck 105, which shows that clearing the group did not leave it
    // permissive.
    Item<QRadioButton>(page_, 107)->setChecked(true);
    EXPECT_FALSE(Item<QRadioButton>(page_, 105)->isChecked());
}

TEST_F(PageTest, IntegerBoxesAcceptOnlyIntegers)
{
    // clang-format off
    const struct {
        const char* text;
        bool ok;
        // Only meaningful when ok is true; after a failure the field must keep its earlier value
        // instead.
        int value;
    } cases[] = {
        {"42", true, 42},       {" \t-7 ", true, -7},  {"+3", true, 3},
        {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX},
        {"", false, 0},         {"4x", false, 0},       {"- 4", false, 0},
        {"2147483648", false, 0}, {"99999999999999999999", false, 0}, {"1.5", false, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A recorder for each case, so the message count below belongs to this text alone.
        MessageRecorder messages;
        page_.SetDlgItemText(102, c.text);
        // A value that no case produces, so an untouched field can be told from one that was
        // written.
        page_.number = 12345;
        page_.list = 99;  // exchanged after the integer: untouched when the integer fails
        EXPECT_EQ(page_.UpdateData(true), c.ok);
        if (c.ok) {
            EXPECT_EQ(page_.number, c.value);
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_EQ(page_.number, 12345);
            EXPECT_EQ(page_.list, 99);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Please enter an integer.");
        }
    }
}

// The limit applies to typing and to reading back, not to what the program stores: a ten-character
// text is shown whole, can only shrink by hand, and is refused by UpdateData(true) until it is
// down to five.
TEST_F(PageTest, LengthLimitStopsTypingButKeepsALongerStoredText)
{
    auto* edit = Item<QLineEdit>(page_, 101);
    page_.text = "0123456789";  // longer than the limit of 5
    ASSERT_TRUE(page_.UpdateData(false));
    EXPECT_EQ(edit->text(), "0123456789");

    edit->setFocus();
    // Puts the cursor at the end without selecting; with a selection, the typed key would replace
    // text instead of trying to add to it.
    edit->end(false);
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->text(), "0123456789");  // cannot grow
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "012345678");  // can shrink

    {
        MessageRecorder messages;
        EXPECT_FALSE(page_.UpdateData(true));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Enter no more than 5 characters.");
        EXPECT_EQ(page_.text, "012345678");  // read before the check failed
    }

    edit->clear();
    QTest::keyClicks(edit, "abcdefgh");
    EXPECT_EQ(edit->text(), "abcde");
    // The earlier recorder ended with its block, so this one sees only what the valid text causes.
    MessageRecorder messages;
    EXPECT_TRUE(page_.UpdateData(true));
    EXPECT_TRUE(messages.shown.empty());
}

// A paste longer than the room left inserts its first characters, as a classic edit box with a
// length limit does; a paste with no room at all changes nothing.
TEST_F(PageTest, PasteIntoALimitedBoxInsertsWhatFits)
{
    auto* edit = Item<QLineEdit>(page_, 101);  // at most 5 characters
    // clang-format off
    const struct {
        // The room is the limit less what stays after the selection is removed: "a[bcd]e" keeps 2
        // of 5, so 3 characters of "123456" go in. For a text already over the limit its own
        // length counts: "01[234]56789" keeps 7 of 10, which again leaves 3.
        const char* before;  // the program's text ("|" the cursor, [...] the selection)
        const char* pasted;
        const char* after;
    } cases[] = {
        {"|", "abcdefgh", "abcde"},
        {"a|b", "xyz12", "axyzb"},
        {"a[bcd]e", "123456", "a123e"},
        {"abcde|", "x", "abcde"},
        {"01[234]56789", "abcdef", "01abc56789"},  // a longer text from the program keeps its length
        {"|", "abcd\U0001F600x", "abcd"},           // never half of a surrogate pair
        {"ab|", "\U0001F600\U0001F600", "ab\U0001F600"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        QString before = QString::fromUtf8(c.before);
        // Marker positions are taken before the markers are removed. A case has either the cursor
        // or both brackets, so no earlier marker shifts the position that is used.
        const qsizetype cursor = before.indexOf(QLatin1Char('|'));
        const qsizetype from = before.indexOf(QLatin1Char('['));
        const qsizetype to = before.indexOf(QLatin1Char(']'));
        before.remove(QLatin1Char('|')).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        page_.text = before.toStdString();
        ASSERT_TRUE(page_.UpdateData(false));
        edit->setFocus();
        if (from >= 0) {
            // With "[" at 1 and "]" at 5 the selection starts at 1, where the first selected
            // character lands once "[" is gone, and is 5 - 1 - 1 = 3 long.
            edit->setSelection(static_cast<int>(from), static_cast<int>(to - from - 1));
        } else {
            edit->setCursorPosition(static_cast<int>(cursor));
        }
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
    }
    // A keystroke at the limit is refused and leaves the undo history alone: Undo still takes
    // back the typing before it.
    edit->clear();
    QTest::keyClicks(edit, "abcde");
    // The refused key must not add an undo step of its own, or the single Undo below would not
    // empty the box.
    QTest::keyClicks(edit, "f");
    EXPECT_EQ(edit->text(), "abcde");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
}

// Result boxes are drawn on the disabled background, type-in boxes on the normal one, and both
// follow a theme change; a result can still be selected and copied.
TEST_F(PageTest, ResultBoxesLookReadOnlyAndCanBeCopied)
{
    const auto base = [](const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); };
    auto* input = Item<QLineEdit>(page_, 101);
    auto* result = Item<QLineEdit>(page_, 103);
    auto* centred = Item<QLineEdit>(page_, 109);
    // The application's palette for this widget class, not the widget's own, gives the colours to
    // compare with.
    const QPalette app = QApplication::palette(input);
    EXPECT_EQ(base(input), app.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(base(result), app.color(QPalette::Disabled, QPalette::Base));
    EXPECT_EQ(base(centred), app.color(QPalette::Disabled, QPalette::Base));
    // If the theme used one colour for both backgrounds, the comparisons above would prove
    // nothing.
    EXPECT_NE(base(result), base(input));
    // Only the background is that of a disabled box; the text keeps its normal colour and stays
    // readable.
    EXPECT_EQ(result->palette().color(QPalette::Active, QPalette::Text),
              app.color(QPalette::Active, QPalette::Text));

    page_.result = "N 47° 12.500";
    ASSERT_TRUE(page_.UpdateData(false));
    result->setFocus();
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "N 47° 12.500");
    QTest::keyClicks(result, "x");
    EXPECT_EQ(result->text(), "N 47° 12.500");

    // The palette belongs to the whole application, so it is put back below for the tests that run
    // later in this process.
    const QPalette before = QApplication::palette();
    QPalette dark = before;  // a theme switch: text, backgrounds and all
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Base, QColor(20, 20, 20));
        dark.setColor(group, QPalette::Window, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Text, QColor(230, 230, 230));
    }
    // Differs from the active background of 20, so the check can tell which of the two colour
    // groups a result box follows.
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(60, 60, 60));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();  // the change reaches the widgets through events
    EXPECT_EQ(base(result), QColor(60, 60, 60));
    EXPECT_EQ(base(input), QColor(20, 20, 20));
    QApplication::setPalette(before);
    QCoreApplication::processEvents();
    EXPECT_EQ(base(result), app.color(QPalette::Disabled, QPalette::Base));
}

// A list opens below its box, as tall as its table row allows (box and list together), however
// many items it holds and whatever the style would do with lists.
TEST_F(PageTest, ListsOpenToTheHeightTheTableGives)
{
    auto* list = Item<QComboBox>(page_, 104);  // 60 DLU for box and list
    for (int i = 0; i < 100; ++i) {
        list->addItem(QStringLiteral("Item %1").arg(i));
    }
    // Some styles open a list over its box with the current item on top of it. An item in the
    // middle would make that show as a popup placed too high.
    list->setCurrentIndex(50);
    list->showPopup();
    // The view is only a child; its window is the popup whose size and place count.
    QWidget* popup = list->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // Repeats the row of control 104, so the two must change together.
    const QRect row = MapDialogRect(BaseUnitsOf(page_.Widget()->font()), 110, 5, 60, 60);
    const QPoint boxBottom = list->mapToGlobal(QPoint(0, list->height()));
    EXPECT_LE(popup->height(), row.height() - list->height() + 2);
    // With 103 items the list has plenty to show, so it must use at least half of the room and not
    // shrink to a few rows.
    EXPECT_GE(popup->height(), (row.height() - list->height()) / 2);
    EXPECT_NEAR(popup->geometry().top(), boxBottom.y(), 4);  // below the box, not over it
    list->hidePopup();
}

TEST_F(PageTest, HandlersRunOnUserActionsOnly)
{
    QTest::mouseClick(Item<QPushButton>(page_, 108), Qt::LeftButton);
    EXPECT_EQ(page_.goClicks, 1);

    QTest::mouseClick(Item<QRadioButton>(page_, 106), Qt::LeftButton);
    QTest::mouseClick(Item<QRadioButton>(page_, 106), Qt::LeftButton);  // again: still a click
    EXPECT_EQ(page_.radioClicks, 2);
    // Arrow keys move through the group, checking and clicking as they go.
    QTest::mouseClick(Item<QRadioButton>(page_, 105), Qt::LeftButton);
    // Down moves from 105 to 106 and counts as a click there, taking the total from 2 to 3; the
    // click on 105 itself is not counted.
    QTest::keyClick(Item<QRadioButton>(page_, 105), Qt::Key_Down);
    EXPECT_TRUE(Item<QRadioButton>(page_, 106)->isChecked());
    EXPECT_EQ(page_.radioClicks, 3);

    auto* list = Item<QComboBox>(page_, 104);
    // Starts at the middle item, so one Down key has exactly one place to go: index 2.
    list->setCurrentIndex(1);  // by the program: no event
    EXPECT_EQ(page_.listChanges, 0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // by the user
    EXPECT_EQ(page_.listChanges, 1);
    EXPECT_EQ(list->currentIndex(), 2);
}

TEST_F(PageTest, ListsStartWithoutSelection)
{
    EXPECT_EQ(Item<QComboBox>(page_, 104)->count(), 3);
    TestPage fresh;
    // Set before Create, while the page has no controls. Qt selects the first item added to an
    // empty combo box, so the -1 below shows that this default does not remain.
    fresh.list = -1;
    QWidget host;
    fresh.Create(&host);
    EXPECT_EQ(Item<QComboBox>(fresh, 104)->currentIndex(), -1);
}

// A page in a sheet has no window until it is first shown, so calls made in that state must answer
// with null, false or an empty text.
TEST(CPropertyPage, NothingExistsBeforeTheWindow)
{
    TestPage page;
    EXPECT_EQ(page.Widget(), nullptr);
    EXPECT_EQ(page.GetDlgItem(101), nullptr);
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(page.GetDlgItemText(101), "");
    EXPECT_EQ(page.initDialogs, 0);
}

// ---- the sheet --------------------------------------------------------------------------------

class RefusingPage : public TestPage {
public:
    // Does not call OnOK, so okActions stays at 0 for this page and applies counts the requests
    // instead.
    bool OnApply() override
    {
        ++applies;
        return false;
    }
    int applies = 0;
};

// Holds two pages with the same controls but only the first created, the state in which a sheet
// opens. Tests that need the second one's window must switch to it first.
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet_.AddPage(&first_);
        sheet_.AddPage(&second_);
        sheet_.Create();
        sheet_.Widget()->show();
        QApplication::setActiveWindow(sheet_.Widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_.Widget()));
    }
    QLineEdit* FirstEdit() { return Item<QLineEdit>(first_, 101); }

    TestPage first_;
    RefusingPage second_;
    // Declared after the pages it was given pointers to, so it is destroyed before them.
    CPropertySheet sheet_{"Caption 1.0"};
};

TEST_F(SheetTest, PagesAreCreatedWhenFirstShown)
{
    EXPECT_EQ(sheet_.Widget()->windowTitle(), "Caption 1.0");
    EXPECT_NE(first_.Widget(), nullptr);
    EXPECT_EQ(second_.Widget(), nullptr);
    EXPECT_EQ(first_.initDialogs, 1);
    ASSERT_TRUE(sheet_.SetActivePage(1));
    EXPECT_NE(second_.Widget(), nullptr);
    // Going back and forth must reuse both windows: OnInitDialog has still run once for each page
    // afterwards.
    ASSERT_TRUE(sheet_.SetActivePage(0));
    ASSERT_TRUE(sheet_.SetActivePage(1));
    EXPECT_EQ(first_.initDialogs, 1);
    EXPECT_EQ(second_.initDialogs, 1);
    auto* tabs = sheet_.Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Test Page");
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(SheetTest, ShownPageHasTheFocusInItsFirstControl)
{
    EXPECT_EQ(QApplication::focusWidget(), FirstEdit());
    ASSERT_TRUE(sheet_.SetActivePage(1));
    EXPECT_EQ(QApplication::focusWidget(), Item<QLineEdit>(second_, 101));
}

TEST_F(SheetTest, SwitchingAwayAndBackKeepsWhatThePageShows)
{
    QTest::keyClicks(FirstEdit(), "abc");
    // No handler runs for a change made by the program, yet the choice must survive the switch
    // like the typed text.
    Item<QComboBox>(first_, 104)->setCurrentIndex(1);
    ASSERT_TRUE(sheet_.SetActivePage(1));
    EXPECT_EQ(first_.text, "abc");  // read when left
    ASSERT_TRUE(sheet_.SetActivePage(0));
    EXPECT_EQ(FirstEdit()->text(), "abc");
    EXPECT_EQ(Item<QComboBox>(first_, 104)->currentIndex(), 1);
}

TEST_F(SheetTest, APageThatCannotBeLeftStaysShown)
{
    // Leaving a page reads its fields, and text in the integer box 102 makes that fail.
    Item<QLineEdit>(first_, 102)->setText("not a number");
    MessageRecorder messages;
    EXPECT_FALSE(sheet_.SetActivePage(1));
    EXPECT_EQ(sheet_.GetActiveIndex(), 0);
    auto* tabs = sheet_.Widget()->findChild<QTabBar*>();
    tabs->setCurrentIndex(1);  // as a click on the tab does
    // The strip has already moved to the new tab when the sheet learns of it, so a refusal has to
    // move it back.
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(sheet_.GetActiveIndex(), 0);
    // One message for each attempt; moving the tab back must not ask the page a third time.
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(second_.Widget(), nullptr);
}

TEST_F(SheetTest, CtrlTabAndCtrlPageKeysSwitchPagesRoundTheRing)
{
    QTest::keyClick(FirstEdit(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet_.GetActiveIndex(), 1);
    // Each switch moves the focus into the page now shown, so the next key goes to whatever has
    // the focus and not to a fixed box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet_.GetActiveIndex(), 0);
    // Qt reports Tab with Shift held as Key_Backtab. From page 0 the step back wraps to page 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sheet_.GetActiveIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(sheet_.GetActiveIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(sheet_.GetActiveIndex(), 1);
    // Plain Tab moves the focus, not the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(sheet_.GetActiveIndex(), 1);
}

TEST_F(SheetTest, ArrowKeysOnTheFocusedTabStripMoveBetweenPages)
{
    auto* tabs = sheet_.Widget()->findChild<QTabBar*>();
    tabs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(sheet_.GetActiveIndex(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(tabs->hasFocus());  // so the next arrow moves on again
    QTest::keyClick(tabs, Qt::Key_Right);
    // Unlike Ctrl+Tab, the arrow keys stop at the ends of the strip.
    EXPECT_EQ(sheet_.GetActiveIndex(), 1);  // the last tab: no further
    QTest::keyClick(tabs, Qt::Key_Left);
    EXPECT_EQ(sheet_.GetActiveIndex(), 0);
    EXPECT_TRUE(tabs->hasFocus());
    // A tab reached by Ctrl+Tab from inside a page gives the focus to the page.
    FirstEdit()->setFocus();
    QTest::keyClick(FirstEdit(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Item<QLineEdit>(second_, 101));
}

TEST_F(SheetTest, EnterInAnEditListOrRadioIsTheOkAction)
{
    // The second page refuses the apply request, so the sheet stays open.
    ASSERT_TRUE(sheet_.SetActivePage(1));
    const int killsBefore = second_.killActives;
    QTest::keyClick(Item<QLineEdit>(second_, 101), Qt::Key_Return);
    // The shown page is first asked whether it can be left, and only then do the pages apply.
    EXPECT_EQ(second_.killActives, killsBefore + 1);
    EXPECT_EQ(first_.okActions, 1);  // the default OnApply runs OnOK and accepts
    EXPECT_EQ(second_.applies, 1);
    // Qt has separate codes for the keypad's Enter and the main Return key; both must work.
    QTest::keyClick(Item<QComboBox>(second_, 104), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(Item<QRadioButton>(second_, 105), Qt::Key_Return);
    QTest::keyClick(Item<QLineEdit>(second_, 103), Qt::Key_Return);  // read-only box too
    EXPECT_EQ(second_.applies, 4);
    EXPECT_TRUE(sheet_.Widget()->isVisible());
}

TEST_F(SheetTest, EnterOnAPushButtonPressesIt)
{
    auto* go = Item<QPushButton>(first_, 108);
    go->setFocus();
    QTest::keyClick(go, Qt::Key_Return);
    EXPECT_EQ(first_.goClicks, 1);
    EXPECT_EQ(first_.okActions, 0);
    EXPECT_TRUE(sheet_.Widget()->isVisible());
}

// The second page would refuse, so the sheet can close only because a page without a window is not
// asked to apply.
TEST_F(SheetTest, OkActionClosesTheSheetWhenNoPageRefuses)
{
    QTest::keyClick(FirstEdit(), Qt::Key_Return);  // only the first page has a window
    EXPECT_EQ(first_.okActions, 1);
    EXPECT_FALSE(sheet_.Widget()->isVisible());
    EXPECT_EQ(sheet_.Widget()->result(), QDialog::Accepted);
}

TEST_F(SheetTest, EnterDoesNothingWhileOkIsDisabled)
{
    // Enter must respect the state of the OK button and not go round it to the pages.
    sheet_.GetDlgItem(IDOK)->setEnabled(false);
    QTest::keyClick(FirstEdit(), Qt::Key_Return);
    EXPECT_EQ(first_.okActions, 0);
    EXPECT_TRUE(sheet_.Widget()->isVisible());
}

TEST_F(SheetTest, EscapeCancelAndCloseBoxClose)
{
    QTest::keyClick(FirstEdit(), Qt::Key_Escape);
    EXPECT_FALSE(sheet_.Widget()->isVisible());
    EXPECT_EQ(sheet_.Widget()->result(), QDialog::Rejected);
    EXPECT_EQ(first_.okActions, 0);

    // Closing only hides the window, so the same sheet can be shown again without another Create.
    sheet_.Widget()->show();
    QTest::mouseClick(static_cast<QPushButton*>(sheet_.GetDlgItem(IDCANCEL)), Qt::LeftButton);
    EXPECT_FALSE(sheet_.Widget()->isVisible());

    sheet_.Widget()->show();
    sheet_.Widget()->close();
    EXPECT_FALSE(sheet_.Widget()->isVisible());
    EXPECT_EQ(sheet_.Widget()->result(), QDialog::Rejected);
}

TEST_F(SheetTest, F1DoesNothing)
{
    QTest::keyClick(FirstEdit(), Qt::Key_F1);
    QTest::mouseClick(static_cast<QPushButton*>(sheet_.GetDlgItem(IDHELP)), Qt::LeftButton);
    EXPECT_TRUE(sheet_.Widget()->isVisible());
    EXPECT_EQ(first_.okActions, 0);
    EXPECT_EQ(sheet_.GetActiveIndex(), 0);
}

TEST(CPropertySheet, EveryTabCaptionIsShownWhole)
{
    const char* captions[] = {"Coord Conversion",
                              "Distance",
                              "Projection",
                              "Datum Conversion",
                              "GC Waypoint Number",
                              "Checksums",
                              "A Seventh Rather Long Caption"};
    std::vector<DialogTemplate> dialogs;
    for (const char* caption : captions) {
        dialogs.push_back(MakeDialogTemplate(caption, 120, 40, TestControls));
    }
    // The sheet gets plain pointers, which stay valid as this vector grows because each page is
    // allocated on its own. Declared before the sheet, the pages also outlive it.
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    CPropertySheet sheet("Tabs");
    // Starts after all templates are stored: a growing vector moves its elements, which would
    // invalidate a reference to an earlier one.
    for (const DialogTemplate& dialog : dialogs) {
        pages.push_back(std::make_unique<CPropertyPage>(dialog));
        sheet.AddPage(pages.back().get());
    }
    sheet.Create();
    sheet.Widget()->show();
    auto* tabs = sheet.Widget()->findChild<QTabBar*>();
    ASSERT_EQ(tabs->count(), 7);
    for (int i = 0; i < tabs->count(); ++i) {
        // Tab rectangles are in the strip's own coordinates, so a right edge beyond its width
        // would mean a tab cut off or scrolled out of view.
        EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << captions[i];
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    }
    EXPECT_LE(tabs->geometry().right(), sheet.Widget()->width());
}

TEST(CPropertySheet, DoModalReturnsWhichWayItClosed)
{
    TestPage page;
    CPropertySheet sheet("Modal");
    sheet.AddPage(&page);
    // Queued beforehand because DoModal blocks until the sheet closes; the key is sent once its
    // event loop runs. The box is looked up inside the lambda, since the page has no window yet at
    // this point.
    QTimer::singleShot(0, [&] { QTest::keyClick(page.GetDlgItem(101), Qt::Key_Return); });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The second run uses the same sheet and page, so a sheet must be able to run modally again
    // after it has closed.
    QTimer::singleShot(0, [&] { QTest::keyClick(page.GetDlgItem(101), Qt::Key_Escape); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

}  // namespace
}  // namespace norvane
