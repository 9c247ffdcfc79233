// CalculateFormula: the Formula page's Go, a template's candidates and the status and counts lines.

#include "calc/formula_calc.h"

#include "calc/messages.h"
#include "calc/read_point.h"
#include "formula/formula.h"
#include "grids/reverse_wherigo.h"

#include <utility>

namespace norvane {
namespace {

Message NamesWithMissing(const FormulaResult& r)
{
    if (r.variables == 0) return FixedMessage("none");
    Message names = VerbatimMessage(FormulaVariableNames(r.variables));
    if (r.missing == 0) return names;
    return FormatMessage(MessageId::VariablesWithoutValue,
                         {std::move(names), VerbatimMessage(FormulaVariableNames(r.missing))});
}

// A text on one line of the list: a line break in it (a pasted template may hold one) is a blank.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// The message with every line break in its quoted parts a blank (the fixed parts have none).
Message OneLine(Message message)
{
    if (message.id == MessageId::Verbatim) message.text = OneLine(std::move(message.text));
    for (Message& arg : message.args) arg = OneLine(std::move(arg));
    return message;
}

std::string VaryingAssignments(const FormulaCandidate& c, std::uint32_t ranged)
{
    std::string text;
    for (int i = 0; i < 26; ++i) {
        if ((ranged & (1u << i)) == 0) continue;
        if (!text.empty()) text += ' ';
        text += static_cast<char>('A' + i);
        text += '=';
        text += std::to_string(c.values[static_cast<std::size_t>(i)]);
    }
    return text;
}

// The status line of a result with several candidates while the boxes show candidate `shown`:
// "4 candidates, 2 failed; the boxes show A=2", for a failed one "4 candidates, 2 failed; A=0:
// <its error>" ("4 candidates, all failed; ..." when none succeeded); without the part after
// the semicolon for an index out of range.
Message StatusLine(const FormulaCalcResult& r, int shown)
{
    Message count = VerbatimMessage(FormulaCountText(r.candidates.size()));
    Message line =
        r.failed == r.candidates.size() ? FormatMessage(MessageId::CandidatesAllFailed, {std::move(count)})
        : r.failed > 0                  ? FormatMessage(MessageId::CandidatesSomeFailed,
                                                        {std::move(count), VerbatimMessage(FormulaCountText(r.failed))})
                                        : FormatMessage(MessageId::Candidates, {std::move(count)});
    if (shown < 0 || static_cast<std::size_t>(shown) >= r.candidates.size()) return line;
    const FormulaCandidateResult& c = r.candidates[static_cast<std::size_t>(shown)];
    if (!c.error.empty()) {
        return FormatMessage(MessageId::CandidateFailed,
                             {std::move(line), VerbatimMessage(c.varying), OneLine(c.error)});
    }
    return FormatMessage(MessageId::BoxesShow, {std::move(line), VerbatimMessage(c.varying)});
}

}  // namespace

bool ReadFormulaPoint(GeoPoint& point, const std::string& text)
{
    std::string copy = text;  // ReadPoint writes the text back in its normal form
    return ReadPoint(point, copy);
}

Message FormulaPointRefusal(const std::string& text)
{
    std::string copy = text;
    GeoPoint point;
    if (ReadPointOrdinarily(point, copy)) return Message();
    return ReadPointRefusal(copy);
}

Message FormulaCountsLine(const FormulaCalcResult& r)
{
    Message line =
        FormatMessage(MessageId::CandidateCounts, {VerbatimMessage(FormulaCountText(r.candidates.size())),
                                                   VerbatimMessage(FormulaCountText(r.succeeded)),
                                                   VerbatimMessage(FormulaCountText(r.failed))});
    if (r.failedCheckDigits == 0) return line;
    return FormatMessage(MessageId::WithCheckDigits,
                         {std::move(line), VerbatimMessage(FormulaCountText(r.failedCheckDigits))});
}

Message JoinedFormulaWarnings(const std::vector<Message>& warnings)
{
    return ListMessage(warnings, "; ");
}

FormulaCalcResult CalculateFormula(const std::string& templateText, const std::string& valuesText)
{
    FormulaCalcResult out;
    if (templateText.empty()) {
        out.message = FormatMessage(MessageId::Missing, {FixedMessage("Template")});
        out.statusLine = out.message;
        return out;  // Skipped: nothing computed or saved
    }

    FormulaResult r = EvaluateFormula(templateText, valuesText, ReadFormulaPoint, FormulaPointRefusal);
    out.variables = r.templateRead ? NamesWithMissing(r) : Message();
    if (!r.error.empty()) {
        out.status = CalcStatus::Failed;
        out.message = r.error;
        out.statusLine = r.error;
        return out;
    }

    out.status = CalcStatus::Succeeded;
    out.candidates.reserve(r.candidates.size());
    for (FormulaCandidate& c : r.candidates) {
        FormulaCandidateResult candidate;
        candidate.assignments = std::move(c.assignments);
        candidate.varying = VaryingAssignments(c, r.ranged);
        candidate.text = std::move(c.text);
        candidate.warnings = std::move(c.warnings);
        candidate.error = std::move(c.error);
        if (candidate.error.empty()) {
            candidate.point = c.point;
            candidate.conversion = CalculateCoordConversion(c.readText, CoordGridRows::Left);
        } else {
            ++out.failed;
            if (ReadReverseWherigo(c.readText).status == WherigoStatus::CheckDigits) ++out.failedCheckDigits;
        }
        if (out.shown < 0 && candidate.error.empty()) out.shown = static_cast<int>(out.candidates.size());
        out.candidates.push_back(std::move(candidate));
    }
    if (out.shown < 0 && out.candidates.size() == 1) out.shown = 0;
    out.succeeded = out.candidates.size() - out.failed;

    if (out.candidates.size() == 1) {
        const FormulaCandidateResult& only = out.candidates[0];
        out.statusLine = !only.error.empty() ? only.error
                         : !only.warnings.empty()
                             ? FormatMessage(MessageId::Warning, {JoinedFormulaWarnings(only.warnings)})
                             : Message();
        return out;
    }

    out.statusLine = StatusLine(out, out.shown);
    for (const FormulaCandidateResult& c : out.candidates) AppendFormulaCandidateLine(c, out.candidateList);
    return out;
}

Message FormulaCandidateLine(const FormulaCandidateResult& c)
{
    if (!c.error.empty())
        return FormatMessage(MessageId::ListLineError, {VerbatimMessage(c.varying), OneLine(c.error)});
    // The varying values and the text: two blanks between, as in the other lines.
    Message line = VerbatimMessage(c.varying + "  " + OneLine(c.text));
    if (c.warnings.empty()) return line;
    return FormatMessage(MessageId::ListLineWarning,
                         {std::move(line), OneLine(JoinedFormulaWarnings(c.warnings))});
}

void AppendFormulaCandidateLine(const FormulaCandidateResult& c, std::string& list)
{
    list += EnglishText(FormulaCandidateLine(c));
    list += '\n';
}

}  // namespace norvane
