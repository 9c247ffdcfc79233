// The Formula page with requests of thousands of candidates: computed off the window's thread, the
// list capped with a line for the rest, the counts in the message line, a newer Go outdating a
// running one, and the page closed while one runs.

#include "pages/formula_dlg.h"

#include "page_harness.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace norvane::formula_large_request_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;

using namespace formula_controls;

using Harness = SheetHarness<CFormulaDlg>;

// 2,000 candidates that all succeed: "N 47 10.000 E 8 0.000" to "N 47 11.999 E 8 0.000".
constexpr const char* AllSucceed = "N 47 1C.DFG E 8 0.000";
constexpr const char* TwoThousand = "C=0-1 D=0-9 F=0-9 G=0-9";
// 2,000 that all fail (minutes 60 and 61), quickly.
constexpr const char* AllFail = "N 47 6C.DFG E 8 0.000";
// 20,000 that all succeed: about a second under the sanitizers.
constexpr const char* Slow = "N 47 1C.DFG E 8 0.00H";
constexpr const char* TwentyThousand = "C=0-1 D=0-9 F=0-9 G=0-9 H=0-9";

void Go(Harness& h, const char* templ, const char* values)
{
    h.Type(TemplateBox, templ);
    h.Type(ValuesBox, values);
    h.Click(GoButton);
}

bool WaitForAnswer(Harness& h)
{
    return QTest::qWaitFor([&] { return !h.page.Computing(); }, 120000);
}

QPlainTextEdit* List(const Harness& h)
{
    return qobject_cast<QPlainTextEdit*>(h.page.GetDlgItem(CandidatesBox));
}

std::string Line(const Harness& h, int line)
{
    return List(h)->document()->findBlockByNumber(line).text().toStdString();
}

class FormulaLargeRequest : public ::testing::Test {
protected:
    ScopedConfigHome home_;
    MessageRecorder messages_;
    void TearDown() override { EXPECT_TRUE(messages_.shown.empty()); }
};

TEST_F(FormulaLargeRequest, ListsTheFirstThousandThatSucceededThenCountsTheRest)
{
    Harness h;
    Go(h, AllSucceed, TwoThousand);
    // On its way: the earlier answers gone, nothing to save yet.
    EXPECT_TRUE(h.page.Computing());
    EXPECT_EQ(h.Text(MessageLine), "Computing 2,000 candidates …");
    EXPECT_EQ(h.Text(CandidatesBox), "");
    EXPECT_FALSE(h.page.GetDlgItem(SaveButton)->isEnabled());
    ASSERT_TRUE(WaitForAnswer(h));

    EXPECT_EQ(h.Text(MessageLine), "2,000 candidates: 2,000 succeeded, 0 failed");
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 10.000 E 8 0.000");  // the first that succeeded
    EXPECT_EQ(h.Text(VariablesBox), "C D F G");
    // 1,000 candidate lines, the line for the rest, and the empty one after it.
    ASSERT_EQ(List(h)->document()->blockCount(), 1002);
    EXPECT_EQ(Line(h, 0), "C=0 D=0 F=0 G=0  N 47 10.000 E 8 0.000");
    EXPECT_EQ(Line(h, 999), "C=0 D=9 F=9 G=9  N 47 10.999 E 8 0.000");
    EXPECT_EQ(Line(h, 1000), "… 1,000 more succeeded");
    EXPECT_TRUE(h.page.GetDlgItem(SaveButton)->isEnabled());

    // Each listed line shows its candidate; the counts stay; the last line has none.
    EXPECT_TRUE(h.page.ShowListLine(999));
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 10.999 E 8 0.000");
    EXPECT_EQ(h.Text(MessageLine), "2,000 candidates: 2,000 succeeded, 0 failed");
    EXPECT_EQ(h.page.CoordinateOfLine(999), "N 47 10.999 E 8 0.000");
    EXPECT_FALSE(h.page.ShowListLine(1000));
    EXPECT_EQ(h.page.CoordinateOfLine(1000), "");
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 10.999 E 8 0.000");

    // The listing's code with four unknown digits: the check digits leave 11.
    Go(h, "C143E0 (B+C+D)70486 25(C-B)(E-D)52", "B=0-9 C=0-9 D=0-9 E=0-9");
    ASSERT_TRUE(WaitForAnswer(h));
    EXPECT_EQ(h.Text(MessageLine), "10,000 candidates: 11 succeeded, 9,989 failed (944 check digits)");
    EXPECT_EQ(List(h)->document()->blockCount(), 12);
    EXPECT_NE(h.Text(DegBox), "");

    // None succeeded: an empty list and empty boxes, nothing to save.
    Go(h, AllFail, TwoThousand);
    ASSERT_TRUE(WaitForAnswer(h));
    EXPECT_EQ(h.Text(MessageLine), "2,000 candidates: 0 succeeded, 2,000 failed");
    EXPECT_EQ(h.Text(CandidatesBox), "");
    EXPECT_EQ(h.Text(CoordinateBox), "");
    EXPECT_FALSE(h.page.GetDlgItem(SaveButton)->isEnabled());
}

// What the message line and the list showed, every text they took in turn.
struct Shown {
    std::vector<std::string> messages, lists;
};

std::unique_ptr<Shown> Record(Harness& h)
{
    auto shown = std::make_unique<Shown>();
    auto* message = qobject_cast<QLineEdit*>(h.page.GetDlgItem(MessageLine));
    QObject::connect(message, &QLineEdit::textChanged, message,
                     [s = shown.get()](const QString& text) { s->messages.push_back(text.toStdString()); });
    QPlainTextEdit* list = List(h);
    QObject::connect(list, &QPlainTextEdit::textChanged, list, [s = shown.get(), list] {
        s->lists.push_back(list->toPlainText().left(40).toStdString());
    });
    return shown;
}

TEST_F(FormulaLargeRequest, ANewerGoOutdatesTheOneRunning)
{
    Harness h;
    const std::unique_ptr<Shown> shown = Record(h);
    Go(h, Slow, TwentyThousand);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the worker has begun it
    Go(h, AllFail, TwoThousand);
    ASSERT_TRUE(WaitForAnswer(h));
    QTest::qWait(50);  // anything still posted arrives
    EXPECT_EQ(h.Text(MessageLine), "2,000 candidates: 0 succeeded, 2,000 failed");
    for (const std::string& message : shown->messages) {
        EXPECT_EQ(message.find("20,000 succeeded"), std::string::npos) << message;
    }
    for (const std::string& list : shown->lists) EXPECT_EQ(list, "") << list;

    // A small request after a large one shows at once, and the large one's answer never.
    shown->messages.clear();
    Go(h, Slow, TwentyThousand);
    h.Type(ValuesBox, "C=1 D=2 F=3 G=4 H=5");
    h.Press(ValuesBox, Qt::Key_Return);
    EXPECT_FALSE(h.page.Computing());
    EXPECT_EQ(h.Text(CoordinateBox), "N 47 11.234 E 8 0.005");
    // The worker's last request was the large one: a third, quick one follows it through.
    Go(h, AllFail, TwoThousand);
    ASSERT_TRUE(WaitForAnswer(h));
    for (const std::string& message : shown->messages) {
        EXPECT_EQ(message.find("20,000 succeeded"), std::string::npos) << message;
    }
}

TEST_F(FormulaLargeRequest, ThePageClosesWhileARequestIsComputed)
{
    {
        Harness h;
        Go(h, Slow, TwentyThousand);
        EXPECT_TRUE(h.page.Computing());
        h.sheet.Widget()->close();
    }
    // Whatever the worker posted went with the page.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // A Go that queues behind a running one, then the close.
    Harness h;
    Go(h, Slow, TwentyThousand);
    Go(h, AllSucceed, TwoThousand);
}

}  // namespace
}  // namespace norvane::formula_large_request_test
