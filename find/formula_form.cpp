// Puzzle formulas in a text: a coordinate shape whose digits are partly letters or brackets.

#include "core/ascii.h"
#include "find/find_forms.h"
#include "find/scan_text.h"
#include "formula/formula_template.h"

namespace norvane::find_detail {

using ascii::IsDigit;
using ascii::IsUpper;

namespace {

// Bounds that keep each try short: a bracketed group, and the parts of a half.
constexpr std::size_t MaxGroupLength = 120;
constexpr int MaxParts = 3;

bool IsOpening(char c)
{
    return c == '(' || c == '[';
}

// The end of the bracketed group at i, or 0: brackets balanced, on one line.
std::size_t GroupEnd(std::string_view s, std::size_t i)
{
    int depth = 0;
    for (std::size_t k = i; k < s.size() && k - i < MaxGroupLength; ++k) {
        const char c = s[k];
        if (c == '\n') return 0;
        if (IsOpening(c)) ++depth;
        if (c == ')' || c == ']') {
            if (--depth == 0) return k + 1;
        }
    }
    return 0;
}

// One part of a half: digits, upper-case letters and bracketed groups, with at most one point
// between them. `variable` when it holds a letter or a group.
struct Part {
    std::size_t end = 0;
    bool point = false;
    bool variable = false;
};

bool ReadPart(std::string_view s, std::size_t i, Part& out)
{
    std::size_t p = i;
    bool point = false;
    bool variable = false;
    bool item = false;  // an item stands right before p
    while (p < s.size()) {
        const char c = s[p];
        if (IsDigit(c)) {
            ++p;
        } else if (IsUpper(c)) {
            // A letter inside a word of prose is no variable: two letters in a row are fine
            // ("BCD") but never a lower-case one.
            variable = true;
            ++p;
        } else if (IsOpening(c)) {
            const std::size_t end = GroupEnd(s, p);
            if (end == 0) return false;
            variable = true;
            p = end;
        } else if (c == '.' && item && !point && p + 1 < s.size() &&
                   (IsDigit(s[p + 1]) || IsUpper(s[p + 1]) || IsOpening(s[p + 1]))) {
            point = true;
            ++p;
            item = false;
            continue;
        } else {
            break;
        }
        item = true;
    }
    // A part run into a lower-case letter is a word of prose ("Abc").
    if (p == i || (p < s.size() && ascii::IsLower(s[p]))) return false;
    out.end = p;
    out.point = point;
    out.variable = variable;
    return true;
}

// A hemisphere letter of `letters` standing alone before a blank, a digit or a bracket.
bool IsHemisphereLetter(std::string_view s, std::size_t i, const char* letters)
{
    if (i >= s.size()) return false;
    bool listed = false;
    for (const char* l = letters; *l != 0; ++l) listed = listed || s[i] == *l;
    if (!listed) return false;
    const char next = i + 1 < s.size() ? s[i + 1] : '\n';
    return next == ' ' || IsDigit(next) || IsOpening(next);
}

// "N 47° 1A.BCD": the letter, then one to three parts, the last with a point, with their marks.
// `stopLetters`: the letters that end the half at the start of a part (the longitude's).
bool ReadFormulaHalf(std::string_view s, std::size_t i, const char* letters, const char* stopLetters,
                     std::size_t& end, bool& variable)
{
    if (!IsHemisphereLetter(s, i, letters)) return false;
    std::size_t p = i + 1;
    while (p < s.size() && s[p] == ' ') ++p;
    for (int k = 0; k < MaxParts; ++k) {
        if (k > 0 && stopLetters != nullptr && IsHemisphereLetter(s, p, stopLetters)) return false;
        Part part;
        if (!ReadPart(s, p, part)) return false;
        variable = variable || part.variable;
        p = part.end;
        const char mark = k == 0 ? DegreeMark : k == 1 ? '\'' : '"';
        if (p < s.size() && s[p] == mark) ++p;
        if (part.point) {
            end = p;
            return true;
        }
        const std::size_t blank = p;
        while (p < s.size() && s[p] == ' ') ++p;
        if (p == blank && (blank == 0 || s[blank - 1] != mark)) return false;
    }
    return false;
}

}  // namespace

bool MatchFormula(const ScanView& v, std::size_t i, Candidate& found)
{
    const std::string_view s = v.chars;
    if (!StartsFree(s, i)) return false;
    std::size_t latEnd = 0;
    bool variable = false;
    if (!ReadFormulaHalf(s, i, "NS", "EWO", latEnd, variable)) return false;
    // Blanks, at most one line break and at most one comma between the halves.
    std::size_t p = latEnd;
    int lineBreaks = 0;
    int commas = 0;
    while (p < s.size() &&
           (s[p] == ' ' || (s[p] == '\n' && lineBreaks++ == 0) || (s[p] == ',' && commas++ == 0)))
        ++p;
    std::size_t lonEnd = 0;
    if (!ReadFormulaHalf(s, p, "EWO", nullptr, lonEnd, variable)) return false;
    if (!variable || !EndsFree(s, lonEnd)) return false;
    // The Formula tab's own reading decides: its hemisphere letters and expressions.
    FormulaTemplate compiled;
    Message error;
    if (!CompileFormula(ShownText(v.text, *v.scan, i, lonEnd), compiled, error)) return false;
    if (compiled.latitudeLetter == std::string::npos || compiled.longitudeLetter == std::string::npos)
        return false;
    if (compiled.variables == 0 && compiled.groups.empty()) return false;
    found.variables = compiled.variables;
    found.begin = i;
    found.end = lonEnd;
    found.kind = FindingKind::Formula;
    found.form = "formula";
    return true;
}

}  // namespace norvane::find_detail
