#pragma once

#include "core/geo_point.h"
#include "formula/formula_template.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

// More combinations of values than this are refused before any is computed.
inline constexpr std::uint64_t MaxFormulaCandidates = 1000;

// At most this many bytes of template are substituted over all candidates together, so that a
// long pasted text with a range can neither stall the window nor fill the memory: a template of
// 2,000 bytes allows 500 combinations. A single candidate is never refused for its length.
inline constexpr std::uint64_t MaxFormulaWork = 1000000;

// One combination of values and the coordinate it gives.
struct FormulaCandidate {
    std::string assignments;  // "A=1 B=3": every variable the template uses, alphabetical order
    FormulaValues values{};   // the same values by letter; 0 for unused letters
    std::string text;         // the substituted template; empty when a group failed
    std::string readText;     // `text` as the reader reads it: a longitude letter O as E
    GeoPoint point;           // the coordinate read (default datum), when `error` is empty
    std::vector<std::string> warnings;
    std::string error;  // empty when the candidate succeeded
};

// A template worked out for every combination of the values given.
struct FormulaResult {
    std::string error;                         // the request failed as a whole; then no candidates
    bool templateRead = false;                 // the template was read (the variables below are known)
    std::uint32_t variables = 0;               // bit i set: the template uses the letter 'A' + i
    std::uint32_t missing = 0;                 // the used variables that have no value
    std::uint32_t ranged = 0;                  // the used variables given more than one value
    std::vector<FormulaCandidate> candidates;  // variables in alphabetical order, the last fastest
};

// How a substituted text is read: sets the point and returns true when the text reads as a
// coordinate. Callers that read typed points in more notations than core's Parse pass their own.
using FormulaReader = bool (*)(GeoPoint& point, const std::string& text);

// Substitutes every combination of `assignments` (see ParseFormulaAssignments) into the
// template (see CompileFormula) and reads each result with `reader` (Parse when null). A candidate
// fails, without stopping the others, when a group fails, when the text does not read as a
// coordinate, or when it reads outside latitude ±90 or longitude ±180. The request fails when
// the template or the assignments cannot be read, a used variable has no value ("no value for
// C"), or there are more than MaxFormulaCandidates combinations or more than MaxFormulaWork
// bytes of template to substitute.
FormulaResult EvaluateFormula(std::string_view templateText, std::string_view assignments,
                              FormulaReader reader = nullptr);

// The whole number written with a comma between thousands, as in messages: "4,096".
std::string FormulaCountText(std::uint64_t count);

}  // namespace norvane
