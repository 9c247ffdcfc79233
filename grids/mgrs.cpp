// MGRS and UTM/UPS of WGS 84 points through GeographicLib, written and read as GeoConvert does.

#include "grids/mgrs.h"

#include "core/ascii.h"

#include <GeographicLib/GeoCoords.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <cmath>
#include <exception>

namespace norvane {

using namespace ascii;

namespace {

// GeographicLib's conversions throw for a latitude beyond the poles; such points (which the
// coordinate reader accepts as typed) and NaN or infinite angles simply have no reference.
bool HasGridReference(double lat, double lon)
{
    return std::isfinite(lat) && std::isfinite(lon) && lat >= -90.0 && lat <= 90.0;
}

// Exact, so even a longitude of 1e300 lands in [-180, 180].
double ReducedLongitude(double lon)
{
    return std::remainder(lon, 360.0);
}

// The runs of one MGRS text, as positions into it.
struct MgrsParts {
    std::string_view zone;               // digits and band letter, or the UPS letter
    std::string_view square;             // two letters
    std::string_view easting, northing;  // equal digit runs, both empty for a 100 km square
    // Decimals of metres ("52999.999 86999.999"): the runs above hold the whole metres, these
    // the point and its digits, or nothing.
    std::string_view eastingFraction, northingFraction;
    bool misplacedPoint = false;  // a decimal point anywhere else: refused with the reason
};

std::size_t SkipSpaces(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// The shape alone; GeographicLib decides whether the letters name a square.
bool SplitMgrs(std::string_view text, MgrsParts& parts)
{
    std::size_t i = SkipSpaces(text, 0);
    const std::size_t zoneStart = i;
    if (i < text.size() && IsDigit(text[i])) {
        const std::size_t digitsEnd = SkipDigits(text, i);
        const std::size_t digits = digitsEnd - i;
        if (digits > 2) return false;
        const int zone = digits == 1 ? text[i] - '0' : (text[i] - '0') * 10 + (text[i + 1] - '0');
        if (zone < 1 || zone > 60) return false;
        i = digitsEnd;
        if (i == text.size()) return false;
        const char band = ToUpper(text[i]);
        if (band < 'C' || band > 'X') return false;
        ++i;
    } else if (i < text.size()) {
        const char ups = ToUpper(text[i]);
        if (ups != 'A' && ups != 'B' && ups != 'Y' && ups != 'Z') return false;
        ++i;
    } else {
        return false;
    }
    parts.zone = text.substr(zoneStart, i - zoneStart);

    i = SkipSpaces(text, i);
    if (i + 2 > text.size() || !IsLetter(text[i]) || !IsLetter(text[i + 1])) return false;
    parts.square = text.substr(i, 2);
    i = SkipSpaces(text, i + 2);

    // A point with digits after it may end each run: decimals of a metre.
    const auto fractionAt = [text](std::size_t at) {
        if (at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) {
            return text.substr(at, SkipDigits(text, at + 1) - at);
        }
        return std::string_view();
    };
    const std::size_t firstStart = i;
    i = SkipDigits(text, i);
    const std::string_view first = text.substr(firstStart, i - firstStart);
    const std::string_view firstFraction = first.empty() ? std::string_view() : fractionAt(i);
    i += firstFraction.size();
    i = SkipSpaces(text, i);
    const std::size_t secondStart = i;
    i = SkipDigits(text, i);
    const std::string_view second = text.substr(secondStart, i - secondStart);
    const std::string_view secondFraction = second.empty() ? std::string_view() : fractionAt(i);
    i += secondFraction.size();
    if (SkipSpaces(text, i) != text.size()) return false;

    if (!firstFraction.empty() || !secondFraction.empty()) {
        // Decimals only make sense on whole metres, five digits each; in any other place (a
        // single run, fewer digits) the point is refused rather than guessed at.
        parts.easting = first;
        parts.northing = second;
        parts.eastingFraction = firstFraction;
        parts.northingFraction = secondFraction;
        parts.misplacedPoint = second.empty() || first.size() != 5 || second.size() != 5;
        return true;
    }
    if (second.empty()) {
        if (first.size() % 2 != 0 || first.size() > 10) return false;
        parts.easting = first.substr(0, first.size() / 2);
        parts.northing = first.substr(first.size() / 2);
    } else {
        if (first.size() != second.size() || first.size() > 5) return false;
        parts.easting = first;
        parts.northing = second;
    }
    return true;
}

// A run of decimals (".999") as metres; exact enough for any number of digits.
double FractionMetres(std::string_view fraction)
{
    double metres = 0.0;
    double scale = 0.1;
    for (std::size_t i = 1; i < fraction.size() && i < 20; ++i, scale /= 10) {
        metres += (fraction[i] - '0') * scale;
    }
    return metres;
}

void AppendUpper(std::string& out, std::string_view text)
{
    for (char c : text) out += ToUpper(c);
}

// The reference in upper case with one blank between its parts.
void WriteParts(const MgrsParts& parts, std::string& written)
{
    written.clear();
    AppendUpper(written, parts.zone);
    written += ' ';
    AppendUpper(written, parts.square);
    if (!parts.easting.empty()) {
        written += ' ';
        written += parts.easting;
        written += parts.eastingFraction;
        if (!parts.northing.empty()) {
            written += ' ';
            written += parts.northing;
            written += parts.northingFraction;
        }
    }
}

}  // namespace

std::string FormatMgrs(double lat, double lon)
{
    if (!HasGridReference(lat, lon)) return {};
    std::string compact;
    try {
        compact = GeographicLib::GeoCoords(lat, ReducedLongitude(lon)).MGRSRepresentation(0);
    } catch (const std::exception&) {
        return {};
    }
    // GeographicLib writes "32TMT4351561002" or "ZAH0000000000": the zone ends at the first
    // letter, two square letters follow, then the easting and northing digits in equal halves.
    std::size_t zoneEnd = 0;
    while (zoneEnd < compact.size() && IsDigit(compact[zoneEnd])) ++zoneEnd;
    ++zoneEnd;
    if (zoneEnd + 2 > compact.size()) return {};
    const std::string_view all(compact);
    const std::string_view digits = all.substr(zoneEnd + 2);
    std::string text;
    text.reserve(compact.size() + 3);
    text += all.substr(0, zoneEnd);
    text += ' ';
    text += all.substr(zoneEnd, 2);
    if (!digits.empty()) {
        text += ' ';
        text += digits.substr(0, digits.size() / 2);
        text += ' ';
        text += digits.substr(digits.size() / 2);
    }
    return text;
}

std::string FormatUtmUps(double lat, double lon)
{
    if (!HasGridReference(lat, lon)) return {};
    try {
        return GeographicLib::GeoCoords(lat, ReducedLongitude(lon)).UTMUPSRepresentation(0, true);
    } catch (const std::exception&) {
        return {};
    }
}

GridRead ReadMgrs(std::string_view text, double& lat, double& lon, std::string& written, Message* why)
{
    MgrsParts parts;
    if (!SplitMgrs(text, parts)) return GridRead::Other;
    if (parts.misplacedPoint) {
        WriteParts(parts, written);
        if (why != nullptr)
            *why =
                FixedMessage("MGRS digits take a decimal point only after five digits each (whole metres)");
        return GridRead::Refused;
    }
    const bool fraction = !parts.eastingFraction.empty() || !parts.northingFraction.empty();

    std::string compact;
    AppendUpper(compact, parts.zone);
    AppendUpper(compact, parts.square);
    compact += parts.easting;
    compact += parts.northing;
    double latitude = 0.0;
    double longitude = 0.0;
    try {
        int zone = 0;
        bool northp = false;
        double x = 0.0;
        double y = 0.0;
        int precision = 0;
        // With decimals the reference names a point, not a square: its 1 m square's corner
        // plus the decimals.
        GeographicLib::MGRS::Reverse(compact, zone, northp, x, y, precision, !fraction);
        x += FractionMetres(parts.eastingFraction);
        y += FractionMetres(parts.northingFraction);
        GeographicLib::UTMUPS::Reverse(zone, northp, x, y, latitude, longitude);
    } catch (const std::exception& e) {
        // GeographicLib's own words ("Block MS not in zone/band 38V") tell the user what is wrong.
        // Not for three letters alone ("abc" has the shape of the polar square A BC): that is a
        // typo far more often than a grid reference, and a reason about UPS letters would puzzle.
        WriteParts(parts, written);
        const bool lettersOnly = parts.easting.empty() && parts.zone.size() == 1;
        if (why != nullptr && !lettersOnly) *why = VerbatimMessage(e.what());
        return GridRead::Refused;
    }
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) {
        WriteParts(parts, written);
        return GridRead::Refused;
    }

    lat = latitude;
    lon = longitude;
    WriteParts(parts, written);
    return GridRead::Read;
}

}  // namespace norvane
