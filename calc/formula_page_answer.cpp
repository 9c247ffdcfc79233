// What the Formula page keeps of a request: a capped candidate list, the counts and the points.

#include "calc/formula_page_answer.h"

#include "calc/export_points.h"
#include "formula/formula.h"
#include "formula/formula_template.h"
#include "formula/formula_values.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace norvane {

FormulaPageAnswer FormulaPageAnswerOf(FormulaCalcResult result)
{
    FormulaPageAnswer out;
    out.total = result.candidates.size();
    AppendFormulaPoints(result, std::string(), out.points);
    out.whole = out.total <= 1;
    if (out.whole) {
        // A single candidate (or a request refused before any) has no list.
        result.candidateList = std::string();
        out.message = result.statusLine;
        out.result = std::move(result);
        return out;
    }

    out.message = FormulaCountsLine(result);
    result.candidateList = std::string();
    std::vector<FormulaCandidateResult> listed;
    listed.reserve(std::min(result.succeeded, FormulaListedMax));
    for (FormulaCandidateResult& c : result.candidates) {
        if (!c.error.empty()) continue;
        if (listed.size() == FormulaListedMax) {
            ++out.unlisted;
            continue;
        }
        out.list.push_back(FormulaCandidateLine(c));
        out.lineItems.push_back(static_cast<int>(listed.size()));
        listed.push_back(std::move(c));
    }
    result.candidates = std::move(listed);
    result.shown = result.candidates.empty() ? -1 : 0;  // the first that succeeded
    result.statusLine = out.message;
    out.result = std::move(result);
    return out;
}

std::uint64_t FormulaCombinations(const std::string& templateText, const std::string& valuesText)
{
    FormulaTemplate compiled;
    FormulaAssignments given;
    Message error;
    if (!CompileFormula(templateText, compiled, error) ||
        !ParseFormulaAssignments(valuesText, given, error) || (compiled.variables & ~given.assigned) != 0) {
        return 0;
    }
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t combinations = 1;
    for (std::size_t i = 0; i < 26; ++i) {
        if ((compiled.variables & (1u << i)) == 0) continue;
        const std::uint64_t count = FormulaValueCount(given.lists[i]);
        combinations = count != 0 && combinations > Most / count ? Most : combinations * count;
    }
    return combinations;
}

bool FormulaComputesAtOnce(const std::string& templateText, const std::string& valuesText)
{
    const std::uint64_t combinations = FormulaCombinations(templateText, valuesText);
    const std::uint64_t length = std::max<std::uint64_t>(templateText.size(), 1);
    if (combinations <= 1 || combinations > MaxFormulaCandidates) return true;  // one, or refused
    if (combinations * length > MaxFormulaWork) return true;                    // refused
    return combinations <= FormulaAtOnceMax && combinations * length <= FormulaAtOnceWork;
}

}  // namespace norvane
