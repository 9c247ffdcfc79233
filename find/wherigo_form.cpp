// Reverse Wherigo codes in a text: three six-digit groups with right check digits.

#include "core/ascii.h"
#include "find/find_forms.h"
#include "grids/reverse_wherigo.h"

namespace norvane::find_detail {

bool MatchReverseWherigo(const ScanView& v, std::size_t i, Candidate& found)
{
    // Three runs of six digits, blanks (one line break each at most) and at most one comma or
    // semicolon between them; ReadReverseWherigo judges the digits.
    const std::string_view s = v.chars;
    if (!StartsFree(s, i) || NumberBefore(s, i)) return false;
    std::size_t p = i;
    for (int group = 0; group < 3; ++group) {
        if (group > 0) {
            const std::size_t gap = p;
            int breaks = 0;
            int marks = 0;
            while (p < s.size() && (s[p] == ' ' || s[p] == '\n' || s[p] == ',' || s[p] == ';')) {
                breaks += s[p] == '\n';
                marks += s[p] == ',' || s[p] == ';';
                ++p;
            }
            if (p == gap || breaks > 1 || marks > 1) return false;
        }
        const std::size_t start = p;
        while (p < s.size() && ascii::IsDigit(s[p]) && p - start <= 6) ++p;
        if (p - start != 6) return false;
    }
    if (!EndsFree(s, p) || NumberAfter(s, p)) return false;
    const WherigoReading reading = ReadReverseWherigo(s.substr(i, p - i));
    if (reading.status != WherigoStatus::Read) return false;
    found.begin = i;
    found.end = p;
    found.kind = FindingKind::Coordinate;
    found.form = "Reverse Wherigo";
    found.lat = WherigoDegrees(reading.latE5);
    found.lon = WherigoDegrees(reading.lonE5);
    return true;
}

}  // namespace norvane::find_detail
