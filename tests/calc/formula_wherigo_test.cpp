// Formula templates that substitute to Reverse Wherigo codes: read as codes, their check digits
// pruning the candidates, and the counts the Formula page shows.

#include "calc/formula_calc.h"
#include "grids/reverse_wherigo.h"

#include <gtest/gtest.h>

#include <string>

namespace norvane {
namespace {

bool ThreeSixDigitGroups(const std::string& text)
{
    return ReadReverseWherigo(text).status != WherigoStatus::NotACode;
}

// A listing's code with four unknown digits: of the 10,000 combinations 955 give three groups of
// six digits (the others a negative group or a group of seven digits) and only 11 of those pass
// the check digits.
TEST(FormulaWherigo, CheckDigitsPruneTheCandidates)
{
    const FormulaCalcResult r =
        CalculateFormula("C143E0 (B+C+D)70486 25(C-B)(E-D)52", "B=0-9 C=0-9 D=0-9 E=0-9");
    ASSERT_EQ(r.status, CalcStatus::Succeeded) << r.message;
    ASSERT_EQ(r.candidates.size(), 10000u);
    std::size_t shaped = 0;
    std::size_t read = 0;
    for (const FormulaCandidateResult& c : r.candidates) {
        if (!ThreeSixDigitGroups(c.text)) {
            EXPECT_FALSE(c.error.empty()) << c.text;
            continue;
        }
        ++shaped;
        const WherigoReading code = ReadReverseWherigo(c.text);
        if (code.status == WherigoStatus::Read) {
            ++read;
            EXPECT_EQ(c.error, "") << c.text;
            EXPECT_EQ(c.point.lat, WherigoDegrees(code.latE5));
            EXPECT_EQ(c.point.lon, WherigoDegrees(code.lonE5));
            EXPECT_EQ(c.conversion.coordText, code.code);
        } else {
            EXPECT_EQ(code.status, WherigoStatus::CheckDigits) << c.text;
            EXPECT_EQ(c.error, "Reverse Wherigo check digits do not match: " + code.code);
        }
    }
    EXPECT_EQ(shaped, 955u);
    EXPECT_EQ(read, 11u);
    EXPECT_EQ(r.succeeded, 11u);
    EXPECT_EQ(r.failed, 9989u);
    EXPECT_EQ(r.failedCheckDigits, 944u);
    EXPECT_EQ(FormulaCountsLine(r), "10,000 candidates: 11 succeeded, 9,989 failed (944 check digits)");
    // The boxes show the first that succeeded.
    ASSERT_GE(r.shown, 0);
    EXPECT_EQ(r.candidates[static_cast<std::size_t>(r.shown)].error, "");
}

TEST(FormulaWherigo, OneCandidateAndTheCountsWithoutCodes)
{
    const FormulaCalcResult good = CalculateFormula("1041A1 924569 248105", "A=8");
    ASSERT_EQ(good.candidates.size(), 1u);
    EXPECT_EQ(good.candidates[0].error, "");
    EXPECT_EQ(good.candidates[0].conversion.deg, "46.21101000,25.59849000");

    const FormulaCalcResult bad = CalculateFormula("5804A8 850012 847837", "A=9");
    ASSERT_EQ(bad.candidates.size(), 1u);
    EXPECT_EQ(bad.statusLine, "Reverse Wherigo check digits do not match: 580498 850012 847837");
    EXPECT_EQ(bad.failedCheckDigits, 1u);

    const FormulaCalcResult plain = CalculateFormula("N 47 (60/A).000 E 8 0.000", "A=1-4");
    EXPECT_EQ(FormulaCountsLine(plain), "4 candidates: 3 succeeded, 1 failed");
    EXPECT_EQ(plain.candidates[0].error, "cannot read as a coordinate: N 47 60.000 E 8 0.000");
}

}  // namespace
}  // namespace norvane
