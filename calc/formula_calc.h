#pragma once

// CalculateFormula: the Formula page's Go, a template's candidates and the status and counts lines.

#include "calc/calc_status.h"
#include "calc/coord_convert_calc.h"
#include "core/geo_point.h"
#include "core/message.h"

#include <string>
#include <vector>

namespace norvane {

// One combination of values of a formula template and what it gives.
struct FormulaCandidateResult {
    std::string assignments;  // every variable the template uses: "A=1 B=3"
    std::string varying;      // only those given more than one value: "B=3"
    std::string text;         // the substituted template (empty when a group failed)
    std::vector<Message> warnings;
    Message error;   // empty when the candidate succeeded
    GeoPoint point;  // the point read, when it succeeded
    // The point as the Coord Conversion page writes the substituted text (Succeeded), or
    // Skipped when the candidate failed.
    CoordConversionResult conversion;
};

// Everything the "Formula" page shows after Go, and what norvane-cli formula writes.
struct FormulaCalcResult {
    // Skipped for an empty template ("Missing: Template" in `message` and `statusLine`); Failed when the
    // request fails as a whole (`message`); Succeeded when there are candidates, even if some or all of them
    // failed.
    CalcStatus status = CalcStatus::Skipped;
    Message message;
    Message variables;  // the variables box: "A B C", "A B C (no value: C)", "none"; "" when
                        // the template cannot be read
    std::vector<FormulaCandidateResult> candidates;  // alphabetical order, the last letter fastest
    std::size_t failed = 0;                          // candidates that failed
    std::size_t succeeded = 0;                       // candidates that succeeded
    std::size_t failedCheckDigits = 0;  // failed ones that are Reverse Wherigo codes with wrong check digits
    // The candidate the result boxes show: the first that succeeded, else the only one; -1 for
    // none (several candidates, all failed).
    int shown = -1;
    Message statusLine;         // the request's message, the shown candidate's error or warnings,
                                // or with several candidates how many and which one is shown
    std::string candidateList;  // with several candidates one line each ("B=3  N 47 12.345 ..."),
                                // ending in a line break; "" otherwise
};

// The page's Go on a template and its values (see EvaluateFormula for both). The points are
// read by ReadFormulaPoint and written by CalculateCoordConversion (without its grid rows) from
// the substituted text (a longitude letter O read as E), so they match the Coord Conversion
// page exactly.
FormulaCalcResult CalculateFormula(const std::string& templateText, const std::string& valuesText);

// Reads a substituted template as every page reads a typed point (ReadPoint): grid references
// and Reverse Wherigo codes first, then Parse. The reader CalculateFormula hands to EvaluateFormula.
bool ReadFormulaPoint(GeoPoint& point, const std::string& text);

// Why ReadFormulaPoint refuses a text when it can say more (ReadPointRefusal: a Reverse Wherigo
// code whose check digits fail), else "". The candidate's error then. For texts ReadFormulaPoint
// refused: it reads them only as far as the ordinary reading, which writes back what ReadPoint
// wrote.
Message FormulaPointRefusal(const std::string& text);

// The candidate list's line of `c`: its varying values, two blanks, then the substituted text and
// "  (warning: ...)", or "error: " and why it failed.
Message FormulaCandidateLine(const FormulaCandidateResult& c);

// Appends FormulaCandidateLine in English and a line break.
void AppendFormulaCandidateLine(const FormulaCandidateResult& c, std::string& list);

// The counts of a result with candidates: "10,000 candidates: 11 succeeded, 9,989 failed (944
// check digits)", the part in brackets only when some failed by their check digits.
Message FormulaCountsLine(const FormulaCalcResult& r);

// The warnings joined as norvane-cli and the status line show them: "; " between.
Message JoinedFormulaWarnings(const std::vector<Message>& warnings);

}  // namespace norvane
