#include "core/coord_parser.h"

#include "core/coord_text.h"
#include "core/utm.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <limits>

namespace norvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsUtmBandLetter(char c)
{
    return c != '\0' && std::strchr(UtmBandLetters, c) != nullptr;
}

// The value of a run [begin, end) that holds only digits and points, as a C string-to-double
// conversion reads it: the longest leading decimal number (1.2.5 is 1.2), 0 when there is none
// (an empty run or a lone point). A run too long for a double is infinite, one too small is 0.
double DecimalRunValue(const char* begin, const char* end)
{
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
size_t DecimalRunEnd(const std::string& text, size_t from)
{
    while (from < text.size() && (IsDigit(text[from]) || text[from] == '.')) ++from;
    return from;
}

size_t DigitRunEnd(const std::string& text, size_t from)
{
    while (from < text.size() && IsDigit(text[from])) ++from;
    return from;
}

size_t SkipWhiteSpace(const std::string& text, size_t from)
{
    while (from < text.size() && IsWhiteSpace(text[from])) ++from;
    return from;
}

size_t SkipNonDigits(const std::string& text, size_t from)
{
    while (from < text.size() && !IsDigit(text[from])) ++from;
    return from;
}

// The zone digits read the way strtol reads them, saturating at the largest 32-bit value;
// the digit run may be arbitrarily long.
int SaturatedZone(const std::string& text, size_t begin, size_t end)
{
    long long value = 0;
    for (size_t i = begin; i < end; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

// ParseUtm on a text already in normal form.
bool ParseUtmNormalized(GeoPoint& point, const std::string& text)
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
bool ParseAngleNormalized(const std::string& text, double& degrees)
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
    size_t runEnd = DecimalRunEnd(text, pos);
    double value = DecimalRunValue(text.data() + pos, text.data() + runEnd);
    if (value > 360.0) return false;

    pos = SkipWhiteSpace(text, runEnd);
    if (pos < text.size()) {
        if (!IsDigit(text[pos])) return false;
        runEnd = DecimalRunEnd(text, pos);
        const double minutes = DecimalRunValue(text.data() + pos, text.data() + runEnd);
        if (!(minutes >= 0.0 && minutes < 60.0)) return false;
        value = minutes / 60.0 + value;

        pos = SkipWhiteSpace(text, runEnd);
        if (pos < text.size()) {
            if (!IsDigit(text[pos])) return false;
            runEnd = DecimalRunEnd(text, pos);
            const double seconds = DecimalRunValue(text.data() + pos, text.data() + runEnd);
            if (!(seconds >= 0.0 && seconds < 60.0)) return false;
            value = seconds / 3600.0 + value;
        }
    }
    degrees = sign * value;
    return true;
}

// Removes every `letter`; returns whether there was one.
bool RemoveLetter(std::string& text, char letter)
{
    const size_t first = text.find(letter);
    if (first == std::string::npos) return false;
    size_t write = first;
    for (size_t read = first; read < text.size(); ++read) {
        text[write] = text[read];
        write += text[read] != letter;
    }
    text.resize(write);
    return true;
}

// One half of ParseLatLon: the hemisphere letters give the sign and vanish wherever they stand.
bool ParseHalf(std::string text, char positive, char negative, double& degrees)
{
    NormalizeCoordText(text);
    double sign = 1.0;
    RemoveLetter(text, positive);
    if (RemoveLetter(text, negative)) sign = -1.0;
    text.erase(0, SkipWhiteSpace(text, 0));
    double value = 0.0;
    if (!ParseAngle(text, value)) return false;
    degrees = sign * value;
    return true;
}

}  // namespace

bool Parse(GeoPoint& point, const std::string& text)
{
    // SplitLatLon leaves its text in normal form, and normalising is idempotent, so one
    // normalisation serves both branches; cutting the halves first changes nothing else.
    std::string normal = text;
    std::string latHalf;
    std::string lonHalf;
    SplitLatLon(normal, latHalf, lonHalf);
    if (ParseUtmNormalized(point, normal)) return true;
    return ParseLatLon(point, latHalf, lonHalf);
}

bool ParseUtm(GeoPoint& point, const std::string& text)
{
    std::string normal = text;
    NormalizeCoordText(normal);
    return ParseUtmNormalized(point, normal);
}

bool ParseLatLon(GeoPoint& point, const std::string& latText, const std::string& lonText)
{
    double lat = 0.0;
    double lon = 0.0;
    if (!ParseHalf(latText, 'N', 'S', lat)) return false;
    if (!ParseHalf(lonText, 'E', 'W', lon)) return false;
    point.lat = lat;
    point.lon = lon;
    return true;
}

bool ParseAngle(const std::string& text, double& degrees)
{
    std::string normal = text;
    NormalizeCoordText(normal);
    return ParseAngleNormalized(normal, degrees);
}

}  // namespace norvane
