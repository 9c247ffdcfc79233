// Parse: a free-form coordinate text (UTM or latitude and longitude) read into a GeoPoint.

#include "core/coord_parser.h"

#include "core/ascii.h"
#include "core/coord_text.h"
#include "core/coord_text_internal.h"
#include "core/utm.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

// How a text is read. N(t) is the normal form of a copy of t (NormalizeCoordText):
//
//   Parse(t)          ParseUtm(t); if that fails, SplitLatLon(N(t)) into two halves, then
//                     ParseLatLon(latitude half, longitude half); refused when the split
//                     finds no cut (no comma, no hemisphere letter)
//   ParseUtm(t)       in N(t): zone digits, a band letter right after them, a run of digits
//                     with its decimals (easting), another (northing), non-digits before each
//                     run; then FromUtm, refused when the point is not finite or beyond a pole
//   SplitLatLon(t)    in N(t): cut at the first comma, else by the hemisphere letters; every
//                     comma removed from both halves
//   ParseLatLon(a, b) in N(a): an N anywhere is removed; an S anywhere makes the sign negative
//                     and is removed; then ParseAngle of the rest. Likewise b with E and W.
//                     A latitude beyond 90 degrees either way is refused
//   ParseAngle(t)     in N(t): [-]degrees [minutes [seconds]], each a run of digits and
//                     points, minutes and seconds below 60, degrees at most 360; in a half of
//                     ParseLatLon no digit may follow the seconds, and no E or W may stand
//                     between two numbers of the longitude
//
// Every step normalises its own copy, and the code below does too: normalising is not
// idempotent. Removing LON from LALONT forms LAT, which only the next step's normal form
// removes; dropping the commas of LAL,ONT or the letter N of LNAT forms words the same way.
// What the code saves is work, never a step: a copy that is plainly normal (IsPlainNormalText)
// is left as it is, and "lat, lon" in decimal degrees, whose every normal form is itself, is
// read in one pass.

namespace norvane {

using namespace ascii;

namespace {

bool IsUtmBandLetter(char c)
{
    // Every band letter is a capital; most texts fail the cheap test.
    return c >= 'A' && c <= 'Z' && std::strchr(UtmBandLetters, c) != nullptr;
}

// A writable copy of a text for the steps that change it: on the stack up to 64 bytes, so a
// typed coordinate costs no allocation; longer texts on the heap. It remembers when it is known
// to be plainly normal, so that the next step's normalising costs nothing.
class TextCopy {
public:
    // `plain` when the text is a piece of a plainly normal text: such a piece is plainly normal
    // too once its end blanks are gone, unless dropping a comma joined what it separated.
    explicit TextCopy(std::string_view text, bool dropCommas = false, bool plain = false)
    {
        begin_ = local_;
        if (text.size() > sizeof local_) {
            heap_.resize(text.size());
            begin_ = &heap_[0];
        }
        if (dropCommas) {
            size_ = 0;
            for (const char c : text) {
                begin_[size_] = c;
                size_ += c != ',';
            }
        } else {
            if (!text.empty()) std::memcpy(begin_, text.data(), text.size());
            size_ = text.size();
        }
        plain_ = plain && size_ == text.size();
    }
    TextCopy(const TextCopy&) = delete;
    TextCopy& operator=(const TextCopy&) = delete;

    std::string_view View() const { return {begin_, size_}; }
    bool Plain() const { return plain_; }

    // The step "normalise the copy"; returns whether the copy was plainly normal, and so is
    // unchanged. Blanks at either end vanish in the normal form whatever surrounds them, so
    // dropping them first changes nothing and often leaves a text that is plainly normal.
    // The normal form itself need not be normal; the next step normalises it again unless it
    // is plainly normal.
    bool Normalize()
    {
        while (size_ > 0 && begin_[size_ - 1] == ' ') --size_;
        while (size_ > 0 && begin_[0] == ' ') {
            ++begin_;
            --size_;
        }
        if (plain_) return true;
        if (IsPlainNormalText(begin_, size_)) {
            plain_ = true;
            return true;
        }
        size_ = NormalizeCoordTextInPlace(begin_, size_, &plain_);
        return false;
    }

    // Removes every `letter`; returns whether there was one.
    bool Remove(char letter)
    {
        const void* first = std::memchr(begin_, letter, size_);
        if (first == nullptr) return false;
        plain_ = false;  // the blanks around the letter may meet
        size_t write = static_cast<size_t>(static_cast<const char*>(first) - begin_);
        for (size_t read = write; read < size_; ++read) {
            begin_[write] = begin_[read];
            write += begin_[read] != letter;
        }
        size_ = write;
        return true;
    }

private:
    char local_[64];
    std::string heap_;
    char* begin_;
    size_t size_;
    bool plain_;
};

// The powers of ten that are exact doubles.
constexpr double DecimalPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

// The value of [begin, end), digits with at most one point, when the quick reading below does
// not cover it: too many digits for one exact division. Rare, so kept out of the readers' loops.
[[gnu::noinline, gnu::cold]] double LongDecimalValue(const char* begin, const char* end)
{
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range with a non-zero digit before the point is too large, otherwise too small.
        for (const char* q = begin; q != end && *q != '.'; ++q) {
            if (*q != '0') return std::numeric_limits<double>::infinity();
        }
        return 0.0;
    }
    return value;
}

// The one number reader. Reads the run of digits and points at p, moves p to the run's end and
// returns its value as the C library's string-to-double conversion reads it: the longest
// leading decimal number (the run 1.2.5 is 1.2), 0 when there is none (an empty run or a lone
// point); a number too large for a double is infinite, one too small is 0.
inline double ReadDecimalRun(const char*& p, const char* stop)
{
    const char* const begin = p;
    std::uint64_t digits = 0;
    p = AppendDigits(p, stop, digits);
    size_t count = static_cast<size_t>(p - begin);  // digits, leading zeros included
    size_t fraction = 0;                            // of them after the point
    const char* numberEnd = p;
    if (p != stop && *p == '.') {
        const char* const fractionBegin = ++p;
        p = AppendDigits(p, stop, digits);
        fraction = static_cast<size_t>(p - fractionBegin);
        count += fraction;
        numberEnd = p;
        if (p != stop && *p == '.') {  // a second point ends the number, not the run
            while (p != stop && (IsDigit(*p) || *p == '.')) ++p;
        }
    }

    // Nearly every number has few digits: then the integer of its digits and the power of ten
    // below it are both exact doubles, and one division rounds their quotient correctly,
    // exactly as the general conversion rounds the decimal value (no digit at all gives 0).
    if (count <= 19 && digits <= (std::uint64_t{1} << 53) && fraction <= 22) {
        // As a signed integer, which converts in one instruction.
        return static_cast<double>(static_cast<std::int64_t>(digits)) / DecimalPowersOfTen[fraction];
    }
    return LongDecimalValue(begin, numberEnd);
}

const char* DigitRunEnd(const char* p, const char* stop)
{
    while (p != stop && IsDigit(*p)) ++p;
    return p;
}

// The end of a UTM easting or northing: a run of digits, and a point with the digits after it
// when there are any ("293848.4" is one number of metres, not 293848 and then a northing of 4).
const char* MetresEnd(const char* p, const char* stop)
{
    p = DigitRunEnd(p, stop);
    if (p != stop && *p == '.' && p + 1 != stop && IsDigit(p[1])) p = DigitRunEnd(p + 1, stop);
    return p;
}

const char* SkipNonDigits(const char* p, const char* stop)
{
    while (p != stop && !IsDigit(*p)) ++p;
    return p;
}

// The UTM reading of a normal form.
bool ReadUtm(GeoPoint& point, std::string_view normal)
{
    const char* const stop = normal.data() + normal.size();
    const char* p = normal.data();
    if (p == stop || !IsDigit(*p)) return false;
    const char* const zoneEnd = DigitRunEnd(p, stop);
    if (zoneEnd == stop || !IsUtmBandLetter(*zoneEnd)) return false;
    // Read the way strtol reads it, saturating at the largest 32-bit value.
    long long zone = 0;
    for (; p != zoneEnd && zone <= INT_MAX; ++p) zone = zone * 10 + (*p - '0');
    const char band = *zoneEnd;

    const char* easting = SkipNonDigits(zoneEnd + 1, stop);
    if (easting == stop) return false;
    const char* const eastingEnd = MetresEnd(easting, stop);
    if (eastingEnd == stop) return false;
    const char* northing = SkipNonDigits(eastingEnd, stop);
    if (northing == stop) return false;
    const char* const northingEnd = MetresEnd(northing, stop);

    const double eastingMetres = ReadDecimalRun(easting, eastingEnd);
    const double northingMetres = ReadDecimalRun(northing, northingEnd);
    GeoPoint read = point;
    if (!FromUtm(read, zone > INT_MAX ? INT_MAX : static_cast<int>(zone), band, eastingMetres,
                 northingMetres)) {
        return false;
    }
    // The series give no point, or one beyond a pole, for metres far outside a zone: such a
    // text is no reference to a place.
    if (!std::isfinite(read.lat) || !std::isfinite(read.lon) || !(std::fabs(read.lat) <= 90.0)) return false;
    point.lat = read.lat;
    point.lon = read.lon;
    return true;
}

const char* SkipWhiteSpace(const char* p, const char* stop)
{
    while (p != stop && IsSpace(*p)) ++p;
    return p;
}

// The angle reading of a normal form. Sets `degrees` to 0 when the text is empty or does not
// begin with a digit or '-', and leaves it alone on every other failure. With `everyNumber`
// (a coordinate's half), a digit left after the seconds fails: a fourth number or a fraction
// after a blank is part of what the user meant, and dropping it moved the point silently.
bool ReadAngle(std::string_view normal, double& degrees, bool everyNumber = false)
{
    const char* const stop = normal.data() + normal.size();
    const char* p = normal.data();
    double sign = 1.0;
    if (p != stop && *p == '-') {
        sign = -1.0;
        ++p;
    } else if (p == stop || !IsDigit(*p)) {
        degrees = 0.0;
        return false;
    }

    double value = ReadDecimalRun(p, stop);
    if (value > 360.0) return false;
    p = SkipWhiteSpace(p, stop);
    if (p != stop) {
        if (!IsDigit(*p)) return false;
        const double minutes = ReadDecimalRun(p, stop);
        if (!(minutes >= 0.0 && minutes < 60.0)) return false;
        value = minutes / 60.0 + value;

        p = SkipWhiteSpace(p, stop);
        if (p != stop) {
            if (!IsDigit(*p)) return false;
            const double seconds = ReadDecimalRun(p, stop);
            if (!(seconds >= 0.0 && seconds < 60.0)) return false;
            if (everyNumber && std::find_if(p, stop, IsDigit) != stop) return false;
            value = seconds / 3600.0 + value;  // whatever else follows the seconds is ignored
        }
    }
    degrees = sign * value;
    return true;
}

// Whether `letter` or `other` stands in `text` with a digit somewhere before it and after it.
bool HasLetterBetweenNumbers(std::string_view text, char letter, char other)
{
    const auto isLetter = [letter, other](char c) { return c == letter || c == other; };
    const auto firstDigit = std::find_if(text.begin(), text.end(), IsDigit);
    if (firstDigit == text.end()) return false;
    const auto lastDigit = std::find_if(text.rbegin(), text.rend(), IsDigit).base();
    return std::find_if(firstDigit, lastDigit, isLetter) != lastDigit;
}

// ParseLatLon on one half, and ParseAngle on what it leaves; `dropCommas` when the half comes
// from a cut that still has to remove its commas, `plain` when it is cut from a plainly normal
// text.
bool ReadHalf(std::string_view half, bool dropCommas, bool plain, char positive, char negative,
              double& degrees)
{
    TextCopy text(half, dropCommas, plain);
    text.Normalize();
    // A longitude's hemisphere letter stands before or after its numbers; with numbers on both
    // sides, the ones before it belong to something else, most often the latitude's decimals
    // after a decimal comma ("N 49 56, 031 E 8 38.564" once read as longitude 31.144).
    if (positive == 'E' && HasLetterBetweenNumbers(text.View(), positive, negative)) return false;
    text.Remove(positive);
    const double sign = text.Remove(negative) ? -1.0 : 1.0;
    // ParseAngle's copy; its normal form also drops the white space ParseLatLon skips.
    text.Normalize();
    double value = 0.0;
    if (!ReadAngle(text.View(), value, true)) return false;
    degrees = sign * value;
    return true;
}

bool ReadHalves(GeoPoint& point, std::string_view latHalf, std::string_view lonHalf, bool dropCommas,
                bool plain)
{
    double lat = 0.0;
    double lon = 0.0;
    if (!ReadHalf(latHalf, dropCommas, plain, 'N', 'S', lat)) return false;
    // No point lies beyond a pole; such a latitude is a misreading ("N 95 00.000") or a typing
    // error, never a place. Longitudes keep any value up to 360 degrees.
    if (!(std::fabs(lat) <= 90.0)) return false;
    if (!ReadHalf(lonHalf, dropCommas, plain, 'E', 'W', lon)) return false;
    point.lat = lat;
    point.lon = lon;
    return true;
}

// "[-]R,[ ][-]R", each R a run of digits and points that begins with a digit unless a '-'
// stands before it: every normal form of such a text is the text itself, it is no UTM reference
// (a point or a comma follows the first digits), it is cut at its comma, and each half is one
// degrees run. So it is read here at once: true with `parsed` as Parse decides, or false,
// writing nothing, for a text of another form.
bool ReadDecimalPair(GeoPoint& point, std::string_view text, bool& parsed)
{
    const char* p = text.data();
    const char* const stop = p + text.size();
    const auto readHalf = [&p, stop](double& degrees) {
        double sign = 1.0;
        if (p != stop && *p == '-') {
            sign = -1.0;
            ++p;
        } else if (p == stop || !IsDigit(*p)) {
            return false;
        }
        degrees = sign * ReadDecimalRun(p, stop);
        return true;
    };
    double lat = 0.0;
    if (!readHalf(lat) || p == stop || *p != ',') return false;
    ++p;
    if (p != stop && *p == ' ') ++p;
    double lon = 0.0;
    if (!readHalf(lon) || p != stop) return false;
    parsed = std::fabs(lat) <= 90.0 && std::fabs(lon) <= 360.0;
    if (parsed) {
        point.lat = lat;
        point.lon = lon;
    }
    return true;
}

}  // namespace

bool Parse(GeoPoint& point, const std::string& text)
{
    bool parsed = false;
    if (ReadDecimalPair(point, text, parsed)) return parsed;

    // ParseUtm's copy and Parse's own are normal forms of the same text. When that is a decimal
    // pair, it is plainly normal and no UTM reference, and it reads as above.
    TextCopy normal(text);
    const bool unchanged = normal.Normalize() && normal.View().size() == text.size();
    if (!unchanged && ReadDecimalPair(point, normal.View(), parsed)) return parsed;
    if (ReadUtm(point, normal.View())) return true;

    normal.Normalize();  // SplitLatLon's
    const std::string_view cut = normal.View();
    const size_t n = cut.size();
    const LatLonCut split = FindLatLonSplit(cut.data(), n);
    // Without a comma or a hemisphere letter nothing tells where the latitude ends; reading the
    // whole text as both angles put "47.375 8.545" at 47.5174, 47.5174.
    if (split.latEnd > n) return false;
    return ReadHalves(point, cut.substr(0, split.latEnd),
                      split.lonBegin < n ? cut.substr(split.lonBegin) : std::string_view(), true,
                      normal.Plain());
}

bool NormalizeAndParse(GeoPoint& point, std::string& text)
{
    // A text of the decimal-pair form is its own normal form.
    bool parsed = false;
    if (ReadDecimalPair(point, text, parsed)) return parsed;
    NormalizeCoordText(text);
    return Parse(point, text);
}

bool ParseUtm(GeoPoint& point, const std::string& text)
{
    TextCopy normal(text);
    normal.Normalize();
    return ReadUtm(point, normal.View());
}

bool ParseLatLon(GeoPoint& point, const std::string& latText, const std::string& lonText)
{
    return ReadHalves(point, latText, lonText, false, false);
}

bool ParseAngle(const std::string& text, double& degrees)
{
    TextCopy normal(text);
    normal.Normalize();
    return ReadAngle(normal.View(), degrees);
}

}  // namespace norvane
