#include "core/coord_parser.h"

#include "core/coord_parser_internal.h"
#include "core/coord_text.h"
#include "core/coord_text_internal.h"
#include "core/utm.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace norvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsUtmBandLetter(char c)
{
    // Every band letter is a capital; most texts fail the cheap test.
    return c >= 'A' && c <= 'Z' && std::strchr(UtmBandLetters, c) != nullptr;
}

// The powers of ten that are exact doubles.
constexpr double DecimalPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a run [begin, end) that holds only digits and points, as a C string-to-double
// conversion reads it: the longest leading decimal number (1.2.5 is 1.2), 0 when there is none
// (an empty run or a lone point). A run too long for a double is infinite, one too small is 0.
double DecimalRunValue(const char* begin, const char* end)
{
    // Nearly every run has few digits: then the integer of its digits and the power of ten
    // below it are both exact doubles, and one division rounds their quotient correctly,
    // exactly as the general conversion rounds the decimal value.
    std::uint64_t digits = 0;  // may wrap when there are too many digits; then unused
    const char* p = begin;
    while (p != end && *p != '.') digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
    size_t count = static_cast<size_t>(p - begin);  // digits, leading zeros included
    size_t fraction = 0;                             // of them after the point
    if (p != end) {
        const char* fractionBegin = ++p;
        while (p != end && *p != '.') digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
        fraction = static_cast<size_t>(p - fractionBegin);  // a second point ends the number
        count += fraction;
    }
    if (count == 0) return 0.0;
    if (count <= 19 && digits <= (std::uint64_t{1} << 53) && fraction <= 22) {
        return static_cast<double>(digits) / DecimalPowersOfTen[fraction];
    }

    const char* secondPoint = end;
    const char* firstPoint = std::find(begin, end, '.');
    if (firstPoint != end) secondPoint = std::find(firstPoint + 1, end, '.');
    end = secondPoint;
    if (std::find_if(begin, end, IsDigit) == end) return 0.0;

    double value = 0.0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range with a non-zero digit before the point is too large, otherwise too small.
        const bool large = std::find_if(begin, firstPoint, [](char c) { return c >= '1' && c <= '9'; }) !=
                           firstPoint;
        return large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// The end of the run of digits and points that starts at `from`.
size_t DecimalRunEnd(std::string_view text, size_t from)
{
    while (from < text.size() && (IsDigit(text[from]) || text[from] == '.')) ++from;
    return from;
}

// DecimalRunValue of the run of digits and points that starts at `pos`, read in the same pass
// that finds its end; `pos` moves to that end.
double ReadDecimalRun(std::string_view text, size_t& pos)
{
    const char* const begin = text.data() + pos;
    const char* const stop = text.data() + text.size();
    const char* p = begin;
    std::uint64_t digits = 0;  // may wrap when there are too many digits; then unused
    while (p != stop && IsDigit(*p)) digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
    size_t count = static_cast<size_t>(p - begin);
    size_t fraction = 0;
    if (p != stop && *p == '.') {
        const char* const fractionBegin = ++p;
        while (p != stop && IsDigit(*p)) digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
        fraction = static_cast<size_t>(p - fractionBegin);
        count += fraction;
        if (p != stop && *p == '.') {  // a second point: the run goes on, the number ended
            pos = DecimalRunEnd(text, static_cast<size_t>(p - text.data()));
            return DecimalRunValue(begin, text.data() + pos);
        }
    }
    pos = static_cast<size_t>(p - text.data());
    if (count == 0) return 0.0;  // an empty run or a lone point
    if (count <= 19 && digits <= (std::uint64_t{1} << 53) && fraction <= 22) {
        return static_cast<double>(digits) / DecimalPowersOfTen[fraction];
    }
    return DecimalRunValue(begin, p);
}

size_t DigitRunEnd(std::string_view text, size_t from)
{
    while (from < text.size() && IsDigit(text[from])) ++from;
    return from;
}

size_t SkipWhiteSpace(std::string_view text, size_t from)
{
    while (from < text.size() && IsWhiteSpace(text[from])) ++from;
    return from;
}

size_t SkipNonDigits(std::string_view text, size_t from)
{
    while (from < text.size() && !IsDigit(text[from])) ++from;
    return from;
}

// The zone digits read the way strtol reads them, saturating at the largest 32-bit value;
// the digit run may be arbitrarily long.
int SaturatedZone(std::string_view text, size_t begin, size_t end)
{
    long long value = 0;
    for (size_t i = begin; i < end; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

// ParseUtm on a text already in normal form.
bool ParseUtmNormalized(GeoPoint& point, std::string_view text)
{
    if (text.empty() || !IsDigit(text[0])) return false;
    const size_t zoneEnd = DigitRunEnd(text, 0);
    if (zoneEnd >= text.size() || !IsUtmBandLetter(text[zoneEnd])) return false;
    const int zone = SaturatedZone(text, 0, zoneEnd);
    const char band = text[zoneEnd];

    const size_t eastingBegin = SkipNonDigits(text, zoneEnd + 1);
    if (eastingBegin >= text.size()) return false;
    const size_t eastingEnd = DigitRunEnd(text, eastingBegin);
    if (eastingEnd >= text.size()) return false;
    const size_t northingBegin = SkipNonDigits(text, eastingEnd);
    if (northingBegin >= text.size()) return false;
    const size_t northingEnd = DigitRunEnd(text, northingBegin);

    const double easting = DecimalRunValue(text.data() + eastingBegin, text.data() + eastingEnd);
    const double northing = DecimalRunValue(text.data() + northingBegin, text.data() + northingEnd);
    return FromUtm(point, zone, band, easting, northing);
}

// ParseAngle on a text already in normal form.
bool ParseAngleNormalized(std::string_view text, double& degrees)
{
    if (text.empty()) {
        degrees = 0.0;
        return false;
    }
    double sign = 1.0;
    size_t pos = 0;
    if (text[0] == '-') {
        sign = -1.0;
        pos = 1;
    } else if (!IsDigit(text[0])) {
        degrees = 0.0;
        return false;
    }

    // Degrees, then optionally minutes, then optionally seconds, each a digit-and-point run.
    double value = ReadDecimalRun(text, pos);
    if (value > 360.0) return false;

    pos = SkipWhiteSpace(text, pos);
    if (pos < text.size()) {
        if (!IsDigit(text[pos])) return false;
        const double minutes = ReadDecimalRun(text, pos);
        if (!(minutes >= 0.0 && minutes < 60.0)) return false;
        value = minutes / 60.0 + value;

        pos = SkipWhiteSpace(text, pos);
        if (pos < text.size()) {
            if (!IsDigit(text[pos])) return false;
            const double seconds = ReadDecimalRun(text, pos);
            if (!(seconds >= 0.0 && seconds < 60.0)) return false;
            value = seconds / 3600.0 + value;
        }
    }
    degrees = sign * value;
    return true;
}

// Appends the digits from p on to `digits` (which wraps when they are too many; the caller
// then does not use it); returns the end of the digit run.
const char* AppendDigits(const char* p, const char* stop, std::uint64_t& digits)
{
    std::uint64_t value = digits;
    for (; p != stop; ++p) {
        const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (d > 9) break;
        value = value * 10 + d;
    }
    digits = value;
    return p;
}

// Texts up to this length are worked on in a buffer on the stack, longer ones in a string:
// a typed coordinate costs no allocation.
constexpr size_t StackText = 64;

// Calls work(buffer, length) on a writable copy of s[0, n), without its commas when asked.
template <typename Work>
bool WithCopy(const char* s, size_t n, bool dropCommas, Work work)
{
    char local[StackText];
    std::string heap;
    char* buffer = local;
    if (n > StackText) {
        heap.resize(n);
        buffer = &heap[0];
    }
    size_t length = n;
    if (dropCommas) {
        length = 0;
        for (size_t i = 0; i < n; ++i) {
            buffer[length] = s[i];
            length += s[i] != ',';
        }
    } else if (n > 0) {
        std::memcpy(buffer, s, n);
    }
    return work(buffer, length);
}

// Blanks at either end vanish in the normal form whatever surrounds them, so dropping them
// first changes nothing and often leaves a text that is plainly normal. Returns the new length;
// `s` moves past the leading blanks.
size_t TrimBlanks(char*& s, size_t n)
{
    while (n > 0 && s[n - 1] == ' ') --n;
    while (n > 0 && s[0] == ' ') {
        ++s;
        --n;
    }
    return n;
}

// NormalizeCoordText on s[0, n) in place, skipped when the text plainly is normal already.
size_t Normalized(char* s, size_t n)
{
    return IsPlainNormalText(s, n) ? n : NormalizeCoordTextInPlace(s, n);
}

// Removes every `letter` from s[0, n); returns the new length, `found` whether there was one.
size_t RemoveLetter(char* s, size_t n, char letter, bool& found)
{
    const void* first = std::memchr(s, letter, n);
    found = first != nullptr;
    if (!found) return n;
    size_t write = static_cast<size_t>(static_cast<const char*>(first) - s);
    for (size_t read = write; read < n; ++read) {
        s[write] = s[read];
        write += s[read] != letter;
    }
    return write;
}

// One half of ParseLatLon on the writable text s[0, n): normalised (unless `normal` says it
// is already), the hemisphere letters give the sign and vanish wherever they stand, ParseAngle
// reads the rest.
bool ParseHalf(char* s, size_t n, bool normal, char positive, char negative, double& degrees)
{
    n = TrimBlanks(s, n);
    if (!normal) n = Normalized(s, n);
    bool found = false;
    double sign = 1.0;
    n = RemoveLetter(s, n, positive, found);
    bool removed = found;
    n = RemoveLetter(s, n, negative, found);
    if (found) sign = -1.0;
    if (removed || found) {  // ParseAngle's normal form; an untouched text still is
        n = TrimBlanks(s, n);
        n = Normalized(s, n);
    }
    double value = 0.0;
    if (!ParseAngleNormalized(std::string_view(s, n), value)) return false;
    degrees = sign * value;
    return true;
}

// One half given as a text: `normal` when it is a piece of a text in normal form whose commas
// are to be dropped (as SplitLatLon cuts them), else a typed text. The text is copied only when
// something in it has to change.
bool ParseHalfText(std::string_view text, bool normal, char positive, char negative,
                   double& degrees)
{
    if (normal) {
        // Whether a comma or a hemisphere letter of this half occurs.
        static const auto marks = [] {
            std::array<unsigned char, 256> table{};
            table[static_cast<unsigned char>(',')] = 1;
            table[static_cast<unsigned char>('N')] = table[static_cast<unsigned char>('S')] = 2;
            table[static_cast<unsigned char>('E')] = table[static_cast<unsigned char>('W')] = 4;
            return table;
        }();
        const unsigned wanted = positive == 'N' ? 3u : 5u;  // comma, and N/S or E/W
        bool plain = true;
        for (const char c : text) {
            if ((marks[static_cast<unsigned char>(c)] & wanted) != 0) {
                plain = false;
                break;
            }
        }
        if (plain) {
            // A piece of a normal text without its end blanks is normal.
            size_t begin = 0;
            size_t end = text.size();
            while (end > 0 && text[end - 1] == ' ') --end;
            while (begin < end && text[begin] == ' ') ++begin;
            double value = 0.0;
            if (!ParseAngleNormalized(text.substr(begin, end - begin), value)) return false;
            degrees = value;
            return true;
        }
    }
    bool commaDropped = false;
    return WithCopy(text.data(), text.size(), normal, [&](char* s, size_t n) {
        commaDropped = n != text.size();
        return ParseHalf(s, n, normal && !commaDropped, positive, negative, degrees);
    });
}

// ParseLatLon on the halves: pieces of a normal text whose commas are still to be dropped
// (`normal`), or typed texts.
bool ParseHalves(GeoPoint& point, std::string_view latText, std::string_view lonText,
                 bool normal)
{
    double lat = 0.0;
    double lon = 0.0;
    if (!ParseHalfText(latText, normal, 'N', 'S', lat)) return false;
    if (!ParseHalfText(lonText, normal, 'E', 'W', lon)) return false;
    point.lat = lat;
    point.lon = lon;
    return true;
}

}  // namespace

// Read in one pass. For this form the general path finds no UTM reference (no band letter
// follows the first digits), cuts at the comma, finds no hemisphere letter, and reads each half
// as a lone degrees run; so here. Numbers the one-division reading does not cover count as
// another form.
CommonForm ParseCommonForm(GeoPoint& point, std::string_view text)
{
    const char* p = text.data();
    const char* const stop = p + text.size();
    // One "[-]D[.D]" from p on: its sign and value, false when it is not of that form.
    const auto readNumber = [&p, stop](double& sign, double& value) {
        sign = 1.0;
        if (p != stop && *p == '-') {
            sign = -1.0;
            ++p;
        }
        const char* const begin = p;
        std::uint64_t digits = 0;  // may wrap when there are too many digits; then unused
        p = AppendDigits(p, stop, digits);
        size_t count = static_cast<size_t>(p - begin);
        if (count == 0) return false;
        size_t fraction = 0;
        if (p != stop && *p == '.') {
            const char* const fractionBegin = ++p;
            p = AppendDigits(p, stop, digits);
            fraction = static_cast<size_t>(p - fractionBegin);
            if (fraction == 0) return false;
            count += fraction;
        }
        if (count > 19 || digits > (std::uint64_t{1} << 53) || fraction > 22) return false;
        value = static_cast<double>(digits) / DecimalPowersOfTen[fraction];
        return true;
    };
    double latSign = 1.0;
    double latValue = 0.0;
    if (!readNumber(latSign, latValue)) return CommonForm::Other;
    if (p == stop || *p != ',') return CommonForm::Other;
    ++p;
    if (p != stop && *p == ' ') ++p;
    double lonSign = 1.0;
    double lonValue = 0.0;
    if (!readNumber(lonSign, lonValue) || p != stop) return CommonForm::Other;
    // As ParseAngle reads each half: more than 360 degrees fails, the sign applies after.
    if (latValue > 360.0 || lonValue > 360.0) return CommonForm::Refused;
    point.lat = latSign * latValue;
    point.lon = lonSign * lonValue;
    return CommonForm::Parsed;
}

bool ParseNormalText(GeoPoint& point, std::string_view normal)
{
    const CommonForm common = ParseCommonForm(point, normal);
    if (common != CommonForm::Other) return common == CommonForm::Parsed;
    if (ParseUtmNormalized(point, normal)) return true;
    // The halves as SplitLatLon cuts them; it drops their commas.
    const size_t n = normal.size();
    const size_t split = FindLatLonSplit(normal.data(), n);
    if (split > n) return ParseHalves(point, normal, normal, true);
    const std::string_view lonHalf = split + 1 <= n ? normal.substr(split + 1) : std::string_view();
    return ParseHalves(point, normal.substr(0, split), lonHalf, true);
}

bool NormalizeAndParse(GeoPoint& point, std::string& text)
{
    const CommonForm common = ParseCommonForm(point, text);
    if (common != CommonForm::Other) return common == CommonForm::Parsed;
    NormalizeCoordText(text);
    return ParseNormalText(point, text);
}

bool Parse(GeoPoint& point, const std::string& text)
{
    const CommonForm common = ParseCommonForm(point, text);
    if (common != CommonForm::Other) return common == CommonForm::Parsed;
    if (IsPlainNormalText(text)) return ParseNormalText(point, text);
    return WithCopy(text.data(), text.size(), false, [&](char* s, size_t n) {
        return ParseNormalText(point, std::string_view(s, NormalizeCoordTextInPlace(s, n)));
    });
}

bool ParseUtm(GeoPoint& point, const std::string& text)
{
    if (IsPlainNormalText(text)) return ParseUtmNormalized(point, text);
    return WithCopy(text.data(), text.size(), false, [&](char* s, size_t n) {
        return ParseUtmNormalized(point, std::string_view(s, NormalizeCoordTextInPlace(s, n)));
    });
}

bool ParseLatLon(GeoPoint& point, const std::string& latText, const std::string& lonText)
{
    return ParseHalves(point, latText, lonText, false);
}

bool ParseAngle(const std::string& text, double& degrees)
{
    if (IsPlainNormalText(text)) return ParseAngleNormalized(text, degrees);
    return WithCopy(text.data(), text.size(), false, [&](char* s, size_t n) {
        return ParseAngleNormalized(std::string_view(s, NormalizeCoordTextInPlace(s, n)), degrees);
    });
}

}  // namespace norvane
