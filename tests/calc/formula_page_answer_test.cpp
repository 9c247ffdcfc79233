// What the Formula page keeps of a request: the list capped, the counts, every point that succeeded,
// and which requests it computes on the window's thread.

#include "calc/formula_page_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane {
namespace {

// The candidates that succeeded, in order, as the full answer holds them.
std::vector<const FormulaCandidateResult*> Succeeded(const FormulaCalcResult& full)
{
    std::vector<const FormulaCandidateResult*> out;
    for (const FormulaCandidateResult& c : full.candidates) {
        if (c.error.empty()) out.push_back(&c);
    }
    return out;
}

// Checks `page` against the full answer it was cut from: each listed line is the line of the
// full answer's candidate it names, and the points are every success, in order.
void ExpectCutFrom(const FormulaPageAnswer& page, const FormulaCalcResult& full)
{
    const std::vector<const FormulaCandidateResult*> ok = Succeeded(full);
    ASSERT_EQ(page.points.size(), ok.size());
    for (std::size_t i = 0; i < ok.size(); ++i) {
        EXPECT_EQ(page.points[i].name, ok[i]->assignments);
        EXPECT_EQ(page.points[i].lat, ok[i]->point.lat);
        EXPECT_EQ(page.points[i].lon, ok[i]->point.lon);
    }
    std::string lines;
    ASSERT_EQ(page.lineItems.size(), page.result.candidates.size());
    ASSERT_EQ(page.list.size(), page.lineItems.size());
    for (std::size_t line = 0; line < page.lineItems.size(); ++line) {
        ASSERT_EQ(page.lineItems[line], static_cast<int>(line));
        const FormulaCandidateResult& listed = page.result.candidates[line];
        EXPECT_EQ(listed.assignments, ok[line]->assignments);
        EXPECT_EQ(listed.conversion.degMin, ok[line]->conversion.degMin);
        EXPECT_EQ(page.list[line], FormulaCandidateLine(*ok[line]));
        AppendFormulaCandidateLine(*ok[line], lines);
    }
    // The list's lines in English are the lines norvane-cli writes.
    std::string listed;
    for (const Message& line : page.list) listed += EnglishText(line) + "\n";
    EXPECT_EQ(listed, lines);
    EXPECT_EQ(page.unlisted, ok.size() - page.lineItems.size());
    EXPECT_EQ(page.total, full.candidates.size());
    EXPECT_EQ(page.result.candidateList, "");
    EXPECT_EQ(page.message, FormulaCountsLine(full));
    EXPECT_EQ(page.result.statusLine, page.message);
    EXPECT_EQ(page.result.shown, ok.empty() ? -1 : 0);  // the first that succeeded
}

TEST(FormulaPageAnswer, SmallRequestsListOnlyThoseThatSucceededAndCountThem)
{
    const char* templ = "N 47 (60/A).00B E 8 0.000";
    const FormulaCalcResult full = CalculateFormula(templ, "A=0-2 B=1,12");
    const FormulaPageAnswer page = FormulaPageAnswerOf(CalculateFormula(templ, "A=0-2 B=1,12"));
    EXPECT_FALSE(page.whole);
    ExpectCutFrom(page, full);
    EXPECT_EQ(page.lineItems, (std::vector<int>{0, 1}));
    EXPECT_EQ(page.message, "6 candidates: 2 succeeded, 4 failed");
    EXPECT_EQ(page.result.candidates[0].assignments, "A=2 B=1");
    EXPECT_EQ(page.unlisted, 0u);
    ASSERT_EQ(page.points.size(), 2u);
    EXPECT_EQ(page.points[1].name, "A=2 B=12");
    EXPECT_EQ(page.points[1].desc, "N 47 30.0012 E 8 0.000 (B has more than one digit)");

    // One candidate: no list, its warning the message; a failed request: no points.
    const FormulaPageAnswer one =
        FormulaPageAnswerOf(CalculateFormula("N 53 08.(850-2*X) E 9 53.900", "X=380"));
    EXPECT_TRUE(one.list.empty());
    EXPECT_TRUE(one.lineItems.empty());
    EXPECT_EQ(one.message, "Warning: (850-2*X) padded to 090");
    EXPECT_EQ(one.points.size(), 1u);
    const FormulaPageAnswer failed = FormulaPageAnswerOf(CalculateFormula("N 47 1A.000 E 8 0", ""));
    EXPECT_EQ(failed.message, "no value for A");
    EXPECT_TRUE(failed.points.empty());

    // 1,000 that all succeed: every one a line, no line for more.
    const FormulaPageAnswer most =
        FormulaPageAnswerOf(CalculateFormula("N 47 1A.BCD E 8 0.000", "A=0 B=0-9 C=0-9 D=0-9"));
    EXPECT_EQ(most.lineItems.size(), FormulaListedMax);
    EXPECT_EQ(most.unlisted, 0u);
}

TEST(FormulaPageAnswer, LargeRequestsListOnlyTheFirstThousandThatSucceeded)
{
    // Of the listing's code with four unknown digits, 11 of 10,000 pass the check digits.
    const char* code = "C143E0 (B+C+D)70486 25(C-B)(E-D)52";
    const char* ranges = "B=0-9 C=0-9 D=0-9 E=0-9";
    const FormulaCalcResult full = CalculateFormula(code, ranges);
    const FormulaPageAnswer page = FormulaPageAnswerOf(CalculateFormula(code, ranges));
    EXPECT_FALSE(page.whole);
    EXPECT_EQ(page.message, "10,000 candidates: 11 succeeded, 9,989 failed (944 check digits)");
    EXPECT_EQ(page.lineItems.size(), 11u);
    ExpectCutFrom(page, full);

    // 2,000 that all succeed: the first 1,000 listed, all 2,000 kept as points.
    const char* templ = "N 47 1C.DFG E 8 0.000";
    const FormulaCalcResult many = CalculateFormula(templ, "C=0-1 D=0-9 F=0-9 G=0-9");
    const FormulaPageAnswer capped = FormulaPageAnswerOf(CalculateFormula(templ, "C=0-1 D=0-9 F=0-9 G=0-9"));
    EXPECT_EQ(capped.lineItems.size(), FormulaListedMax);
    EXPECT_EQ(capped.unlisted, 1000u);
    EXPECT_EQ(capped.message, "2,000 candidates: 2,000 succeeded, 0 failed");
    ExpectCutFrom(capped, many);

    // None succeeded: nothing listed or shown.
    const FormulaPageAnswer none =
        FormulaPageAnswerOf(CalculateFormula("N 47 6C.DFG E 8 0.000", "C=0-1 D=0-9 F=0-9 G=0-9"));
    EXPECT_EQ(none.message, "2,000 candidates: 0 succeeded, 2,000 failed");
    EXPECT_TRUE(none.list.empty());
    EXPECT_EQ(none.result.shown, -1);
    EXPECT_TRUE(none.points.empty());
}

TEST(FormulaPageAnswer, WhichRequestsAreComputedAtOnce)
{
    std::string long101 = "N 47 A.BCD E 8";
    long101.resize(101, ' ');
    // clang-format off
    const struct {
        std::string templ;
        const char* values;
        std::uint64_t combinations;
        bool atOnce;
    } cases[] = {
        {"N 47 1A.BCD E 8 0.000", "A=1 B=2 C=3 D=4", 1, true},
        {"N 47 1A.BCD E 8 0.000", "A=0-9 B=0-9 C=0-9", 0, true},           // D has no value: fails at once
        {"N 47 (A+ E 8", "A=1-9", 0, true},                                  // the template does not read
        {"N 47 1A.BCD E 8 0.000", "A=0-9 B=0-9 C=0-9 D=0", 1000, true},
        {"N 47 1A.BCD E 8 0.000", "A=0-9 B=0-9 C=0-9 D=0,1 F=2", 2000, false},
        {long101, "A=0-9 B=0-9 C=0-9 D=0", 1000, false},  // 101,000 bytes to substitute
        {"C143E0 (B+C+D)70486 25(C-B)(E-D)52", "B=0-9 C=0-9 D=0-9 E=0-9", 10000, false},
        {"N 47 A.BCD E 8 0", "A=0-99 B=0-99 C=0-99 D=0-9", 10000000, true},  // refused before computing
        {"N 47 A.BCD E 8" + std::string(200, ' '), "A=0-9 B=0-9 C=0-99 D=0-9", 100000, true},  // too much text
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ + " / " + c.values);
        EXPECT_EQ(FormulaCombinations(c.templ, c.values), c.combinations);
        EXPECT_EQ(FormulaComputesAtOnce(c.templ, c.values), c.atOnce);
    }
}

}  // namespace
}  // namespace norvane
