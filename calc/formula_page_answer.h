#pragma once

// What the Formula page keeps of a request: a capped candidate list, the counts and the points.

#include "calc/formula_calc.h"
#include "exchange/exchange_point.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace norvane {

// A request with ranges lists only the candidates that succeeded, at most this many, so the
// list stays a few hundred kilobytes of text whatever the request; a check that prunes a range
// (Reverse Wherigo check digits) leaves the few that pass instead of thousands of failures.
inline constexpr std::size_t FormulaListedMax = 1000;

// The most combinations the page computes on the window's thread (a few milliseconds).
inline constexpr std::size_t FormulaAtOnceMax = 1000;

// The Formula page's share of one request's answer.
struct FormulaPageAnswer {
    // The answer as CalculateFormula gave it, less its bulk: `candidates` holds only the listed
    // ones (all of them when `whole`), `shown` indexes them, `candidateList` is empty. Its
    // counts (`failed`, `succeeded`, `failedCheckDigits`) are those of the whole request.
    FormulaCalcResult result;
    bool whole = true;                  // a single candidate: no list, its own message
    std::size_t total = 0;              // candidates of the whole request
    std::vector<Message> list;          // the list's lines (FormulaCandidateLine), none for one candidate
    std::vector<int> lineItems;         // per line of `list`, the index in result.candidates it shows
    std::size_t unlisted = 0;           // candidates that succeeded but are not listed
    Message message;                    // the message line after Go: result.statusLine when `whole`,
                                        // else the counts ("10,000 candidates: 11 succeeded, ...")
    std::vector<ExchangePoint> points;  // every candidate that succeeded (AppendFormulaPoints)
};

// Cuts `result` down to what the page keeps. Takes about as long as freeing the candidates.
FormulaPageAnswer FormulaPageAnswerOf(FormulaCalcResult result);

// How many combinations a request asks for, the ranges multiplied out (saturating at
// UINT64_MAX); 0 when its template or values do not read or a variable it uses has no value.
std::uint64_t FormulaCombinations(const std::string& templateText, const std::string& valuesText);

// Whether the page may compute a request on the window's thread: it fails or is refused before
// any candidate is computed, or it has at most FormulaAtOnceMax combinations and at most
// FormulaAtOnceWork bytes of template to substitute (a few milliseconds).
inline constexpr std::uint64_t FormulaAtOnceWork = 100000;
bool FormulaComputesAtOnce(const std::string& templateText, const std::string& valuesText);

}  // namespace norvane
