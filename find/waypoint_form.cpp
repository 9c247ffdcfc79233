// Geocache codes in a text: GC and one to seven code characters, standing alone.

#include "codetools/waypoint_code.h"
#include "core/ascii.h"
#include "find/find_forms.h"

namespace norvane::find_detail {

bool MatchWaypoint(const ScanView& v, std::size_t i, Candidate& found)
{
    const std::string_view s = v.chars;
    if (i + 2 >= s.size() || s[i] != 'G' || s[i + 1] != 'C' || !StartsFree(s, i)) return false;
    std::size_t p = i + 2;
    while (p < s.size() && (ascii::IsDigit(s[p]) || ascii::IsUpper(s[p])) && p - i <= 9) ++p;
    if (p == i + 2 || p - i > 9 || !EndsFree(s, p)) return false;
    // Only a code that is some number's own code (GC1AZ and GCZZZZZZZ are none; the hexadecimal
    // codes have no letters beyond F and no leading zeros).
    std::string code(s.substr(i, p - i));
    std::string copy = code;
    const std::uint32_t number = CodeToNumber(copy);
    if (number == 0 || NumberToCode(number) != code) return false;
    found.begin = i;
    found.end = p;
    found.kind = FindingKind::Waypoint;
    found.form = "waypoint";
    found.number = number;
    return true;
}

}  // namespace norvane::find_detail
