// Reverse Wherigo codes: the two digit maps, the check digits, reading and writing.

#include "grids/reverse_wherigo.h"

#include "core/ascii.h"
#include "core/c_number.h"
#include "core/geo_point.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace norvane {

namespace {

constexpr std::size_t CodeDigits = 18;
using Digits = std::array<int, CodeDigits>;

// Positions in the 18 digits: a1..a6 are 0-5, b1..b6 6-11, c1..c6 12-17.
constexpr std::size_t A4 = 3;
constexpr std::size_t B3 = 8;
constexpr std::size_t C2 = 13;
constexpr std::size_t C3 = 14;
constexpr std::size_t C5 = 16;

constexpr std::size_t LatDigits = 7;  // dd.ddddd
constexpr std::size_t LonDigits = 8;  // ddd.ddddd

// One digit map with the weights of its two check digits, as the cartridges' solvers publish
// them: where each latitude digit n1..n7 and longitude digit e1..e8 stands in the code, and the
// weight of each in the sums behind b3 and c3 (0: not in that sum). b3 also weighs a4 by 2.
struct WherigoMap {
    std::array<std::size_t, LatDigits> latAt;
    std::array<std::size_t, LonDigits> lonAt;
    std::array<int, LatDigits> b3Lat;
    std::array<int, LonDigits> b3Lon;
    std::array<int, LatDigits> c3Lat;
    std::array<int, LonDigits> c3Lon;
};
constexpr int A4Weight = 2;

// clang-format off
constexpr std::array<WherigoMap, 2> Maps = {{
    // c2 + c5 even. Latitude a3 b5 . b2 c4 a1 c5 a6, longitude a2 c1 c6 . b4 b1 a5 c2 b6.
    {{2, 10, 7, 15, 0, 16, 5}, {1, 12, 17, 9, 6, 4, 13, 11},
     {4, 0, 7, 0, 8, 0, 5},    {6, 0, 0, 0, 9, 3, 0, 0},
     {0, 6, 0, 5, 0, 9, 0},    {0, 2, 7, 8, 0, 0, 3, 4}},
    // c2 + c5 odd. Latitude b1 a6 . a3 c1 c4 c5 a1, longitude b5 c6 a5 . a2 b4 b6 c2 b2.
    {{6, 5, 2, 12, 15, 16, 0}, {10, 17, 4, 1, 9, 11, 13, 7},
     {9, 5, 4, 0, 0, 0, 8},    {0, 0, 3, 6, 0, 0, 0, 7},
     {0, 0, 0, 2, 5, 9, 0},    {6, 7, 0, 0, 8, 4, 3, 0}},
}};
// clang-format on

// Both maps put the fifth latitude decimal in c5 and the fourth longitude decimal in c2, so the
// parity that chooses the map is a property of the point: the writer can only use that map.
static_assert(Maps[0].latAt[5] == C5 && Maps[1].latAt[5] == C5);
static_assert(Maps[0].lonAt[6] == C2 && Maps[1].lonAt[6] == C2);

// 11 - (sum mod 11), with 10 written 0 and 11 written 5.
int CheckDigit(int sum)
{
    const int value = 11 - sum % 11;
    return value == 10 ? 0 : value == 11 ? 5 : value;
}

void CheckDigitsOf(const WherigoMap& map, int a4, const std::array<int, LatDigits>& n,
                   const std::array<int, LonDigits>& e, int& b3, int& c3)
{
    int b = A4Weight * a4;
    int c = 0;
    for (std::size_t i = 0; i < LatDigits; ++i) {
        b += map.b3Lat[i] * n[i];
        c += map.c3Lat[i] * n[i];
    }
    for (std::size_t i = 0; i < LonDigits; ++i) {
        b += map.b3Lon[i] * e[i];
        c += map.c3Lon[i] * e[i];
    }
    b3 = CheckDigit(b);
    c3 = CheckDigit(c);
}

std::string CodeText(const Digits& d)
{
    std::string text;
    text.reserve(CodeDigits + 2);
    for (std::size_t i = 0; i < CodeDigits; ++i) {
        if (i == 6 || i == 12) text += ' ';
        text += static_cast<char>('0' + d[i]);
    }
    return text;
}

// Six digits at text[i..], advancing i; false (i unspecified) when fewer than six.
bool SixDigits(std::string_view text, std::size_t& i, Digits& d, std::size_t group)
{
    for (std::size_t k = 0; k < 6; ++k, ++i) {
        if (i >= text.size() || !ascii::IsDigit(text[i])) return false;
        d[group * 6 + k] = text[i] - '0';
    }
    return true;
}

// White space holding at most one comma or semicolon, and not empty; advances i.
bool Separator(std::string_view text, std::size_t& i)
{
    const std::size_t begin = i;
    bool mark = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',' || c == ';') {
            if (mark) return false;
            mark = true;
        } else if (!ascii::IsSpace(c)) {
            break;
        }
    }
    return i > begin;
}

bool SplitCode(std::string_view text, Digits& d)
{
    std::size_t i = 0;
    while (i < text.size() && ascii::IsSpace(text[i])) ++i;
    if (!SixDigits(text, i, d, 0)) return false;
    if (i < text.size() && ascii::IsDigit(text[i])) {
        // One run of 18 digits.
        if (!SixDigits(text, i, d, 1) || !SixDigits(text, i, d, 2)) return false;
    } else {
        if (!Separator(text, i) || !SixDigits(text, i, d, 1)) return false;
        if (!Separator(text, i) || !SixDigits(text, i, d, 2)) return false;
    }
    while (i < text.size() && ascii::IsSpace(text[i])) ++i;
    return i == text.size();
}

// The decimal digits of a magnitude in hundred-thousandths, most significant first.
template <std::size_t N>
std::array<int, N> DecimalDigits(std::int32_t e5)
{
    std::array<int, N> out{};
    for (std::size_t i = N; i-- > 0;) {
        out[i] = static_cast<int>(e5 % 10);
        e5 /= 10;
    }
    return out;
}

// The magnitude's hundred-thousandths from its 8-decimal text ("46.21101000"); false when the text
// is not that shape or beyond `limit`.
bool TruncatedE5(double magnitude, std::int32_t limit, std::int32_t& e5)
{
    const std::string text = FormatFixed(magnitude, 8);
    std::int64_t value = 0;
    std::size_t i = 0;
    for (; i < text.size() && ascii::IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) return false;
    }
    if (i == 0 || i >= text.size() || text[i] != '.') return false;
    ++i;
    for (int k = 0; k < 5; ++k, ++i) {
        if (i >= text.size() || !ascii::IsDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    if (value > limit) return false;
    e5 = static_cast<std::int32_t>(value);
    return true;
}

constexpr std::int32_t LatLimitE5 = 9000000;
constexpr std::int32_t LonLimitE5 = 18000000;

}  // namespace

WherigoReading ReadReverseWherigo(std::string_view text)
{
    WherigoReading out;
    Digits d{};
    if (!SplitCode(text, d)) return out;
    out.code = CodeText(d);

    const WherigoMap& map = Maps[static_cast<std::size_t>((d[C2] + d[C5]) % 2)];
    std::array<int, LatDigits> n{};
    std::array<int, LonDigits> e{};
    std::int32_t lat = 0;
    std::int32_t lon = 0;
    for (std::size_t i = 0; i < LatDigits; ++i) {
        n[i] = d[map.latAt[i]];
        lat = lat * 10 + n[i];
    }
    for (std::size_t i = 0; i < LonDigits; ++i) {
        e[i] = d[map.lonAt[i]];
        lon = lon * 10 + e[i];
    }
    int b3 = 0;
    int c3 = 0;
    CheckDigitsOf(map, d[A4], n, e, b3, c3);
    if (b3 != d[B3] || c3 != d[C3]) {
        out.status = WherigoStatus::CheckDigits;
        return out;
    }
    const int hemisphere = d[A4];
    if (hemisphere < 1 || hemisphere > 4) {
        out.status = WherigoStatus::Hemisphere;
        return out;
    }
    if (lat > LatLimitE5 || lon > LonLimitE5) {
        out.status = WherigoStatus::Range;
        return out;
    }
    out.status = WherigoStatus::Read;
    out.latE5 = hemisphere == 2 || hemisphere == 4 ? -lat : lat;
    out.lonE5 = hemisphere == 3 || hemisphere == 4 ? -lon : lon;
    return out;
}

double WherigoDegrees(std::int32_t e5)
{
    // Both operands are exact in a double, so the quotient is the double nearest the decimal.
    return static_cast<double>(e5) / 100000.0;
}

Message WherigoMessage(const WherigoReading& reading)
{
    switch (reading.status) {
        case WherigoStatus::CheckDigits:
            return FormatMessage(MessageId::WherigoCheckDigits, {VerbatimMessage(reading.code)});
        case WherigoStatus::Hemisphere:
            return FormatMessage(MessageId::WherigoHemisphere, {VerbatimMessage(reading.code)});
        case WherigoStatus::Range:
            return FormatMessage(MessageId::WherigoRange, {VerbatimMessage(reading.code)});
        case WherigoStatus::NotACode:
        case WherigoStatus::Read: break;
    }
    return Message();
}

std::string ReverseWherigoCodeE5(std::int32_t latE5, std::int32_t lonE5)
{
    if (latE5 < -LatLimitE5 || latE5 > LatLimitE5 || lonE5 < -LonLimitE5 || lonE5 > LonLimitE5) {
        return std::string();
    }
    const bool south = latE5 < 0;
    const bool west = lonE5 < 0;
    const int a4 = 1 + (south ? 1 : 0) + (west ? 2 : 0);
    const auto n = DecimalDigits<LatDigits>(south ? -latE5 : latE5);
    const auto e = DecimalDigits<LonDigits>(west ? -lonE5 : lonE5);
    const WherigoMap& map = Maps[static_cast<std::size_t>((n[5] + e[6]) % 2)];

    Digits d{};
    for (std::size_t i = 0; i < LatDigits; ++i) d[map.latAt[i]] = n[i];
    for (std::size_t i = 0; i < LonDigits; ++i) d[map.lonAt[i]] = e[i];
    d[A4] = a4;
    CheckDigitsOf(map, a4, n, e, d[B3], d[C3]);
    return CodeText(d);
}

bool TruncatedWherigoE5(double lat, double lon, std::int32_t& latE5, std::int32_t& lonE5)
{
    if (!std::isfinite(lat) || !std::isfinite(lon) || lat < -90.0 || lat > 90.0) return false;
    lon = NormalizeLongitude(lon);
    std::int32_t latMagnitude = 0;
    std::int32_t lonMagnitude = 0;
    if (!TruncatedE5(std::fabs(lat), LatLimitE5, latMagnitude)) return false;
    if (!TruncatedE5(std::fabs(lon), LonLimitE5, lonMagnitude)) return false;
    latE5 = std::signbit(lat) ? -latMagnitude : latMagnitude;
    lonE5 = std::signbit(lon) ? -lonMagnitude : lonMagnitude;
    return true;
}

std::string FormatReverseWherigo(double lat, double lon)
{
    std::int32_t latE5 = 0;
    std::int32_t lonE5 = 0;
    if (!TruncatedWherigoE5(lat, lon, latE5, lonE5)) return std::string();
    return ReverseWherigoCodeE5(latE5, lonE5);
}

}  // namespace norvane
