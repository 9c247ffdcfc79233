#include "calc/formula_calc.h"
#include "calc/coord_convert_calc.h"

#include <gtest/gtest.h>

#include <string>

namespace norvane {
namespace {

void ExpectSameConversion(const CoordConversionResult& got, const std::string& typed)
{
    const CoordConversionResult want = CalculateCoordConversion(typed);
    ASSERT_EQ(want.status, CalcStatus::Succeeded);
    EXPECT_EQ(got.status, CalcStatus::Succeeded);
    EXPECT_EQ(got.deg, want.deg);
    EXPECT_EQ(got.degMin, want.degMin);
    EXPECT_EQ(got.degMinSec, want.degMinSec);
    EXPECT_EQ(got.utm, want.utm);
}

TEST(CalculateFormula, OneCandidateAsTheCoordConversionPageWritesIt)
{
    const FormulaCalcResult r = CalculateFormula("N 53 08.(850-2*X) O 9 5[Y+1].[Z*3]00", "X=380 Y=2 Z=3");
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    ASSERT_EQ(r.candidates.size(), 1u);
    EXPECT_EQ(r.shown, 0);
    EXPECT_EQ(r.variables, "X Y Z");
    const FormulaCandidateResult& c = r.candidates[0];
    EXPECT_EQ(c.assignments, "X=380 Y=2 Z=3");
    EXPECT_EQ(c.varying, "");
    EXPECT_EQ(c.text, "N 53 08.090 O 9 53.900");
    // The O of "Ost" is read as E, as a typed E would be.
    ExpectSameConversion(c.conversion, "N 53 08.090 E 9 53.900");
    EXPECT_EQ(c.conversion.degMin, "N 53 08.090, E 9 53.900");
    EXPECT_EQ(r.statusLine, "Warning: (850-2*X) padded to 090");
    EXPECT_EQ(r.candidateList, "");
}

TEST(CalculateFormula, ReadsTheTextAsEveryPageReadsAPoint)
{
    // A full Plus code of digits only reads as its cell on every page; so here.
    const FormulaCalcResult r = CalculateFormula("22222222+A2", "A=2");
    ASSERT_EQ(r.candidates.size(), 1u);
    EXPECT_EQ(r.candidates[0].error, "");
    ExpectSameConversion(r.candidates[0].conversion, "22222222+22");
}

TEST(CalculateFormula, MessagesAndVariables)
{
    const FormulaCalcResult skipped = CalculateFormula("", "A=1");
    EXPECT_EQ(skipped.status, CalcStatus::Skipped);

    const FormulaCalcResult missing = CalculateFormula("N 47 1A.BCD E 8 0.000", "A=1 C=3");
    EXPECT_EQ(missing.status, CalcStatus::Failed);
    EXPECT_EQ(missing.message, "no value for B, D");
    EXPECT_EQ(missing.statusLine, missing.message);
    EXPECT_EQ(missing.variables, "A B C D (no value: B D)");

    const FormulaCalcResult unread = CalculateFormula("N 47 (A+ E 8", "");
    EXPECT_EQ(unread.status, CalcStatus::Failed);
    EXPECT_EQ(unread.variables, "");

    const FormulaCalcResult badValues = CalculateFormula("N 47 1A.000 E 8 0.000", "A=");
    EXPECT_EQ(badValues.variables, "A");
    EXPECT_EQ(badValues.statusLine, "values: the values end where a number for A belongs");

    const FormulaCalcResult none = CalculateFormula("N 47 12.345 E 8 0", "");
    EXPECT_EQ(none.variables, "none");
    EXPECT_EQ(none.statusLine, "");

    const FormulaCalcResult failed = CalculateFormula("N 47 (A/3).000 E 8 0", "A=7");
    ASSERT_EQ(failed.status, CalcStatus::Succeeded);
    EXPECT_EQ(failed.failed, 1u);
    EXPECT_EQ(failed.shown, 0);
    EXPECT_EQ(failed.statusLine, "(A/3) is not a whole number: 7/3");
    EXPECT_EQ(failed.candidates[0].conversion.status, CalcStatus::Skipped);
}

TEST(CalculateFormula, RangesListEveryCandidateAndShowTheFirstThatSucceeds)
{
    const FormulaCalcResult r = CalculateFormula("N 47 (60/A).00B E 8 0.000", "A=0-2 B=1,12");
    ASSERT_EQ(r.candidates.size(), 6u);
    EXPECT_EQ(r.failed, 4u);
    EXPECT_EQ(r.shown, 4);
    EXPECT_EQ(r.candidates[4].varying, "A=2 B=1");
    ExpectSameConversion(r.candidates[4].conversion, "N 47 30.001 E 8 0.000");
    EXPECT_EQ(r.statusLine, "6 candidates, 4 failed; the boxes show A=2 B=1");
    EXPECT_EQ(r.candidateList,
              "A=0 B=1  error: (60/A) divides by zero: 60/0\n"
              "A=0 B=12  error: (60/A) divides by zero: 60/0\n"
              "A=1 B=1  error: cannot read as a coordinate: N 47 60.001 E 8 0.000\n"
              "A=1 B=12  error: cannot read as a coordinate: N 47 60.0012 E 8 0.000\n"
              "A=2 B=1  N 47 30.001 E 8 0.000\n"
              "A=2 B=12  N 47 30.0012 E 8 0.000  (warning: B has more than one digit)\n");

    const FormulaCalcResult allFailed = CalculateFormula("N 47 (1/A).000 E 8 0", "A=0,0");
    EXPECT_EQ(allFailed.shown, -1);
    EXPECT_EQ(allFailed.statusLine, "2 candidates, all failed");

    const FormulaCalcResult fine = CalculateFormula("A.5, 8", "A=1-2");
    EXPECT_EQ(fine.statusLine, "2 candidates; the boxes show A=1");
    EXPECT_EQ(fine.candidateList, "A=1  1.5, 8\nA=2  2.5, 8\n");
}

}  // namespace
}  // namespace norvane
