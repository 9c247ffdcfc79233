#include "formula/formula.h"
#include "formula/formula_template.h"
#include "formula/formula_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// One template with single values: the substituted text, its warnings, and the error of the
// candidate (or of the request when `text` is empty and the request itself fails).
struct Case {
    const char* templ;
    const char* values;
    const char* text;                   // expected substituted text ("" when none)
    std::vector<std::string> warnings;  // exactly, in order
    const char* error;                  // a part of the expected message; "" for success
};

// clang-format off
const Case Cases[] = {
    // The worked examples. Every other character stays as typed; the E of "2E" is a variable.
    {"N 47\xC2\xB0 1A.BCD E 008\xC2\xB0 2E.FGH", "A=2 B=3 C=4 D=5 E=6 F=7 G=8 H=9",
     "N 47\xC2\xB0 12.345 E 008\xC2\xB0 26.789", {}, ""},
    {"N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", "X=380 Y=2 Z=3", "N 53 08.090 E 9 53.900",
     {"(850-2*X) padded to 090"}, ""},
    // A lone number reads, as a typed one does: not at all (nothing tells latitude from longitude).
    {"(AB+1)", "A=1 B=2", "13", {}, "cannot read as a coordinate: 13"},
    {"(A(B+1))", "A=1, B=2", "13", {}, "cannot read as a coordinate: 13"},
    {"(AB+1), [B]", "A=1 B=2", "13, 2", {}, ""},

    // Hemisphere letters: any case, O for east, W; a letter N/S elsewhere is a variable, and so
    // is an E/W/O not preceded by a blank or comma or not followed by a blank or digit.
    {"n 47 1a.bcd e 008 2e.fgh", "a=2 b=3 c=4 d=5 e=6 f=7 g=8 h=9", "n 47 12.345 e 008 26.789", {}, ""},
    {"N 47 12.345 O 8 2O.789", "O=6", "N 47 12.345 O 8 26.789", {}, ""},
    {"S 3N 0S.000 W0 5W.000", "N=3 S=5 W=9", "S 33 05.000 W0 59.000", {}, ""},
    {"N 47 12.345,E008 26.789", "", "N 47 12.345,E008 26.789", {}, ""},
    {"N 47 12.345 E(A) 8", "A=1", "", {}, "no value for E"},
    {"N 47 12.345 EW 8 26.789", "E=1 W=2", "N 47 12.345 12 8 26.789", {}, "cannot read"},
    {"  s 33 05.000 w 070 59.000", "", "  s 33 05.000 w 070 59.000", {}, ""},
    // Unicode spaces pasted from web pages are blanks: the no-break space (U+00A0) before the E
    // and around it, the narrow one (U+202F), the ideographic one (U+3000), also at the start
    // and inside brackets (the E was a variable with no value; the group was refused).
    {"N 52\xC2\xB0\xC2\xA0" "3A.BCD\xC2\xA0" "E 013\xC2\xB0\xC2\xA0" "2F.GHI",
     "A=1 B=2 C=3 D=4 F=5 G=6 H=7 I=8",
     "N 52\xC2\xB0\xC2\xA0" "31.234\xC2\xA0" "E 013\xC2\xB0\xC2\xA0" "25.678", {}, ""},
    {"\xC2\xA0N 47 1A.000\xE2\x80\xAF" "E\xE3\x80\x80" "8 0.000", "A=2",
     "\xC2\xA0N 47 12.000\xE2\x80\xAF" "E\xE3\x80\x80" "8 0.000", {}, ""},
    {"N 47 [A\xC2\xA0+\xE2\x80\x89" "1].000 E 8 0.000", "A=2", "N 47 3.000 E 8 0.000", {}, ""},
    {"N 47 1A.000\xC2\xA1" "E 8 0.000", "A=2 E=1", "N 47 12.000\xC2\xA1" "1 8 0.000", {}, "cannot read"},  // U+00A1 is no space
    // U+FEFF (a byte-order mark or zero-width no-break space, as the finder reads it too) is a
    // blank: the E after it is a hemisphere letter, and it is skipped in a group.
    {"N 47 1A.000\xEF\xBB\xBF" "E 8 0.000", "A=2", "N 47 12.000\xEF\xBB\xBF" "E 8 0.000", {}, ""},
    {"N 47 [A\xEF\xBB\xBF+1].000 E 8 0.000", "A=2", "N 47 3.000 E 8 0.000", {}, ""},
    // No hemisphere letters: signed numbers; an E after digits is a variable.
    {"-4A.5, 1E.25", "A=7 E=3", "-47.5, 13.25", {}, ""},

    // Variables outside brackets stand for their digits; more than one is a warning.
    {"A.5, 8", "A=12", "12.5, 8", {"A has more than one digit"}, ""},
    {"AA.5, B.A", "A=10 B=0", "1010.5, 0.10", {"A has more than one digit"}, "cannot read"},

    // Padding: only a group that is the whole fraction; more than three digits warns.
    {"N 47 12.(A) E 8 0.(A*10)", "A=7", "N 47 12.007 E 8 0.070",
     {"(A) padded to 007", "(A*10) padded to 070"}, ""},
    {"N 47 12.(A)5 E 8 0.[A]A", "A=1", "N 47 12.15 E 8 0.11", {}, ""},
    {"N 47 1(A).500 E 8 0.000", "A=2", "N 47 12.500 E 8 0.000", {}, ""},
    {"N 47 12.(A*1000)' E 8 0.(B)B", "A=5 B=0", "N 47 12.5000' E 8 0.00",
     {"(A*1000) has more than three digits: 5000"}, ""},
    {"N 47 12.[A+B] E 8 0.000", "A=300 B=45", "N 47 12.345 E 8 0.000", {}, ""},

    // Expressions: precedence, right-binding powers, unary minus, nested groups, the other
    // signs, joined operands (leading zeros of written numbers count), cs and ics.
    {"N 47 [(A+1)*(B+(C-1))].000 E 8 0.000", "A=1 B=2 C=3", "N 47 8.000 E 8 0.000", {}, ""},
    {"N [2^3^2-470] 0.000 E [10-2^3] [2*-3+10].000", "", "N 42 0.000 E 2 4.000", {}, ""},
    {"N 47 [-2^2+30].000 E 8 [17%5 + 20 : 4 \xC3\x97 2 - 9 \xC3\xB7 3].000", "",
     "N 47 26.000 E 8 9.000", {}, ""},
    {"N 47 [A05-100].000 E 8 [A 0 B].000", "A=1 B=2", "N 47 5.000 E 8 102.000", {}, "cannot read"},
    {"N 47 [cs(AB)].000 E 8 [ics(AB)][CS(0-AB)].000", "A=9 B=8", "N 47 17.000 E 8 817.000", {},
     "cannot read"},
    {"N 47 [2cs(A)+ics(0)].000 E 8 [(A)(B)+0].000", "A=55 B=3", "N 47 210.000 E 8 553.000",
     {}, "cannot read"},
    {"N 47 [+3].000 E 8 [--3].000", "", "N 47 3.000 E 8 3.000", {}, ""},

    // Candidate errors name the group and the values.
    {"N 47 (A/3).000 E 8 0.000", "A=7", "", {}, "(A/3) is not a whole number: 7/3"},
    {"N 47 (A/B).000 E 8 0.000", "A=7 B=0", "", {}, "(A/B) divides by zero: 7/0"},
    {"N 47 (A%B).000 E 8 0.000", "A=7 B=0", "", {}, "(A%B) divides by zero: 7%0"},
    {"N 47 (A\xC3\xB7" "3).000 E 8 0.000", "A=7", "", {}, "is not a whole number: 7\xC3\xB7" "3"},
    {"N 47 (2^-1).000 E 8 0.000", "", "", {}, "(2^-1) is not a whole number: 2^-1"},
    {"N 47 (0^-1).000 E 8 0.000", "", "", {}, "divides by zero: 0^-1"},
    {"N 47 (1^-5+(0-1)^-3+2).000 E 8 0.000", "", "N 47 2.000 E 8 0.000", {}, ""},
    {"N 47 (A*B).000 E 8 0.000", "A=9223372036854775807 B=2", "", {},
     "(A*B) overflows: 9223372036854775807*2"},
    {"N 47 (2^63).000 E 8 0.000", "", "", {}, "(2^63) overflows: 2^63"},
    {"N 47 (2^62).000 E 8 0.000", "", "N 47 4611686018427387904.000 E 8 0.000", {}, "cannot read"},
    {"N 47 (A+1).000 E 8 0.000", "A=9223372036854775807", "", {}, "overflows: 9223372036854775807+1"},
    {"N 47 (0-A-1-1).000 E 8 0.000", "A=9223372036854775807", "", {}, "overflows: -9223372036854775808-1"},
    {"N 47 (AB).000 E 8 0.000", "A=922337203685477581 B=0", "", {}, "overflows: 922337203685477581 joined with 0"},
    {"N 47 (A(0-1)).000 E 8 0.000", "A=1", "", {}, "joins a negative number as digits: 1 and -1"},
    {"N 47 (A-9).000 E 8 0.000", "A=2", "", {}, "(A-9) is negative: -7"},
    {"N 47 6A.000 E 8 0.000", "A=5", "N 47 65.000 E 8 0.000", {}, "cannot read as a coordinate: N 47 65.000"},
    {"N 47 12.000 E 8 0 6A", "A=0", "N 47 12.000 E 8 0 60", {}, "cannot read"},
    {"N 9A 0.000 E 8 0.000", "A=5", "N 95 0.000 E 8 0.000", {}, "cannot read as a coordinate: N 95 0.000"},
    {"N 90 0.000 E 18A 0.000", "A=0", "N 90 0.000 E 180 0.000", {}, ""},
    {"N 47 0.000 W 18A 0.000", "A=1", "N 47 0.000 W 181 0.000", {}, "longitude outside \xC2\xB1" "180: -181.00000000"},

    // Request errors: the template or the values cannot be read, or a value is missing.
    {"N 47 1A.BCD E 8 0.000", "A=1 B=2", "", {}, "no value for C, D"},
    {"N 47 (A+1 E 8", "A=1", "", {}, "unbalanced brackets: ( at character 6 is not closed"},
    {"N 47 A+1) E 8", "A=1", "", {}, "unbalanced brackets: ) at character 9 closes nothing"},
    {"N 4\xC2\xB0 [A+1) E 8", "A=1", "", {}, "unbalanced brackets: [ at character 6 closed by ) at character 10"},
    {"N 47 (sin(A)).000 E 8", "A=1", "", {}, "(sin(A)): unknown function sin"},
    {"N 47 (AB(A)).000 E 8", "A=1 B=2", "", {}, "unknown function AB"},
    {"N 47 (A+).000 E 8", "A=1", "", {}, "(A+): missing number after +"},
    {"N 47 (*A).000 E 8", "A=1", "", {}, "(*A): missing number before *"},
    {"N 47 (A+()).000 E 8", "A=1", "", {}, "(A+()): empty brackets"},
    {"N 47 (1.5).000 E 8", "", "", {}, "(1.5): unexpected '.' (whole numbers only)"},
    {"N 47 (A\xC2\xB0).000 E 8", "A=1", "", {}, "unexpected '\xC2\xB0'"},
    {"N 47 (A\x01).000 E 8", "A=1", "", {}, "unexpected byte 0x01"},
    {"N 47 (99999999999999999999).000 E 8", "", "", {}, "number too large: 99999999999999999999"},
    {"N 47 1A.000 E 8 0.000", "A=1-", "", {}, "values: the values end where a number for A belongs"},
};
// clang-format on

TEST(EvaluateFormula, CaseTable)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.templ) + "  with  " + c.values);
        const FormulaResult r = EvaluateFormula(c.templ, c.values);
        if (!r.error.empty()) {
            EXPECT_TRUE(r.candidates.empty());
            EXPECT_STREQ(c.text, "") << "request failed: " << r.error;
            EXPECT_THAT(EnglishText(r.error), HasSubstr(c.error));
            EXPECT_NE(std::string(c.error), "");
            continue;
        }
        ASSERT_EQ(r.candidates.size(), 1u);
        const FormulaCandidate& candidate = r.candidates[0];
        EXPECT_EQ(candidate.text, c.text);
        EXPECT_THAT(candidate.warnings, ElementsAreArray(c.warnings));
        if (*c.error == '\0') {
            EXPECT_EQ(candidate.error, "");
        } else {
            EXPECT_THAT(EnglishText(candidate.error), HasSubstr(c.error));
        }
    }
}

TEST(EvaluateFormula, ReadsTheSubstitutedTextAsTheReaderDoes)
{
    const FormulaResult r =
        EvaluateFormula("N 47\xC2\xB0 1A.BCD O 008\xC2\xB0 2E.FGH", "A=2 B=3 C=4 D=5 E=6 F=7 G=8 H=9");
    ASSERT_EQ(r.candidates.size(), 1u);
    const FormulaCandidate& c = r.candidates[0];
    EXPECT_EQ(c.text, "N 47\xC2\xB0 12.345 O 008\xC2\xB0 26.789");  // the O stays as typed
    EXPECT_EQ(c.readText, "N 47\xC2\xB0 12.345 E 008\xC2\xB0 26.789");
    EXPECT_DOUBLE_EQ(c.point.lat, 47 + 12.345 / 60);
    EXPECT_DOUBLE_EQ(c.point.lon, 8 + 26.789 / 60);

    const FormulaResult south = EvaluateFormula("S 3A.5, W 7B.25", "A=3 B=0");
    ASSERT_EQ(south.candidates.size(), 1u);
    EXPECT_DOUBLE_EQ(south.candidates[0].point.lat, -33.5);
    EXPECT_DOUBLE_EQ(south.candidates[0].point.lon, -70.25);
}

TEST(EvaluateFormula, ACallerMayReadTheTextItsOwnWay)
{
    const auto readsNothing = [](GeoPoint&, const std::string&) { return false; };
    const FormulaResult r = EvaluateFormula("N 47 1A.000 E 8 0.000", "A=1-2", readsNothing);
    ASSERT_EQ(r.candidates.size(), 2u);
    EXPECT_EQ(r.candidates[1].error, "cannot read as a coordinate: N 47 12.000 E 8 0.000");
    const auto readsFar = [](GeoPoint& p, const std::string&) {
        p.lat = 91;
        return true;
    };
    EXPECT_EQ(EvaluateFormula("1", "", readsFar).candidates[0].error,
              "latitude outside \xC2\xB1"
              "90: 91.00000000");
}

TEST(EvaluateFormula, VariablesAndMissingValues)
{
    const FormulaResult r = EvaluateFormula("N 47 1A.B(C+cs(D)) E 8 [ics(Z)]", "A=1 Z=0 Q=5");
    EXPECT_EQ(FormulaVariableNames(r.variables), "A B C D Z");
    EXPECT_EQ(FormulaVariableNames(r.missing), "B C D");
    EXPECT_EQ(r.error, "no value for B, C, D");

    const FormulaResult none = EvaluateFormula("N 47 12.345 E 8 26.789", "");
    EXPECT_EQ(none.variables, 0u);
    ASSERT_EQ(none.candidates.size(), 1u);
    EXPECT_EQ(none.candidates[0].assignments, "");
    EXPECT_EQ(none.candidates[0].error, "");
}

std::vector<std::string> AssignmentsOf(const FormulaResult& r)
{
    std::vector<std::string> out;
    for (const FormulaCandidate& c : r.candidates) out.push_back(c.assignments);
    return out;
}

TEST(EvaluateFormula, RangesExpandAlphabeticallyWithTheLastFastest)
{
    // Written order within a list, descending ranges and steps; unused letters are ignored.
    const FormulaResult r = EvaluateFormula("N 47 B.A E 8 C", "C=8-2/3 Z=0-99999999999 B=1,0 A=5");
    ASSERT_EQ(r.error, "");
    EXPECT_THAT(AssignmentsOf(r), ElementsAre("A=5 B=1 C=8", "A=5 B=1 C=5", "A=5 B=1 C=2", "A=5 B=0 C=8",
                                              "A=5 B=0 C=5", "A=5 B=0 C=2"));
    EXPECT_EQ(FormulaVariableNames(r.ranged), "B C");
    EXPECT_EQ(r.candidates[0].values['C' - 'A'], 8);
    EXPECT_EQ(r.candidates[0].values['Z' - 'A'], 0);  // not used
    EXPECT_EQ(r.candidates[0].text, "N 47 1.5 E 8 8");
    EXPECT_EQ(r.candidates[5].text, "N 47 0.5 E 8 2");

    const FormulaResult lists = EvaluateFormula("A.0, 0", "A=2-8/2,1-3 , 0,7,9-9/4");
    EXPECT_THAT(AssignmentsOf(lists),
                ElementsAre("A=2", "A=4", "A=6", "A=8", "A=1", "A=2", "A=3", "A=0", "A=7", "A=9"));
}

TEST(EvaluateFormula, AFailedCandidateDoesNotStopTheOthers)
{
    const FormulaResult r = EvaluateFormula("N 47 (60/A).000 E 8 0.000", "A=0-3");
    ASSERT_EQ(r.candidates.size(), 4u);
    EXPECT_EQ(r.candidates[0].error, "(60/A) divides by zero: 60/0");
    EXPECT_EQ(r.candidates[1].error, "cannot read as a coordinate: N 47 60.000 E 8 0.000");
    EXPECT_EQ(r.candidates[2].error, "");
    EXPECT_EQ(r.candidates[2].text, "N 47 30.000 E 8 0.000");
    EXPECT_EQ(r.candidates[3].text, "N 47 20.000 E 8 0.000");
}

TEST(EvaluateFormula, AtMostAHundredThousandCombinationsCheckedFirst)
{
    // Every candidate would fail; the count is refused before any is tried.
    EXPECT_EQ(EvaluateFormula("N (A/0)B C D", "A=1-123456 B=0 C=0 D=0").error,
              "123,456 combinations; at most 100,000");
    EXPECT_EQ(EvaluateFormula("N (A/0)B C D", "A=1-8 B=0-7 C=0-7 D=0-7").candidates.size(), 4096u);
    EXPECT_EQ(EvaluateFormula("A.BC, DE", "A=0-9 B=0-9 C=0-9 D=0-9 E=0-9").candidates.size(), 100000u);
    EXPECT_EQ(EvaluateFormula("A.BC, DE", "A=0-9 B=0-9 C=0-9 D=0-9 E=0-9,1").error,
              "110,000 combinations; at most 100,000");
    EXPECT_EQ(EvaluateFormula("A.B, C", "A=0-9223372036854775807 B=0-9223372036854775807 C=0-9").error,
              "more than 18,446,744,073,709,551,615 combinations; at most 100,000");
    // A long template allows fewer combinations; alone it is never refused for its length.
    const std::string longTemplate = "N 47 1A.000 E 8 0.000" + std::string(1979, ' ');
    EXPECT_EQ(EvaluateFormula(longTemplate, "A=0-5000").error,
              "a template of 2,000 characters allows at most 5,000 combinations, not 5,001");
    EXPECT_EQ(EvaluateFormula(longTemplate, "A=0-4999").candidates.size(), 5000u);
    EXPECT_EQ(EvaluateFormula(std::string(2000000, ' ') + "1A, 2", "A=3").candidates.size(), 1u);
    EXPECT_EQ(FormulaCountText(0), "0");
    EXPECT_EQ(FormulaCountText(999), "999");
    EXPECT_EQ(FormulaCountText(1000000), "1,000,000");
}

TEST(FormulaAssignments, ValueTexts)
{
    struct ValuesCase {
        const char* values;
        const char* error;  // "" for accepted
    };
    const ValuesCase cases[] = {
        {"", ""},
        {" ,A=1,,B = 2 - 4 / 2 ,\tc=3 ", ""},
        {"A=1 2 3", ""},
        {"A=9223372036854775807", ""},
        {"A=9223372036854775808", "values: A: value too large: 9223372036854775808"},
        {"A=-1", "values: A: values are whole numbers from 0"},
        {"A=", "values: the values end where a number for A belongs"},
        {"A=x", "values: expected a number for A at \"x\""},
        {"A 1", "values: no '=' after A"},
        {"AB=1", "values: one letter per variable: AB..."},
        {"=1", "values: expected a letter at \"=1\""},
        {"A=1 a=2", "values: A is assigned twice"},
        {"A=2-8/0", "values: A=2-8/0: a step of 0"},
        {"A=8/2", "values: A=8/...: a step needs a range, as in 2-8/2"},
        {"A=1;B=2", "values: expected a value at \";B=2\""},
        {"A=1 \xC3\xA4=2", "values: expected a value at \"\xC3\xA4=2\""},
    };
    for (const ValuesCase& c : cases) {
        FormulaAssignments out;
        Message error;
        EXPECT_EQ(ParseFormulaAssignments(c.values, out, error), *c.error == '\0') << c.values;
        EXPECT_EQ(error, c.error) << c.values;
    }

    FormulaAssignments out;
    Message error;
    ASSERT_TRUE(ParseFormulaAssignments(" ,A=1,,B = 2 - 4 / 2 ,\tc=3 ", out, error));
    EXPECT_EQ(out.assigned, 0b111u);
    EXPECT_THAT(FormulaValuesOf(out.lists[1]), ElementsAre(2, 4));
    EXPECT_THAT(FormulaValuesOf(out.lists[2]), ElementsAre(3));
    // Ranges at the top of the 64-bit values neither overflow nor step past their end.
    ASSERT_TRUE(ParseFormulaAssignments("A=9223372036854775800-9223372036854775807/5", out, error));
    EXPECT_THAT(FormulaValuesOf(out.lists[0]), ElementsAre(9223372036854775800, 9223372036854775805));
    ASSERT_TRUE(ParseFormulaAssignments("A=9223372036854775807-0/4611686018427387904", out, error));
    EXPECT_THAT(FormulaValuesOf(out.lists[0]), ElementsAre(9223372036854775807, 4611686018427387903));
    EXPECT_EQ(FormulaValueCount(out.lists[0]), 2u);
}

}  // namespace
}  // namespace norvane
