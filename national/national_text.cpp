// Writing and reading national grid texts.
#include "national/national_text.h"

#include "core/ascii.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace norvane {
namespace {

constexpr double HundredKm = 100000.0;

// Whole metres, half away from zero; false for values no grid reaches (and NaN).
bool WholeMetres(double value, long long& out)
{
    if (!(std::fabs(value) < 1e12)) return false;
    out = static_cast<long long>(std::round(value));
    return true;
}

std::string Grouped(double value)
{
    long long whole = 0;
    WholeMetres(value, whole);
    const bool negative = whole < 0;
    std::string digits = std::to_string(negative ? -whole : whole);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string ShortName(const NationalSystem& system)
{
    std::string_view name = system.areaName;
    if (name.substr(0, 4) == "the ") name.remove_prefix(4);
    return std::string(name);
}

// The British 100 km square letters of a square's indices (0-6 east, 0-12 north). The first
// letter names the 500 km square and the second the 100 km square within it, each from a 5 x 5
// block of A-Z without I, counted from the north-west; the false origin is square SV.
std::string BngLetters(int e100, int n100)
{
    int first = (19 - n100) - (19 - n100) % 5 + (e100 + 10) / 5;
    int second = (19 - n100) * 5 % 25 + e100 % 5;
    if (first > 7) ++first;
    if (second > 7) ++second;
    return {static_cast<char>('A' + first), static_cast<char>('A' + second)};
}

// The block index (0-24) of a letter of a 5 x 5 block without I, or -1.
int BlockIndex(char letter)
{
    const char c = ascii::ToUpper(letter);
    if (!ascii::IsUpper(c) || c == 'I') return -1;
    return c > 'I' ? c - 'A' - 1 : c - 'A';
}

char BlockLetter(int index)
{
    return static_cast<char>('A' + index + (index >= 8 ? 1 : 0));
}

void SkipBlanks(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && ascii::IsSpace(text[pos])) ++pos;
}

// The digits of a letter reference: all its non-blank characters after the letters; two runs
// separated by blanks must be of equal length; a single run is split in half.
bool LetterDigits(std::string_view rest, std::string& east, std::string& north)
{
    std::string runs[3];
    int count = 0;
    std::size_t pos = 0;
    SkipBlanks(rest, pos);
    while (pos < rest.size()) {
        if (count == 2) return false;
        while (pos < rest.size() && ascii::IsDigit(rest[pos])) runs[count] += rest[pos++];
        if (runs[count].empty()) return false;
        ++count;
        SkipBlanks(rest, pos);
    }
    if (count == 2) {
        if (runs[0].size() != runs[1].size()) return false;
        east = runs[0];
        north = runs[1];
    } else {
        if (runs[0].size() % 2 != 0) return false;
        east = runs[0].substr(0, runs[0].size() / 2);
        north = runs[0].substr(runs[0].size() / 2);
    }
    return east.size() <= 5;
}

// The centre of the square of `digits` within its 100 km square (0 digits: the whole square).
double SquareCentre(const std::string& digits)
{
    double size = HundredKm;
    double value = 0.0;
    for (char d : digits) {
        size /= 10.0;
        value += (d - '0') * size;
    }
    return value + size / 2.0;
}

enum class LetterRead { NotLetters, Read, Refused };

// Reads a British (2 letters) or Irish (1 letter) reference, when the text has that shape.
LetterRead ReadLetterReference(const NationalSystem& system, std::string_view text, double& easting,
                               double& northing, Message& message)
{
    const std::size_t letters = system.style == GridStyle::BngLetters ? 2 : 1;
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    if (text.size() < pos + letters) return LetterRead::NotLetters;
    for (std::size_t i = 0; i < letters; ++i) {
        if (!ascii::IsLetter(text[pos + i])) return LetterRead::NotLetters;
    }
    std::string east;
    std::string north;
    if (pos + letters < text.size() && ascii::IsLetter(text[pos + letters])) return LetterRead::NotLetters;
    if (!LetterDigits(text.substr(pos + letters), east, north)) {
        // The letters are there but the digits are not two equal runs: a reference typed wrongly
        // when only digits and blanks follow; otherwise (labels, separators) not a reference.
        for (std::size_t i = pos + letters; i < text.size(); ++i) {
            if (!ascii::IsDigit(text[i]) && !ascii::IsSpace(text[i])) return LetterRead::NotLetters;
        }
        message = FormatMessage(MessageId::SameDigits, {FixedMessage(ShortName(system))});
        return LetterRead::Refused;
    }
    int e100 = -1;
    int n100 = -1;
    const std::string square(text.substr(pos, letters));
    if (system.style == GridStyle::BngLetters) {
        const int first = BlockIndex(text[pos]);
        const int second = BlockIndex(text[pos + 1]);
        if (first >= 0 && second >= 0) {
            // The inverse of BngLetters: the first letter's column gives the 500 km column (C is
            // the false origin's), the rows of both letters count the 100 km rows down from 1900 km.
            e100 = (first % 5 - 2) * 5 + second % 5;
            n100 = 19 - ((first / 5) * 5 + second / 5);
        }
        if (e100 < 0 || e100 > 6 || n100 < 0 || n100 > 12) {
            message = FormatMessage(
                MessageId::NamesNoBngSquare,
                {VerbatimMessage(ascii::ToUpper(square[0]) + std::string(1, ascii::ToUpper(square[1])))});
            return LetterRead::Refused;
        }
    } else {
        const int index = BlockIndex(text[pos]);
        if (index >= 0) {
            e100 = index % 5;
            n100 = 4 - index / 5;
        } else {
            message = FixedMessage("I names no 100 km square of the Irish Grid");
            return LetterRead::Refused;
        }
    }
    easting = e100 * HundredKm + SquareCentre(east);
    northing = n100 * HundredKm + SquareCentre(north);
    return LetterRead::Read;
}

bool IsThousandsMark(std::string_view text, std::size_t pos, std::size_t& length)
{
    if (pos < text.size() && text[pos] == '\'') {
        length = 1;
        return true;
    }
    if (text.substr(pos, 3) == "\xE2\x80\x99") {  // ’
        length = 3;
        return true;
    }
    return false;
}

bool ThreeDigitsAt(std::string_view text, std::size_t pos)
{
    return pos + 3 <= text.size() && ascii::IsDigit(text[pos]) && ascii::IsDigit(text[pos + 1]) &&
           ascii::IsDigit(text[pos + 2]) && (pos + 3 == text.size() || !ascii::IsDigit(text[pos + 3]));
}

enum class Axis { None, East, North };

struct Field {
    Axis label = Axis::None;
    double value = 0.0;
};

Axis LabelAxis(const NationalSystem& system, char letter)
{
    switch (ascii::ToUpper(letter)) {
        case 'E':
        case 'R': return Axis::East;
        case 'N':
        case 'H': return Axis::North;
        case 'X': return system.xy == XyLabels::XEast ? Axis::East : Axis::North;
        case 'Y': return system.xy == XyLabels::YEast ? Axis::East : Axis::North;
        default: return Axis::None;
    }
}

// One labelled or bare number; blank-separated groups of three digits only when `groups`.
bool ReadField(const NationalSystem& system, std::string_view text, std::size_t& pos, bool groups,
               Field& field)
{
    SkipBlanks(text, pos);
    if (pos < text.size() && ascii::IsLetter(text[pos])) {
        field.label = LabelAxis(system, text[pos]);
        if (field.label == Axis::None) return false;
        ++pos;
        if (pos < text.size() && (text[pos] == '=' || text[pos] == ':')) ++pos;
        SkipBlanks(text, pos);
    }
    std::string number;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        if (text[pos] == '-') number += '-';
        ++pos;
    }
    if (pos >= text.size() || !ascii::IsDigit(text[pos])) return false;
    std::size_t digitsInGroup = 0;
    bool grouped = false;
    while (pos < text.size()) {
        std::size_t markLength = 0;
        if (ascii::IsDigit(text[pos])) {
            number += text[pos++];
            ++digitsInGroup;
        } else if (IsThousandsMark(text, pos, markLength) && ThreeDigitsAt(text, pos + markLength) &&
                   (!grouped || digitsInGroup == 3) && digitsInGroup <= 3) {
            pos += markLength;
            grouped = true;
            digitsInGroup = 0;
        } else if (groups && ascii::IsSpace(text[pos]) && digitsInGroup <= 3 &&
                   (!grouped || digitsInGroup == 3)) {
            std::size_t next = pos;
            SkipBlanks(text, next);
            if (!ThreeDigitsAt(text, next)) break;
            pos = next;
            grouped = true;
            digitsInGroup = 0;
        } else {
            break;
        }
    }
    if (pos < text.size() && text[pos] == '.') {
        number += text[pos++];
        if (pos >= text.size() || !ascii::IsDigit(text[pos])) return false;
        while (pos < text.size() && ascii::IsDigit(text[pos])) number += text[pos++];
    }
    const auto result = std::from_chars(number.data(), number.data() + number.size(), field.value);
    return result.ec == std::errc() && result.ptr == number.data() + number.size() &&
           std::isfinite(field.value);
}

bool IsSeparator(char c)
{
    return c == ',' || c == '/' || c == ';';
}

bool CheckRange(const NationalSystem& system, double easting, double northing, Message& message)
{
    if (!(easting >= system.minEasting && easting <= system.maxEasting)) {
        const bool rechtswerte = system.xy == XyLabels::YEast && system.style == GridStyle::Numeric &&
                                 system.epsg != 2056 && system.epsg != 21781;
        message = FormatMessage(rechtswerte ? MessageId::RechtswerteBetween : MessageId::EastingsBetween,
                                {FixedMessage(ShortName(system)), VerbatimMessage(Grouped(system.minEasting)),
                                 VerbatimMessage(Grouped(system.maxEasting))});
        return false;
    }
    if (!(northing >= system.minNorthing && northing <= system.maxNorthing)) {
        message = FormatMessage(MessageId::NorthingsBetween, {FixedMessage(ShortName(system)),
                                                              VerbatimMessage(Grouped(system.minNorthing)),
                                                              VerbatimMessage(Grouped(system.maxNorthing))});
        return false;
    }
    return true;
}

}  // namespace

std::string FormatNationalText(const NationalSystem& system, double easting, double northing)
{
    long long e = 0;
    long long n = 0;
    if (!WholeMetres(easting, e) || !WholeMetres(northing, n)) return "";
    char buffer[64];
    if (system.style == GridStyle::BngLetters && e >= 0 && e < 700000 && n >= 0 && n < 1300000) {
        const std::string letters = BngLetters(static_cast<int>(e / 100000), static_cast<int>(n / 100000));
        std::snprintf(buffer, sizeof buffer, "%s %05lld %05lld", letters.c_str(), e % 100000, n % 100000);
        return buffer;
    }
    if (system.style == GridStyle::IrishLetter && e >= 0 && e < 500000 && n >= 0 && n < 500000) {
        const char letter = BlockLetter(static_cast<int>((4 - n / 100000) * 5 + e / 100000));
        std::snprintf(buffer, sizeof buffer, "%c %05lld %05lld", letter, e % 100000, n % 100000);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%lld %lld", e, n);
    return buffer;
}

bool ReadNationalText(const NationalSystem& system, std::string_view text, double& easting, double& northing,
                      Message& message)
{
    if (system.style != GridStyle::Numeric) {
        switch (ReadLetterReference(system, text, easting, northing, message)) {
            case LetterRead::Read: return true;
            case LetterRead::Refused: return false;
            case LetterRead::NotLetters: break;
        }
    }
    std::size_t separators = 0;
    for (char c : text) separators += IsSeparator(c) ? 1 : 0;
    const Message expected =
        FormatMessage(MessageId::ExpectedEastingNorthing,
                      {FixedMessage(ShortName(system)),
                       VerbatimMessage(FormatNationalText(system, (system.minEasting + system.maxEasting) / 2,
                                                          (system.minNorthing + system.maxNorthing) / 2))});
    Field first;
    Field second;
    std::size_t pos = 0;
    if (separators > 1 || !ReadField(system, text, pos, separators == 1, first)) {
        message = expected;
        return false;
    }
    SkipBlanks(text, pos);
    if (separators == 1) {
        if (pos >= text.size() || !IsSeparator(text[pos])) {
            message = expected;
            return false;
        }
        ++pos;
    } else if (pos == 0 || pos >= text.size() || !ascii::IsSpace(text[pos - 1])) {
        message = expected;
        return false;
    }
    if (!ReadField(system, text, pos, separators == 1, second)) {
        message = expected;
        return false;
    }
    SkipBlanks(text, pos);
    if (pos != text.size()) {
        message = expected;
        return false;
    }
    if (first.label == Axis::None) first.label = second.label == Axis::East ? Axis::North : Axis::East;
    if (second.label == Axis::None) second.label = first.label == Axis::East ? Axis::North : Axis::East;
    if (first.label == second.label) {
        message = FixedMessage(first.label == Axis::East ? "Both numbers are labelled as the easting"
                                                         : "Both numbers are labelled as the northing");
        return false;
    }
    easting = first.label == Axis::East ? first.value : second.value;
    northing = first.label == Axis::East ? second.value : first.value;
    return CheckRange(system, easting, northing, message);
}

bool IsBngLetterShape(std::string_view text)
{
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    if (text.size() < pos + 2 || !ascii::IsLetter(text[pos]) || !ascii::IsLetter(text[pos + 1])) return false;
    for (std::size_t i = pos + 2; i < text.size(); ++i) {
        if (!ascii::IsDigit(text[i]) && !ascii::IsSpace(text[i])) return false;
    }
    std::string east;
    std::string north;
    return LetterDigits(text.substr(pos + 2), east, north);
}

}  // namespace norvane
