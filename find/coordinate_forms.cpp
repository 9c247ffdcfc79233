// Latitude/longitude and UTM texts as people type and paste them.

#include "core/ascii.h"
#include "core/utm.h"
#include "find/find_forms.h"
#include "find/scan_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace norvane::find_detail {

using ascii::IsDigit;
using ascii::IsLetter;

bool IsAlnum(char c)
{
    return IsDigit(c) || IsLetter(c);
}

bool StartsFree(std::string_view s, std::size_t i)
{
    if (i == 0) return true;
    const char p = s[i - 1];
    if (IsAlnum(p) || p == '.' || p == '-' || p == '+' || p == DegreeMark) return false;
    return !(p == ',' && i >= 2 && IsDigit(s[i - 2]));
}

bool EndsFree(std::string_view s, std::size_t i)
{
    if (i >= s.size()) return true;
    const char c = s[i];
    if (IsAlnum(c) || c == DegreeMark) return false;
    return !((c == '.' || c == ',') && i + 1 < s.size() && IsDigit(s[i + 1]));
}

bool NumberBefore(std::string_view s, std::size_t i)
{
    while (i > 0 && s[i - 1] == ' ') --i;
    if (i > 0 && (s[i - 1] == DegreeMark || s[i - 1] == '\'' || s[i - 1] == '"')) --i;  // "23° "
    return i > 0 && IsDigit(s[i - 1]);
}

bool NumberAfter(std::string_view s, std::size_t i)
{
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    return i < s.size() && IsDigit(s[i]);
}

namespace {

std::size_t SkipBlanks(std::string_view s, std::size_t i)
{
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

// A number as typed: digits, and a fraction after a point (a blank may stand on either side of
// it, "34. 567", "34 .567") or, where allowed, after a comma ("25,111").
struct Number {
    double value = 0.0;
    std::size_t intDigits = 0;
    std::size_t fractionDigits = 0;  // 0: a whole number
    bool decimalComma = false;
    std::size_t end = 0;
};

// Longer runs of digits are no part of any coordinate; refusing them keeps every reading short.
constexpr std::size_t MaxDigits = 20;

// The powers of ten that are exact doubles.
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to the decimal whole.fraction (digits only). With at most 15 digits in all
// the digits and the power of ten are exact doubles and one division rounds correctly; longer
// numbers go the general way.
double DecimalValue(std::string_view whole, std::string_view fraction)
{
    if (whole.size() + fraction.size() <= 15) {
        std::uint64_t digits = 0;
        for (const char c : whole) digits = digits * 10 + static_cast<unsigned>(c - '0');
        for (const char c : fraction) digits = digits * 10 + static_cast<unsigned>(c - '0');
        return static_cast<double>(digits) / PowersOfTen[fraction.size()];
    }
    std::string text(whole);
    text += '.';
    text.append(fraction);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

enum class Fractions { Point, PointOrComma, Tight };  // Tight: a point with no blank around it

bool ReadNumber(std::string_view s, std::size_t i, Fractions fractions, Number& out)
{
    const std::size_t n = s.size();
    if (i >= n || !IsDigit(s[i])) return false;
    std::size_t j = i;
    while (j < n && IsDigit(s[j])) ++j;
    if (j - i > MaxDigits) return false;
    std::size_t f = std::string::npos;
    bool comma = false;
    const auto digitAt = [&](std::size_t k) { return k < n && IsDigit(s[k]); };
    if (j < n && s[j] == '.') {
        if (digitAt(j + 1)) {
            f = j + 1;
        } else if (fractions != Fractions::Tight && j + 1 < n && s[j + 1] == ' ' && digitAt(j + 2)) {
            f = j + 2;
        }
    } else if (fractions != Fractions::Tight && j + 1 < n && s[j] == ' ' && s[j + 1] == '.' &&
               digitAt(j + 2)) {
        f = j + 2;
    } else if (fractions == Fractions::PointOrComma && j < n && s[j] == ',' && digitAt(j + 1)) {
        f = j + 1;
        comma = true;
    }
    std::size_t end = j;
    out.fractionDigits = 0;
    if (f != std::string::npos) {
        end = f;
        while (end < n && IsDigit(s[end])) ++end;
        if (end - f > MaxDigits) return false;
        out.fractionDigits = end - f;
        // A second point followed by a digit makes a version number or a date, not a coordinate.
        if (end + 1 < n && s[end] == '.' && IsDigit(s[end + 1])) return false;
    }
    out.value =
        DecimalValue(s.substr(i, j - i), f == std::string::npos ? std::string_view() : s.substr(f, end - f));
    out.intDigits = j - i;
    out.decimalComma = comma;
    out.end = end;
    return true;
}

// Degrees, then minutes, then seconds, each with its optional mark.
struct Angle {
    double value = 0.0;
    int count = 0;
    std::size_t lastFractionDigits = 0;
    bool marks = false;
    bool decimalComma = false;
    std::size_t end = 0;
};

// The mark after the k-th number (0 degrees, 1 minutes, 2 seconds): its length, 0 for none.
std::size_t MarkLength(std::string_view s, std::size_t i, int k)
{
    if (i >= s.size()) return 0;
    switch (k) {
        case 0: return s[i] == DegreeMark ? 1 : 0;
        case 1: return s[i] == '\'' && !(i + 1 < s.size() && s[i + 1] == '\'') ? 1 : 0;
        default:
            if (s[i] == '"') return 1;
            return s[i] == '\'' && i + 1 < s.size() && s[i + 1] == '\'' ? 2 : 0;
    }
}

// Reads up to three numbers; a number with a fraction is the last. Fails for minutes or seconds
// of 60 and more and for degrees beyond `maxDegrees`.
bool ReadAngle(std::string_view s, std::size_t i, bool decimalComma, double maxDegrees, Angle& out)
{
    double parts[3] = {0.0, 0.0, 0.0};
    int count = 0;
    std::size_t p = i;
    bool marks = false;
    bool comma = false;
    std::size_t lastFraction = 0;
    std::size_t previousEnd = p;
    while (count < 3) {
        Number number;
        if (!ReadNumber(s, p, decimalComma ? Fractions::PointOrComma : Fractions::Point, number)) {
            if (count > 0) p = previousEnd;
            break;
        }
        if (count > 0 && (number.intDigits > 2 || (number.end < s.size() && s[number.end] == DegreeMark))) {
            // Three digits or a degree mark: the next half's degrees ("00° 00′ 000° 00′").
            p = previousEnd;
            break;
        }
        if (number.intDigits > 3) return false;
        parts[count] = number.value;
        lastFraction = number.fractionDigits;
        comma = number.decimalComma;
        p = number.end;
        const std::size_t mark = MarkLength(s, p, count);
        if (mark > 0) marks = true;
        p += mark;
        ++count;
        previousEnd = p;
        if (number.fractionDigits > 0) break;
        const std::size_t next = SkipBlanks(s, p);
        if (next == p && mark == 0) break;
        if (next >= s.size() || !IsDigit(s[next])) break;
        p = next;
    }
    if (count == 0) return false;
    if (parts[0] > maxDegrees || parts[1] >= 60.0 || parts[2] >= 60.0) return false;
    // The ordinary reader's order of sums, so a text both read gives the same double.
    double value = parts[0];
    if (count > 1) value = parts[1] / 60.0 + value;
    if (count > 2) value = parts[2] / 3600.0 + value;
    if (value > maxDegrees) return false;  // 90° 00' 00.01" too
    out.value = value;
    out.decimalComma = comma;
    out.count = count;
    out.lastFractionDigits = lastFraction;
    out.marks = marks;
    out.end = p;
    return true;
}

enum class Axis { Latitude, Longitude };

struct HemisphereWord {
    const char* word;  // upper case
    Axis axis;
    int sign;
};
// English, German, Dutch and French; O is "Ost"/"Oost", never the French "Ouest".
// clang-format off
constexpr HemisphereWord HemisphereWords[] = {
    {"N", Axis::Latitude, +1},      {"S", Axis::Latitude, -1},
    {"NORTH", Axis::Latitude, +1},  {"SOUTH", Axis::Latitude, -1},
    {"NORD", Axis::Latitude, +1},   {"NORDEN", Axis::Latitude, +1},
    {"SUD", Axis::Latitude, -1},    {"SUED", Axis::Latitude, -1},   {"SUEDEN", Axis::Latitude, -1},
    {"SUDEN", Axis::Latitude, -1},  {"NOORD", Axis::Latitude, +1},  {"ZUID", Axis::Latitude, -1},
    {"E", Axis::Longitude, +1},     {"W", Axis::Longitude, -1},     {"O", Axis::Longitude, +1},
    {"EAST", Axis::Longitude, +1},  {"WEST", Axis::Longitude, -1},  {"WESTEN", Axis::Longitude, -1},
    {"OST", Axis::Longitude, +1},   {"OSTEN", Axis::Longitude, +1}, {"OOST", Axis::Longitude, +1},
    {"EST", Axis::Longitude, +1},   {"OUEST", Axis::Longitude, -1},
};
// clang-format on
constexpr std::size_t LongestHemisphereWord = 6;

// The sign a whole word at i gives on `axis` (0 for none); `end` after the word.
int ReadHemisphere(std::string_view s, std::size_t i, Axis axis, std::size_t& end)
{
    if (i >= s.size()) return 0;
    // Every word starts with one of these; most words of prose end here.
    switch (ascii::ToUpper(s[i])) {
        case 'N':
        case 'S':
        case 'E':
        case 'W':
        case 'O':
        case 'Z': break;
        default: return 0;
    }
    std::size_t j = i;
    while (j < s.size() && IsLetter(s[j])) ++j;
    if (j - i > LongestHemisphereWord) return 0;
    char word[LongestHemisphereWord + 1] = {};
    for (std::size_t k = i; k < j; ++k) word[k - i] = ascii::ToUpper(s[k]);
    const std::size_t length = j - i;
    for (const HemisphereWord& h : HemisphereWords) {
        if (h.axis == axis && std::strncmp(h.word, word, length + 1) == 0) {
            end = j;
            return h.sign;
        }
    }
    return 0;
}

// Where the hemisphere word of a half stands.
enum class Style { Before, After, None };

struct Half {
    double value = 0.0;
    Angle angle;
    bool letter = false;        // the hemisphere is a single letter (N, e, ...), not a word
    bool signedNumber = false;  // Style::None with a '-' or '+'
    bool endsWithNumber = false;
    std::size_t end = 0;
};

// The last angle read, so that the styles tried at one place read its numbers once.
struct AngleCache {
    std::size_t at = std::string::npos;
    double maxDegrees = 0.0;
    bool read = false;
    Angle angle;
};

bool ReadAngleCached(std::string_view s, std::size_t i, double maxDegrees, AngleCache& cache, Angle& out)
{
    if (cache.at != i || cache.maxDegrees != maxDegrees) {
        cache.at = i;
        cache.maxDegrees = maxDegrees;
        cache.angle = Angle{};
        cache.read = ReadAngle(s, i, true, maxDegrees, cache.angle);
    }
    out = cache.angle;
    return cache.read;
}

bool ReadHalf(std::string_view s, std::size_t i, Axis axis, Style style, Half& out, AngleCache& cache)
{
    const double maxDegrees = axis == Axis::Latitude ? 90.0 : 180.0;
    std::size_t p = i;
    int sign = 1;
    switch (style) {
        case Style::Before: {
            std::size_t wordEnd = 0;
            sign = ReadHemisphere(s, p, axis, wordEnd);
            if (sign == 0) return false;
            out.letter = wordEnd == p + 1;
            p = SkipBlanks(s, wordEnd);
            if (!ReadAngleCached(s, p, maxDegrees, cache, out.angle)) return false;
            out.end = out.angle.end;
            break;
        }
        case Style::After: {
            if (!ReadAngleCached(s, p, maxDegrees, cache, out.angle)) return false;
            std::size_t wordEnd = 0;
            const std::size_t word = SkipBlanks(s, out.angle.end);
            sign = ReadHemisphere(s, word, axis, wordEnd);
            if (sign == 0) return false;
            out.letter = wordEnd == word + 1;
            out.end = wordEnd;
            break;
        }
        case Style::None:
            if (p < s.size() && (s[p] == '-' || s[p] == '+')) {
                sign = s[p] == '-' ? -1 : 1;
                out.signedNumber = true;
                ++p;
            }
            // A decimal comma without letters only in one long decimal ("47,648883 122,348067"),
            // never in "3,5" or a list "6, 12, 16".
            if (!ReadAngleCached(s, p, maxDegrees, cache, out.angle)) return false;
            if (out.angle.decimalComma && (out.angle.count > 1 || out.angle.lastFractionDigits < 5))
                return false;
            out.end = out.angle.end;
            break;
    }
    out.endsWithNumber = style != Style::After && out.end > 0 && IsDigit(s[out.end - 1]);
    out.value = sign * out.angle.value;
    return true;
}

// A half without hemisphere word is taken for a coordinate only with some sign of being one: a
// mark, a sign, three decimals, or minutes with decimals. Prices, scores and measurements rarely
// have them.
bool LooksLikeAngle(const Half& half)
{
    const Angle& a = half.angle;
    return a.marks || a.lastFractionDigits >= 3 ||
           (a.lastFractionDigits > 0 && (half.signedNumber || a.count > 1));
}

bool WholeDegreesOnly(const Half& half)
{
    const Angle& a = half.angle;
    return !a.marks && a.count == 1 && a.lastFractionDigits == 0;
}

// A half with a hemisphere word: a whole number of degrees alone is taken only with a single
// letter ("N47E8", "52 n 20 o"), not with words of prose ("north 5 east 3").
bool LooksLikeLetteredAngle(const Half& half)
{
    return !WholeDegreesOnly(half) || half.letter;
}

// Whether a hemisphere word stands before character i with only blanks between: a candidate
// starting at i would leave it unread ("N 23° 00.000 05° 00.000" is no pair of bare angles).
bool HemisphereWordBefore(std::string_view s, std::size_t i)
{
    while (i > 0 && s[i - 1] == ' ') --i;
    std::size_t start = i;
    while (start > 0 && IsLetter(s[start - 1])) --start;
    if (start == i) return false;
    std::size_t end = 0;
    return ReadHemisphere(s, start, Axis::Latitude, end) != 0 ||
           ReadHemisphere(s, start, Axis::Longitude, end) != 0;
}

// The separator between the halves: blanks with at most one line break, and one of , ; / | or
// nothing. Returns where the longitude half starts; `mark` is the separator character or 0.
std::size_t SkipSeparator(std::string_view s, std::size_t i, char& mark, bool& blank, bool& lineBreak)
{
    int lineBreaks = 0;
    const auto skip = [&](std::size_t p) {
        while (p < s.size() && (s[p] == ' ' || (s[p] == '\n' && lineBreaks == 0))) {
            lineBreaks += s[p] == '\n';
            ++p;
        }
        return p;
    };
    std::size_t p = skip(i);
    blank = p > i;
    mark = 0;
    if (p < s.size() && (s[p] == ',' || s[p] == ';' || s[p] == '/' || s[p] == '|')) {
        mark = s[p];
        p = skip(p + 1);
    }
    lineBreak = lineBreaks > 0;
    return p;
}

}  // namespace

bool MatchLatLon(const ScanView& v, std::size_t i, Candidate& found)
{
    const std::string_view s = v.chars;
    if (!StartsFree(s, i)) return false;
    bool any = false;
    AngleCache latCache;
    AngleCache lonCache;
    for (const Style style : {Style::Before, Style::After, Style::None}) {
        Half lat;
        if (!ReadHalf(s, i, Axis::Latitude, style, lat, latCache)) continue;
        if (style != Style::Before && (NumberBefore(s, i) || HemisphereWordBefore(s, i))) continue;
        char mark = 0;
        bool blank = false;
        bool lineBreak = false;
        const std::size_t j = SkipSeparator(s, lat.end, mark, blank, lineBreak);
        Half lon;
        bool read = ReadHalf(s, j, Axis::Longitude, style, lon, lonCache);
        bool zeroLatitude = false;
        if (!read && style == Style::None && lat.value == 0.0 && !lat.signedNumber && (blank || mark != 0)) {
            // The equator written without its letter: "00° 00.000 E 036° 00.000".
            read = zeroLatitude = ReadHalf(s, j, Axis::Longitude, Style::Before, lon, lonCache);
        }
        if (!read && style == Style::Before) {
            // geocaching.com writes a longitude of 0 without its letter: "N 23° 00.000 00° 00.000".
            read = ReadHalf(s, j, Axis::Longitude, Style::None, lon, lonCache) && !lon.signedNumber &&
                   lon.value == 0.0 && (blank || mark != 0);
        }
        if (!read) continue;
        if (style != Style::None && (!LooksLikeLetteredAngle(lat) || !LooksLikeLetteredAngle(lon))) continue;
        // Whole degrees on both sides ("N 14 O 15") only on one line, as in "N47E8".
        if (lineBreak && WholeDegreesOnly(lat) && WholeDegreesOnly(lon)) continue;
        if (style == Style::None && !zeroLatitude) {
            // Without letters only "a, b" and "a b" read, each half looking like an angle. Blanks
            // alone separate halves only where the split is plain: a latitude that ends in a
            // fraction ("52 12.312 20 12.312") or marks on both sides; "52 12 20 12" is a guess.
            if (!LooksLikeAngle(lat) || !LooksLikeAngle(lon)) continue;
            if (mark == 0 && blank) {
                if (lat.angle.lastFractionDigits == 0 && !(lat.angle.marks && lon.angle.marks)) continue;
            } else if (mark != ',') {
                continue;
            }
        }
        if (!EndsFree(s, lon.end)) continue;
        if (lon.endsWithNumber && NumberAfter(s, lon.end)) continue;
        if (any && lon.end <= found.end) continue;
        any = true;
        found.begin = i;
        found.end = lon.end;
        found.lonBegin = j;
        found.kind = FindingKind::Coordinate;
        found.form = "lat/lon";
        found.lat = lat.value;
        found.lon = lon.value;
    }
    return any;
}

namespace {

// UTM has eastings of six digits; northings reach 10,000,000 m in the south.
constexpr double MaxNorthing = 10000000.0;

// The letter of a whole one-letter word at i, or 0.
char SingleLetter(std::string_view s, std::size_t i)
{
    if (i >= s.size() || !IsLetter(s[i])) return 0;
    if (i + 1 < s.size() && IsLetter(s[i + 1])) return 0;
    return ascii::ToUpper(s[i]);
}

}  // namespace

bool MatchUtm(const ScanView& v, std::size_t i, Candidate& found)
{
    const std::string_view s = v.chars;
    if (i >= s.size() || !IsDigit(s[i]) || !StartsFree(s, i) || NumberBefore(s, i)) return false;
    std::size_t p = i;
    int zone = 0;
    while (p < s.size() && IsDigit(s[p]) && p - i < 3) zone = zone * 10 + (s[p++] - '0');
    if (p - i > 2 || zone < 1 || zone > 60) return false;
    p = SkipBlanks(s, p);
    const char band = SingleLetter(s, p);
    if (band == 0 || std::strchr(UtmBandLetters, band) == nullptr) return false;
    ++p;
    std::size_t q = SkipBlanks(s, p);
    if (SingleLetter(s, q) == 'E') q = SkipBlanks(s, q + 1);
    if (q == p) return false;
    Number easting;
    if (!ReadNumber(s, q, Fractions::Tight, easting) || easting.intDigits != 6) return false;
    p = easting.end;
    q = SkipBlanks(s, p);
    if (SingleLetter(s, q) == 'N') q = SkipBlanks(s, q + 1);
    if (q == p) return false;
    Number northing;
    if (!ReadNumber(s, q, Fractions::Tight, northing) || northing.intDigits > 8 ||
        northing.value > MaxNorthing) {
        return false;
    }
    if (!EndsFree(s, northing.end) || NumberAfter(s, northing.end)) return false;

    // N and S may be the hemisphere instead of a band: S as a band is 32 to 40 degrees north, and
    // is read so when the point lies there, else as the southern hemisphere.
    GeoPoint point;
    if (!FromUtm(point, zone, band, easting.value, northing.value)) return false;
    if (band == 'S' && !(point.lat >= 32.0 && point.lat < 40.0)) {
        if (!FromUtm(point, zone, 'M', easting.value, northing.value)) return false;
    }
    if (!std::isfinite(point.lat) || !std::isfinite(point.lon) || std::fabs(point.lat) > 90.0 ||
        std::fabs(point.lon) > 180.0) {
        return false;
    }
    found.begin = i;
    found.end = northing.end;
    found.kind = FindingKind::Coordinate;
    found.form = "UTM";
    found.lat = point.lat;
    found.lon = point.lon;
    return true;
}

}  // namespace norvane::find_detail
