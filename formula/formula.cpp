// EvaluateFormula: a coordinate template computed for every combination of its variables' values.

#include "formula/formula.h"

#include "core/c_number.h"
#include "core/coord_parser.h"
#include "core/int_text.h"
#include "formula/formula_template.h"
#include "formula/formula_values.h"

#include <array>
#include <limits>

namespace norvane {
namespace {

// Turns a coordinate template and lists of values into one candidate per combination of those
// values. EvaluateFormula compiles the template, reads the assignments, and refuses the whole
// request when a value is missing or the combinations pass a limit, before any text is
// substituted. It then steps one index per variable through the lists, has SubstituteFormula write
// each text, and hands that text to ReadCandidate, which calls the reader and checks the ranges. A
// failure of the request goes to the result's error; a failure of one combination stays in its
// candidate and the loop goes on.
bool ParseText(GeoPoint& point, const std::string& text)
{
    return Parse(point, text);
}

// Reads the substituted text as a typed text is read, then holds the point to the ranges of a
// position on the Earth, which the reader itself does not.
void ReadCandidate(FormulaCandidate& candidate, FormulaReader reader, FormulaRefusal refusal)
{
    GeoPoint point;
    if (!reader(point, candidate.readText)) {
        // The refusal callback goes first; the general message fills in when there is no callback
        // or it returned an empty message. The general message quotes text, not readText, so a
        // typed O is not shown as E.
        if (refusal != nullptr) candidate.error = refusal(candidate.readText);
        if (candidate.error.empty())
            candidate.error = FormatMessage(MessageId::NotACoordinate, {VerbatimMessage(candidate.text)});
        return;
    }
    // Written as a negated in-range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(point.lat >= -90.0 && point.lat <= 90.0)) {
        candidate.error =
            FormatMessage(MessageId::LatitudeOutside, {VerbatimMessage(FormatFixed(point.lat, 8))});
        return;
    }
    if (!(point.lon >= -180.0 && point.lon <= 180.0)) {
        candidate.error =
            FormatMessage(MessageId::LongitudeOutside, {VerbatimMessage(FormatFixed(point.lon, 8))});
        return;
    }
    candidate.point = point;
}

}  // namespace

std::string FormulaCountText(std::uint64_t count)
{
    const std::string digits = IntText(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: for 4096, three are left at i
        // = 1, giving 4,096. The test on i keeps 409600 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

FormulaResult EvaluateFormula(std::string_view templateText, std::string_view assignments,
                              FormulaReader reader, FormulaRefusal refusal)
{
    if (reader == nullptr) reader = ParseText;
    FormulaResult result;
    FormulaTemplate compiled;
    if (!CompileFormula(templateText, compiled, result.error)) return result;
    // Set before the assignments are read, so a caller still learns the variables when those fail.
    result.templateRead = true;
    result.variables = compiled.variables;

    FormulaAssignments given;
    Message valuesError;
    const bool valuesRead = ParseFormulaAssignments(assignments, given, valuesError);
    result.missing = valuesRead ? compiled.variables & ~given.assigned : 0;
    if (!valuesRead) {
        result.error = valuesError;
        return result;
    }
    if (result.missing != 0) {
        std::string letters;
        for (int i = 0; i < 26; ++i) {
            if ((result.missing & (1u << i)) == 0) continue;
            if (!letters.empty()) letters += ", ";
            letters += static_cast<char>('A' + i);
        }
        result.error = FormatMessage(MessageId::NoValueFor, {VerbatimMessage(std::move(letters))});
        return result;
    }

    // The used variables in alphabetical order, and how many combinations their lists give.
    std::vector<int> letters;
    // Starts at 1, so a template without variables gives one candidate.
    std::uint64_t combinations = 1;
    for (int i = 0; i < 26; ++i) {
        if ((compiled.variables & (1u << i)) == 0) continue;
        letters.push_back(i);
        const std::uint64_t count = FormulaValueCount(given.lists[static_cast<std::size_t>(i)]);
        if (count > 1) result.ranged |= 1u << i;
        // Dividing first detects an overflow before it happens and holds the product at the
        // maximum; a count of 0 must skip the division.
        combinations = count != 0 && combinations > std::numeric_limits<std::uint64_t>::max() / count
                           ? std::numeric_limits<std::uint64_t>::max()
                           : combinations * count;
    }
    if (combinations > MaxFormulaCandidates) {
        const bool saturated = combinations == std::numeric_limits<std::uint64_t>::max();
        result.error = FormatMessage(saturated ? MessageId::MoreThanCombinations : MessageId::Combinations,
                                     {VerbatimMessage(FormulaCountText(combinations)),
                                      VerbatimMessage(FormulaCountText(MaxFormulaCandidates))});
        return result;
    }
    const std::uint64_t length = templateText.size() > 0 ? templateText.size() : 1;
    // With 300 bytes, 33,333 combinations make 9,999,900 bytes and pass, while 33,334 make
    // 10,000,200 and are refused.
    if (combinations > 1 && combinations * length > MaxFormulaWork) {
        result.error = FormatMessage(MessageId::TemplateAllows,
                                     {VerbatimMessage(FormulaCountText(length)),
                                      VerbatimMessage(FormulaCountText(MaxFormulaWork / length)),
                                      VerbatimMessage(FormulaCountText(combinations))});
        return result;
    }

    // lists[v] holds the values of letters[v]; they are expanded only after the limits have
    // passed.
    std::vector<std::vector<std::int64_t>> lists;
    for (const int letter : letters)
        lists.push_back(FormulaValuesOf(given.lists[static_cast<std::size_t>(letter)]));
    FormulaValues values{};
    std::vector<std::size_t> at(letters.size(), 0);  // the odometer, the last variable fastest
    result.candidates.reserve(static_cast<std::size_t>(combinations));
    for (std::uint64_t k = 0; k < combinations; ++k) {
        FormulaCandidate candidate;
        for (std::size_t v = 0; v < letters.size(); ++v) {
            const std::int64_t value = lists[v][at[v]];
            values[static_cast<std::size_t>(letters[v])] = value;
            candidate.values[static_cast<std::size_t>(letters[v])] = value;
            if (v > 0) candidate.assignments += ' ';
            candidate.assignments += static_cast<char>('A' + letters[v]);
            candidate.assignments += '=';
            candidate.assignments += IntText(value);
        }
        FormulaSubstitution substitution = SubstituteFormula(compiled, values);
        candidate.text = std::move(substitution.text);
        candidate.warnings = std::move(substitution.warnings);
        if (!substitution.error.empty()) {
            candidate.error = std::move(substitution.error);
        } else {
            candidate.readText = candidate.text;
            // "Ost", the German east, reads as E; the text shown keeps the O as typed.
            if (substitution.longitudeO != std::string::npos)
                candidate.readText[substitution.longitudeO] = 'E';
            ReadCandidate(candidate, reader, refusal);
        }
        result.candidates.push_back(std::move(candidate));
        // With two values for A and three for B the indexes run 0 0, 0 1, 0 2; then B's reaches 3,
        // returns to 0 and carries into A's, giving 1 0. After the last combination they all wrap
        // to 0, and k ends the loop.
        for (std::size_t v = letters.size(); v-- > 0;) {
            if (++at[v] < lists[v].size()) break;
            at[v] = 0;
        }
    }
    return result;
}

}  // namespace norvane
