// The Maidenhead locator: a point's locator written, and a locator read to its cell's centre.

#include "grids/maidenhead.h"

#include "core/ascii.h"

#include <cmath>

namespace norvane {

using namespace ascii;

namespace {

// The finest cell as integer units: 1/120 degree of longitude (30 seconds) and 1/240 degree of
// latitude (15 seconds). Both ranges, 360 and 180 degrees, are 43200 units.
constexpr int LonUnitsPerDegree = 120;
constexpr int LatUnitsPerDegree = 240;
constexpr int Units = 43200;

// How many finest cells one character of each pair spans, and how many values it has.
struct PairScale {
    int units;
    int base;
    char first;  // the character of value 0
};
constexpr PairScale Pairs[] = {
    {2400, 18, 'A'},  // field
    {240, 10, '0'},   // square
    {10, 24, 'a'},    // subsquare
    {1, 10, '0'},     // extended square
};
constexpr int MaxPairs = 4;
static_assert(sizeof Pairs / sizeof Pairs[0] == MaxPairs, "one scale per pair");

// Degrees times units carries a rounding error near 1e-12 units; a decimal typed exactly on a
// cell edge (47 12 30 is one) may so land just below it. Within this many units it counts as on
// the edge (a micrometre).
constexpr double EdgeTolerance = 1e-9;

int UnitsOf(double degrees, int perDegree)
{
    return static_cast<int>(std::floor(degrees * perDegree + EdgeTolerance));
}

int CharValue(char c, const PairScale& pair)
{
    const char normal = pair.first == 'A' ? ToUpper(c) : (pair.first == 'a' ? ToLower(c) : c);
    const int value = normal - pair.first;
    return value >= 0 && value < pair.base ? value : -1;
}

}  // namespace

std::string FormatMaidenhead(double lat, double lon, int pairs)
{
    if (pairs < 1 || pairs > MaxPairs) return {};
    if (!std::isfinite(lat) || !std::isfinite(lon) || lat < -90.0 || lat > 90.0) return {};
    int x = UnitsOf(std::remainder(lon, 360.0), LonUnitsPerDegree) + 180 * LonUnitsPerDegree;
    if (x >= Units) x -= Units;  // 180 degrees is -180
    if (x < 0) x += Units;
    int y = UnitsOf(lat, LatUnitsPerDegree) + 90 * LatUnitsPerDegree;
    if (y >= Units) y = Units - 1;  // the north pole: the northernmost row
    if (y < 0) y = 0;

    std::string text;
    text.reserve(2 * MaxPairs);
    for (int p = 0; p < pairs; ++p) {
        const PairScale& pair = Pairs[p];
        text += static_cast<char>(pair.first + x / pair.units % pair.base);
        text += static_cast<char>(pair.first + y / pair.units % pair.base);
    }
    return text;
}

bool ReadMaidenhead(std::string_view text, double& lat, double& lon)
{
    if (text.empty() || text.size() % 2 != 0 || text.size() > 2 * MaxPairs) return false;
    int x = 0;
    int y = 0;
    const int pairs = static_cast<int>(text.size() / 2);
    for (int p = 0; p < pairs; ++p) {
        const int xValue = CharValue(text[2 * p], Pairs[p]);
        const int yValue = CharValue(text[2 * p + 1], Pairs[p]);
        if (xValue < 0 || yValue < 0) return false;
        x += xValue * Pairs[p].units;
        y += yValue * Pairs[p].units;
    }
    // The centre in half units is whole: one rounding, in the division.
    const int size = Pairs[pairs - 1].units;
    lon = static_cast<double>(2 * x + size - 2 * 180 * LonUnitsPerDegree) / (2 * LonUnitsPerDegree);
    lat = static_cast<double>(2 * y + size - 2 * 90 * LatUnitsPerDegree) / (2 * LatUnitsPerDegree);
    return true;
}

}  // namespace norvane
