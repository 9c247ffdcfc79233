// The Formula page's calculation on a request line, TEMPLATE<TAB>ASSIGNMENTS: a request fails
// as a whole or gives one candidate per combination (at most 100,000); a candidate that succeeds
// read its substituted text (a longitude O as E) as the pages read a point, to a point on the Earth, and the
// page's texts follow the candidates.

#include "formula/formula.h"
#include "calc/formula_calc.h"
#include "fuzz/fuzz_support.h"

#include <string>

using namespace norvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line = fuzz::Text(data, size);
    std::string f[2];
    fuzz::SplitFields(line, f, 2);
    const FormulaResult r = EvaluateFormula(f[0], f[1], ReadFormulaPoint);
    const FormulaCalcResult page = CalculateFormula(f[0], f[1]);
    if (f[0].empty()) {
        NORVANE_FUZZ_CHECK(page.status == CalcStatus::Skipped);
        return 0;
    }
    NORVANE_FUZZ_CHECK((page.status == CalcStatus::Failed) == !r.error.empty());
    NORVANE_FUZZ_CHECK((r.missing & ~r.variables) == 0 && (r.ranged & ~r.variables) == 0);
    if (!r.error.empty()) {
        NORVANE_FUZZ_CHECK(r.candidates.empty() && page.message == r.error);
        return 0;
    }
    NORVANE_FUZZ_CHECK(!r.candidates.empty() && r.candidates.size() <= MaxFormulaCandidates);
    NORVANE_FUZZ_CHECK(page.candidates.size() == r.candidates.size());
    std::size_t failed = 0;
    for (const FormulaCandidate& c : r.candidates) {
        if (!c.error.empty()) {
            ++failed;
            continue;
        }
        NORVANE_FUZZ_CHECK(c.readText.size() == c.text.size());
        std::size_t differences = 0;
        for (std::size_t i = 0; i < c.text.size(); ++i) {
            if (c.text[i] != c.readText[i]) {
                ++differences;
                NORVANE_FUZZ_CHECK((c.text[i] | 0x20) == 'o' && c.readText[i] == 'E');
            }
        }
        NORVANE_FUZZ_CHECK(differences <= 1);
        NORVANE_FUZZ_CHECK(c.point.lat >= -90 && c.point.lat <= 90 && c.point.lon >= -180 &&
                           c.point.lon <= 180);
        GeoPoint again;
        NORVANE_FUZZ_CHECK(ReadFormulaPoint(again, c.readText) && again.lat == c.point.lat &&
                           again.lon == c.point.lon);
    }
    NORVANE_FUZZ_CHECK(page.failed == failed);
    if (page.shown >= 0) {
        const FormulaCandidateResult& shown = page.candidates[static_cast<std::size_t>(page.shown)];
        NORVANE_FUZZ_CHECK(shown.error.empty() == (shown.conversion.status == CalcStatus::Succeeded));
    } else {
        NORVANE_FUZZ_CHECK(failed == r.candidates.size() && r.candidates.size() > 1);
    }
    NORVANE_FUZZ_CHECK(page.candidateList.empty() == (r.candidates.size() == 1));
    return 0;
}
