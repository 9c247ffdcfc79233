// MGRS references and full Plus codes in a text, read by the grid readers the pages use.

#include "core/ascii.h"
#include "find/find_forms.h"
#include "grids/mgrs.h"
#include "grids/plus_code.h"

#include <cmath>

namespace norvane::find_detail {

using ascii::IsDigit;
using ascii::IsLetter;

namespace {

void SetCoordinate(Candidate& found, std::size_t begin, std::size_t end, const char* form, double lat,
                   double lon)
{
    found.begin = begin;
    found.end = end;
    found.kind = FindingKind::Coordinate;
    found.form = form;
    found.lat = lat;
    found.lon = lon;
}

}  // namespace

bool MatchMgrs(const ScanView& v, std::size_t i, Candidate& found)
{
    // Zone digits and band letter together, the square's two letters (a blank before them
    // allowed), then digits in one run or two; the reference itself is ReadMgrs's to judge.
    const std::string_view s = v.chars;
    if (i >= s.size() || !IsDigit(s[i]) || !StartsFree(s, i) || NumberBefore(s, i)) return false;
    std::size_t p = i;
    while (p < s.size() && IsDigit(s[p])) ++p;
    if (p - i > 2 || p >= s.size() || !IsLetter(s[p])) return false;
    std::string reference(s.substr(i, p - i + 1));
    ++p;
    if (p < s.size() && s[p] == ' ') ++p;
    if (p + 1 >= s.size() || !IsLetter(s[p]) || !IsLetter(s[p + 1])) return false;
    reference += ' ';
    reference.append(s.substr(p, 2));
    p += 2;
    std::size_t end = p;
    for (int run = 0; run < 2; ++run) {
        std::size_t q = end;
        while (q < s.size() && s[q] == ' ') ++q;
        if (q < s.size() && IsDigit(s[q])) {
            std::size_t r = q;
            while (r < s.size() && IsDigit(s[r]) && r - q <= 10) ++r;
            if (r - q > 10) return false;
            reference += ' ';
            reference.append(s.substr(q, r - q));
            end = r;
        } else {
            break;
        }
        if (run == 0 && end - q == 10) break;  // one run holds both halves
    }
    // A bare square ("31U DQ") is too like prose ("16GB RAM" fails anyway, "4QFJ" would not).
    if (end == p) return false;
    if (!EndsFree(s, end) || NumberAfter(s, end)) return false;
    double lat = 0.0;
    double lon = 0.0;
    std::string written;
    if (ReadMgrs(reference, lat, lon, written) != GridRead::Read) return false;
    SetCoordinate(found, i, end, "MGRS", lat, lon);
    return true;
}

bool MatchPlusCode(const ScanView& v, std::size_t i, Candidate& found)
{
    // Eight digits, '+', two to seven digits: the full codes of 10 and more digits.
    const std::string_view s = v.chars;
    if (i + 11 > s.size() || !StartsFree(s, i) || (i > 0 && s[i - 1] == '+')) return false;
    for (std::size_t k = i; k < i + 8; ++k) {
        if (!IsPlusCodeDigit(s[k])) return false;
    }
    if (s[i + 8] != '+') return false;
    std::size_t end = i + 9;
    while (end < s.size() && end - (i + 9) < 8 && IsPlusCodeDigit(s[end])) ++end;
    const std::size_t after = end - (i + 9);
    if (after < 2 || after > 7) return false;
    if (end < s.size() && (ascii::IsLetter(s[end]) || IsDigit(s[end]) || s[end] == '+')) return false;
    double lat = 0.0;
    double lon = 0.0;
    std::string written;
    if (ReadPlusCode(s.substr(i, end - i), lat, lon, written) != GridRead::Read) return false;
    SetCoordinate(found, i, end, "Plus code", lat, lon);
    return true;
}

}  // namespace norvane::find_detail
