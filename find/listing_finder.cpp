// The listing finder: every candidate form tried at every word and number, the longest kept.

#include "find/listing_finder.h"

#include "core/ascii.h"
#include "find/find_forms.h"
#include "find/scan_text.h"
#include "formula/formula_template.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace norvane {

using namespace find_detail;

namespace {

// The forms in the order that breaks a tie of length: coordinates before formulas before codes.
using Matcher = bool (*)(const ScanView&, std::size_t, Candidate&);
constexpr Matcher Matchers[] = {
    MatchLatLon, MatchUtm, MatchMgrs, MatchPlusCode, MatchReverseWherigo, MatchFormula, MatchWaypoint,
};

// Every candidate worth keeping: at each start of a word or number the longest of any form.
std::vector<Candidate> Candidates(const ScanView& v)
{
    const std::string_view s = v.chars;
    std::vector<Candidate> found;
    found.reserve(s.size() / 16);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (!(IsAlnum(c) || c == '-' || c == '+')) continue;
        if (i > 0 && IsAlnum(s[i - 1])) continue;
        Candidate best;
        bool any = false;
        for (const Matcher match : Matchers) {
            Candidate candidate;
            if (match(v, i, candidate) && (!any || candidate.end > best.end)) {
                best = candidate;
                any = true;
            }
        }
        if (any) found.push_back(best);
    }
    return found;
}

// Of overlapping candidates the longest wins (the earlier one on a tie); returned in text order.
std::vector<Candidate> Longest(std::vector<Candidate> candidates)
{
    std::vector<std::size_t> order(candidates.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return candidates[a].end - candidates[a].begin > candidates[b].end - candidates[b].begin;
    });
    std::map<std::size_t, std::size_t> kept;  // begin -> index of the candidates kept so far
    for (const std::size_t k : order) {
        const Candidate& c = candidates[k];
        const auto next = kept.lower_bound(c.begin);
        if (next != kept.end() && next->first < c.end) continue;
        if (next != kept.begin() && candidates[std::prev(next)->second].end > c.begin) continue;
        kept.emplace(c.begin, k);
    }
    std::vector<Candidate> result;
    result.reserve(kept.size());
    for (const auto& entry : kept) result.push_back(std::move(candidates[entry.second]));
    return result;
}

// Lines and columns of byte offsets given in increasing order, in one pass over the text.
class PositionWalker {
public:
    explicit PositionWalker(std::string_view text) : text_(text) {}

    TextPosition At(std::size_t offset)
    {
        while (pos_ < offset && pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n' || c == '\r') {
                pos_ += c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n' ? 2 : 1;
                ++line_;
                column_ = 1;
            } else {
                pos_ += CharacterLength(text_, pos_);
                ++column_;
            }
        }
        return TextPosition{line_, column_};
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 1;
};

}  // namespace

std::vector<Finding> FindAll(std::string_view text)
{
    const ScanText scan = ReadScanText(text);
    const ScanView view{scan.chars, text, &scan};
    const std::vector<Candidate> kept = Longest(Candidates(view));
    std::vector<Finding> findings;
    findings.reserve(kept.size());
    PositionWalker walker(text);
    for (const Candidate& c : kept) {
        Finding f;
        f.kind = c.kind;
        f.begin = scan.begin[c.begin];
        f.end = CharacterEnd(text, scan.begin[c.end - 1]);
        f.first = walker.At(f.begin);
        f.last = walker.At(scan.begin[c.end - 1]);
        f.text = ShownText(text, scan, c.begin, c.end);
        f.point.lat = c.lat;
        f.point.lon = c.lon;
        f.form = c.form;
        if (c.kind == FindingKind::Coordinate && c.lonBegin > c.begin) f.lonBegin = scan.begin[c.lonBegin];
        f.variables = c.variables;
        f.number = c.number;
        findings.push_back(std::move(f));
    }
    return findings;
}

bool FindSingleCoordinate(const std::string& text, Finding& finding)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && ascii::IsSpace(text[first])) ++first;
    while (last > first && ascii::IsSpace(text[last - 1])) --last;
    if (first == last) return false;
    std::vector<Finding> findings = FindAll(text);
    if (findings.size() != 1) return false;
    Finding& f = findings.front();
    if (f.kind != FindingKind::Coordinate || f.begin != first || f.end != last) return false;
    finding = std::move(f);
    return true;
}

bool FindSingleCoordinate(const std::string& text, GeoPoint& point)
{
    Finding finding;
    if (!FindSingleCoordinate(text, finding)) return false;
    point.lat = finding.point.lat;
    point.lon = finding.point.lon;
    return true;
}

const char* FindingKindName(FindingKind kind)
{
    switch (kind) {
        case FindingKind::Coordinate: return "coordinate";
        case FindingKind::Formula: return "formula";
        case FindingKind::Waypoint: return "waypoint";
    }
    return "";
}

std::string FindingVariableNames(std::uint32_t variables)
{
    return FormulaVariableNames(variables);
}

}  // namespace norvane
