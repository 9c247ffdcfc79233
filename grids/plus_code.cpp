// Open Location Code (Plus codes): a point's code written, and a full code read to its cell.

#include "grids/plus_code.h"

#include "core/ascii.h"

#include <cmath>
#include <cstdint>

namespace norvane {

using namespace ascii;

namespace {

constexpr char Symbols[] = "23456789CFGHJMPQRVWX";
constexpr int Base = 20;
constexpr std::size_t SeparatorPosition = 8;
constexpr int PairDigits = 10;
constexpr int MaxDigits = 15;
constexpr int GridRows = 5;     // latitude steps of one grid digit
constexpr int GridColumns = 4;  // longitude steps

// The finest cell (15 digits) as integer units: 1/8000 degree split five times by 5 (latitude)
// and by 4 (longitude). Every cell edge is a whole number of units, so the digits come from
// integer arithmetic and only the conversion from degrees rounds.
constexpr std::int64_t LatUnitsPerDegree = 8000LL * 5 * 5 * 5 * 5 * 5;  // 2.5e7
constexpr std::int64_t LonUnitsPerDegree = 8000LL * 4 * 4 * 4 * 4 * 4;  // 8.192e6
constexpr std::int64_t LatUnits = 180 * LatUnitsPerDegree;
constexpr std::int64_t LonUnits = 360 * LonUnitsPerDegree;

// Degrees times units-per-degree carries a rounding error of a few 1e-7 units at most; a decimal
// typed exactly on a cell edge may so land just below it. Anything within this many units of
// the next edge counts as on it (4 nanometres of latitude).
constexpr double EdgeTolerance = 1e-6;

int SymbolValue(char c)
{
    const char upper = ToUpper(c);
    for (int i = 0; i < Base; ++i) {
        if (Symbols[i] == upper) return i;
    }
    return -1;
}

// Units of the cell below each digit: pairs (latitude, longitude) for digits 1-10, then one grid
// digit each. Index d is the value of the d-th digit's step (0-based).
std::int64_t LatStep(int digit)
{
    if (digit < PairDigits) {
        std::int64_t step = 20 * LatUnitsPerDegree;  // the first pair: 20 degrees
        for (int i = 0; i < digit / 2; ++i) step /= Base;
        return step;
    }
    std::int64_t step = LatUnitsPerDegree / 8000;  // the last pair: 1/8000 degree
    for (int i = PairDigits; i <= digit; ++i) step /= GridRows;
    return step;
}

std::int64_t LonStep(int digit)
{
    if (digit < PairDigits) {
        std::int64_t step = 20 * LonUnitsPerDegree;
        for (int i = 0; i < digit / 2; ++i) step /= Base;
        return step;
    }
    std::int64_t step = LonUnitsPerDegree / 8000;
    for (int i = PairDigits; i <= digit; ++i) step /= GridColumns;
    return step;
}

std::int64_t FloorUnits(double degrees, std::int64_t perDegree)
{
    return static_cast<std::int64_t>(std::floor(degrees * static_cast<double>(perDegree) + EdgeTolerance));
}

// Degrees of `units` counted from `originDegrees` below zero, halved units allowed: the value
// (halfUnits / 2) / perDegree - origin, rounded once.
double DegreesOf(std::int64_t halfUnits, std::int64_t perDegree, int originDegrees)
{
    return static_cast<double>(halfUnits - 2 * originDegrees * perDegree) /
           static_cast<double>(2 * perDegree);
}

std::size_t SkipSpaces(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}

}  // namespace

bool IsPlusCodeDigit(char c)
{
    return SymbolValue(c) >= 0;
}

std::string FormatPlusCode(double lat, double lon, int length)
{
    if (!std::isfinite(lat) || !std::isfinite(lon)) return {};
    if (length > MaxDigits) length = MaxDigits;
    if (length < 2 || (length < PairDigits && length % 2 != 0)) return {};

    const double clipped = lat < -90.0 ? -90.0 : (lat > 90.0 ? 90.0 : lat);
    std::int64_t latUnits = FloorUnits(clipped, LatUnitsPerDegree) + 90 * LatUnitsPerDegree;
    if (latUnits < 0) latUnits = 0;
    if (latUnits >= LatUnits) latUnits = LatUnits - 1;  // 90 degrees: the northernmost cell
    std::int64_t lonUnits =
        FloorUnits(std::remainder(lon, 360.0), LonUnitsPerDegree) + 180 * LonUnitsPerDegree;
    if (lonUnits < 0) lonUnits += LonUnits;
    if (lonUnits >= LonUnits) lonUnits -= LonUnits;  // 180 degrees is -180

    // All fifteen digits from the last one up, then cut to the length asked for.
    char digits[MaxDigits];
    for (int d = MaxDigits - 1; d >= PairDigits; --d) {
        digits[d] = Symbols[(latUnits % GridRows) * GridColumns + lonUnits % GridColumns];
        latUnits /= GridRows;
        lonUnits /= GridColumns;
    }
    for (int d = PairDigits - 2; d >= 0; d -= 2) {
        digits[d] = Symbols[latUnits % Base];
        digits[d + 1] = Symbols[lonUnits % Base];
        latUnits /= Base;
        lonUnits /= Base;
    }

    std::string code;
    code.reserve(MaxDigits + 1);
    for (int d = 0; d < length; ++d) {
        if (d == static_cast<int>(SeparatorPosition)) code += '+';
        code += digits[d];
    }
    while (code.size() < SeparatorPosition) code += '0';
    if (code.size() == SeparatorPosition) code += '+';
    return code;
}

bool IsFullPlusCode(std::string_view code)
{
    const std::size_t separator = code.find('+');
    if (separator != SeparatorPosition || code.find('+', separator + 1) != std::string_view::npos) {
        return false;
    }
    const std::size_t padding = code.find('0');
    if (padding != std::string_view::npos) {
        // Padding: an even run ending at the separator, with nothing after it, never first.
        if (padding == 0 || padding > separator || (separator - padding) % 2 != 0 ||
            separator + 1 != code.size()) {
            return false;
        }
        for (std::size_t i = padding; i < separator; ++i) {
            if (code[i] != '0') return false;
        }
    }
    if (code.size() == separator + 2) return false;  // a single digit after "+"
    const std::size_t digitsEnd = padding != std::string_view::npos ? padding : code.size();
    for (std::size_t i = 0; i < digitsEnd; ++i) {
        if (i != separator && SymbolValue(code[i]) < 0) return false;
    }
    // The first pair's digits are 20-degree steps of 180 and 360 degrees.
    return SymbolValue(code[0]) * 20 < 180 && SymbolValue(code[1]) * 20 < 360;
}

namespace {

// The south-west corner and the size of a valid full code's cell, in units.
struct UnitCell {
    std::int64_t lat = 0;
    std::int64_t lon = 0;
    std::int64_t height = 0;
    std::int64_t width = 0;
    int length = 0;
};

UnitCell CellOf(std::string_view code)
{
    UnitCell cell;
    for (char c : code) {
        if (cell.length == MaxDigits || c == '0') break;
        if (c == '+') continue;
        const int d = cell.length;
        const int value = SymbolValue(c);
        if (d < PairDigits) {
            if (d % 2 == 0) {
                cell.lat += value * LatStep(d);
            } else {
                cell.lon += value * LonStep(d);
            }
        } else {
            cell.lat += (value / GridColumns) * LatStep(d);
            cell.lon += (value % GridColumns) * LonStep(d);
        }
        ++cell.length;
    }
    // A valid code has an even number of pair digits, so the last digit fixes both sizes.
    cell.height = LatStep(cell.length - 1);
    cell.width = LonStep(cell.length - 1);
    return cell;
}

}  // namespace

bool DecodePlusCode(std::string_view code, PlusCodeArea& area)
{
    if (!IsFullPlusCode(code)) return false;
    const UnitCell cell = CellOf(code);
    area.latLo = DegreesOf(2 * cell.lat, LatUnitsPerDegree, 90);
    area.lonLo = DegreesOf(2 * cell.lon, LonUnitsPerDegree, 180);
    area.latHi = DegreesOf(2 * (cell.lat + cell.height), LatUnitsPerDegree, 90);
    area.lonHi = DegreesOf(2 * (cell.lon + cell.width), LonUnitsPerDegree, 180);
    area.length = cell.length;
    return true;
}

namespace {

// A first word of the shape of a Plus code that names no cell by itself: a short code (four or
// six digits before the "+" and two or more after it, which need a reference place to recover
// the first digits; map apps show "9G8F+6X Zurich"), or a code of
// fewer than ten digits (padded with "0", or nothing after the "+"), or a full code with a place
// name after it. Read as coordinates, their digits and letters made UTM references ("9G8F+6X"
// gave zone 9, band G), so they are refused with the reason.
const char* PlusCodeRefusal(std::string_view text, std::size_t start, std::size_t end)
{
    std::size_t wordEnd = start;
    while (wordEnd < end && !IsSpace(text[wordEnd])) ++wordEnd;
    const std::string_view word = text.substr(start, wordEnd - start);
    const std::size_t separator = word.find('+');
    if (separator == std::string_view::npos || separator < 4 || separator > SeparatorPosition ||
        separator % 2 != 0 || (separator < SeparatorPosition && word.size() < separator + 3)) {
        return nullptr;
    }
    const std::size_t padding = word.find('0');
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (i == separator) continue;
        const bool paddingDigit = word[i] == '0' && i < separator;
        if (SymbolValue(word[i]) < 0 && !paddingDigit) return nullptr;
    }
    if (separator < SeparatorPosition) {
        if (padding != std::string_view::npos) return nullptr;  // no shape of any code
        return "a short Plus code needs its full form (such as 8FVC9G8F+6X)";
    }
    if (!IsFullPlusCode(word)) return nullptr;
    if (padding != std::string_view::npos || word.size() < SeparatorPosition + 3) {
        return "a Plus code needs 10 or more digits (such as 8FVC9G8F+6X)";
    }
    return "a full Plus code is read alone, without a place name after it";
}

}  // namespace

GridRead ReadPlusCode(std::string_view text, double& lat, double& lon, std::string& written, Message* why)
{
    // Cheap refusals first: this runs before every ordinary reading of a point.
    const std::size_t start = SkipSpaces(text, 0);
    const std::size_t plus = text.find('+', start);
    if (plus == std::string_view::npos || plus - start > SeparatorPosition) return GridRead::Other;
    std::size_t end = text.size();
    while (end > start && IsSpace(text[end - 1])) --end;
    const std::string_view code = text.substr(start, end - start);
    if (code.size() < SeparatorPosition + 3 || plus - start != SeparatorPosition ||
        code.find('0') != std::string_view::npos || !IsFullPlusCode(code)) {
        const char* const refusal = PlusCodeRefusal(text, start, end);
        if (refusal == nullptr) return GridRead::Other;
        // As the reference is written back: upper case, one blank between words.
        written.clear();
        for (std::size_t i = start; i < end; ++i) {
            if (IsSpace(text[i])) {
                if (!IsSpace(text[i - 1])) written += ' ';
            } else {
                written += ToUpper(text[i]);
            }
        }
        if (why != nullptr) *why = FixedMessage(refusal);
        return GridRead::Refused;
    }
    // The centre in half units is a whole number: one rounding, in the division.
    const UnitCell cell = CellOf(code);
    lat = DegreesOf(2 * cell.lat + cell.height, LatUnitsPerDegree, 90);
    lon = DegreesOf(2 * cell.lon + cell.width, LonUnitsPerDegree, 180);
    written.clear();
    for (char c : code) written += ToUpper(c);
    return GridRead::Read;
}

}  // namespace norvane
