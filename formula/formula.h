#pragma once

// EvaluateFormula: a coordinate template computed for every combination of its variables' values.

#include "core/geo_point.h"
#include "formula/formula_template.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

// More combinations of values than this are refused before any is computed. Ranges of five
// unknown digits of a Reverse Wherigo code are 100,000 combinations, most of which its check
// digits refuse.
inline constexpr std::uint64_t MaxFormulaCandidates = 100000;

// At most this many bytes of template are substituted over all candidates together, so that a
// long pasted text with a range can neither stall the window nor fill the memory: a template of
// 2,000 bytes allows 5,000 combinations, one of 100 bytes the whole 100,000. A single candidate
// is never refused for its length. One request so holds at most this many bytes of substituted
// text, twice (the text and the text as read), plus the bookkeeping and, on the Formula page,
// the point in every notation per candidate. The worst cases, measured in a release build
// (bench/formula/formula_request_bench): 100,000 candidates that all succeed take 0.8 s of CPU
// and 177 MiB at the peak, 100,000 of a 100-byte template 1.0 s and 209 MiB; so the page must
// not compute a request on the window's thread.
inline constexpr std::uint64_t MaxFormulaWork = 10000000;

// One combination of values and the coordinate it gives.
struct FormulaCandidate {
    std::string assignments;  // "A=1 B=3": every variable the template uses, alphabetical order
    FormulaValues values{};   // the same values by letter; 0 for unused letters
    std::string text;         // the substituted template; empty when a group failed
    std::string readText;     // `text` as the reader reads it: a longitude letter O as E
    GeoPoint point;           // the coordinate read (default datum), when `error` is empty
    std::vector<Message> warnings;
    Message error;  // empty when the candidate succeeded
};

// A template worked out for every combination of the values given.
struct FormulaResult {
    Message error;                             // the request failed as a whole; then no candidates
    bool templateRead = false;                 // the template was read (the variables below are known)
    std::uint32_t variables = 0;               // bit i set: the template uses the letter 'A' + i
    std::uint32_t missing = 0;                 // the used variables that have no value
    std::uint32_t ranged = 0;                  // the used variables given more than one value
    std::vector<FormulaCandidate> candidates;  // variables in alphabetical order, the last fastest
};

// How a substituted text is read: sets the point and returns true when the text reads as a
// coordinate. Callers that read typed points in more notations than core's Parse pass their own.
using FormulaReader = bool (*)(GeoPoint& point, const std::string& text);

// Why the reader refused a text, when it can say more than "cannot read as a coordinate" (a
// Reverse Wherigo code whose check digits fail); empty otherwise.
using FormulaRefusal = Message (*)(const std::string& text);

// Substitutes every combination of `assignments` (see ParseFormulaAssignments) into the
// template (see CompileFormula) and reads each result with `reader` (Parse when null). A candidate
// fails, without stopping the others, when a group fails, when the text does not read as a
// coordinate (the error then `refusal`'s text when it gives one, else "cannot read as a
// coordinate: …"), or when it reads outside latitude ±90 or longitude ±180. The request fails when
// the template or the assignments cannot be read, a used variable has no value ("no value for
// C"), or there are more than MaxFormulaCandidates combinations or more than MaxFormulaWork
// bytes of template to substitute.
FormulaResult EvaluateFormula(std::string_view templateText, std::string_view assignments,
                              FormulaReader reader = nullptr, FormulaRefusal refusal = nullptr);

// The whole number written with a comma between thousands, as in messages: "4,096".
std::string FormulaCountText(std::uint64_t count);

}  // namespace norvane
