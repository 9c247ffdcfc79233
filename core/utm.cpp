// UTM on a point's own ellipsoid: zone, band letter, and the grid reference written and read.

#include "core/utm.h"

#include "core/c_number.h"
#include "core/utm_series.h"

#include <cmath>

namespace norvane {
namespace {

// Scale on the central meridian and the false origin of the UTM grid.
constexpr double K0 = 0.9996;
constexpr double FalseEasting = 500000;
constexpr double SouthernFalseNorthing = 10000000;

static_assert(sizeof(UtmBandLetters) == 20 + 1, "20 bands of 8 degrees from 80 S");

// The ellipsoid's quantities, from a and 1/f as every datum gives them.
struct Ellipsoid {
    double a;
    double e2;   // first eccentricity squared
    double ep2;  // second eccentricity squared
};

Ellipsoid EllipsoidOf(const DatumParams& datum)
{
    const double f = 1 / datum.invFlattening;
    const double e2 = 2 * f - f * f;
    return {datum.a, e2, e2 / (1 - e2)};
}

// The central meridian in degrees. In double, not int: the zone read from a text can be
// 2147483647, and (zone - 1) * 6 would overflow; the double is exact for every int zone.
double CentralMeridianDegrees(int zone)
{
    return (static_cast<double>(zone) - 1) * 6 - 180 + 3;
}

// Plain ASCII upper-casing, whatever the locale.
char UpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsBandLetter(char c)
{
    for (int i = 0; i < 20; ++i)
        if (UtmBandLetters[i] == c) return true;
    return false;
}

}  // namespace

// The series of Snyder, Map Projections: A Working Manual (USGS, 1987), term by term as
// published, so the metres (and their rounding) come out exactly as they always have.
UtmGridMetres UtmSeriesForward(const DatumParams& datum, double lat, double lon, int zone)
{
    const Ellipsoid el = EllipsoidOf(datum);
    const double a = el.a, e2 = el.e2, ep2 = el.ep2;
    const double e4 = e2 * e2, e6 = e4 * e2;

    const double phi = lat * RadiansPerDegree;
    // Brings longitudes from 180 up to 540 back by one turn; smaller ones stay as they are.
    const double lambda = (std::fmod(lon + 180, 360) - 180) * RadiansPerDegree;
    const double lambda0 = CentralMeridianDegrees(zone) * RadiansPerDegree;

    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi), tanPhi = std::tan(phi);
    const double N = a / std::sqrt(1 - e2 * sinPhi * sinPhi);
    const double T = tanPhi * tanPhi;
    const double C = ep2 * cosPhi * cosPhi;
    const double A = cosPhi * (lambda - lambda0);
    const double A2 = A * A, A3 = A2 * A, A4 = A3 * A, A5 = A4 * A, A6 = A5 * A;

    const double M =
        a * ((1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * phi -
             (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * phi) +
             (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * phi) - (35 * e6 / 3072) * std::sin(6 * phi));

    UtmGridMetres grid;
    grid.easting = K0 * N * (A + (1 - T + C) * A3 / 6 + (5 - 18 * T + T * T + 72 * C - 58 * ep2) * A5 / 120) +
                   FalseEasting;
    grid.northing = K0 * (M + N * tanPhi *
                                  (A2 / 2 + (5 - T + 9 * C + 4 * C * C) * A4 / 24 +
                                   (61 - 58 * T + T * T + 600 * C - 330 * ep2) * A6 / 720));
    if (lat < 0) grid.northing += SouthernFalseNorthing;  // latitude 0 is northern
    return grid;
}

int UtmZone(const GeoPoint& point)
{
    const double lat = point.lat, lon = point.lon;
    // A NaN or infinite longitude lies in no zone; 0 is the zone number that is never a real
    // one for longitudes from -180 to 180, and it keeps (zone - 1) * 6 harmless for callers.
    if (!std::isfinite(lon)) return 0;

    // floor and remainder in double: a longitude of 1e10 has no int quotient, but the
    // remainder (truncating, so it takes the quotient's sign) lies in -59..59 and fits.
    const double z = std::floor((lon + 180) / 6);
    int zone = static_cast<int>(std::fmod(z, 60)) + 1;

    // Southwest Norway.
    if (lat > 56 && lat <= 64 && lon > 3 && lon <= 12) zone = 32;
    // Svalbard.
    if (lat > 72 && lat < 84) {
        if (lon >= 0 && lon < 9)
            zone = 31;
        else if (lon >= 9 && lon < 21)
            zone = 33;
        else if (lon >= 21 && lon < 33)
            zone = 35;
        else if (lon >= 33 && lon < 42)
            zone = 37;
    }
    return zone;
}

char UtmBand(const GeoPoint& point)
{
    const double lat = point.lat;
    if (lat >= 72 && lat <= 84) return 'X';
    // Compared as a double, so NaN and huge latitudes fall out as 'Z' without an int.
    double i = std::floor((lat + 80) / 8);
    // A latitude just below 0 (above -7.2e-15) gives lat + 80 == 80 and would land in band N,
    // yet its northing carries the southern false northing: -1e-15, 3 was written 31N E 500000
    // N 10000000 and read back 90 degrees north. Its band is the southern one, M.
    if (lat < 0 && i == 10) i = 9;
    if (i >= 0 && i <= 19) return UtmBandLetters[static_cast<int>(i)];
    return 'Z';
}

std::string FormatUtm(const GeoPoint& point)
{
    const int zone = UtmZone(point);
    const char band = UtmBand(point);
    const UtmGridMetres grid = UtmSeriesForward(point.datum, point.lat, point.lon, zone);
    // Whole metres, half up; printed with no decimals (NaN and infinity as printf has them).
    const double easting = std::floor(grid.easting + 0.5);
    const double northing = std::floor(grid.northing + 0.5);

    std::string text = FormatFixed(zone, 0);
    text += band;
    text += " E ";
    text += FormatFixed(easting, 0);
    text += " N ";
    text += FormatFixed(northing, 0);
    return text;
}

bool FromUtm(GeoPoint& point, int zone, char band, double easting, double northing)
{
    const char letter = UpperAscii(band);
    if (!IsBandLetter(letter)) return false;

    const Ellipsoid el = EllipsoidOf(point.datum);
    const double a = el.a, e2 = el.e2, ep2 = el.ep2;
    const double e4 = e2 * e2, e6 = e4 * e2;
    const double e1 = (1 - std::sqrt(1 - e2)) / (1 + std::sqrt(1 - e2));
    const double e1_2 = e1 * e1, e1_3 = e1_2 * e1, e1_4 = e1_3 * e1;

    const double x = easting - FalseEasting;
    // Bands N to X are the northern ones; S is a band at 32 to 40 north, not "south".
    const double y = letter >= 'N' ? northing : northing - SouthernFalseNorthing;

    const double M = y / K0;
    const double mu = M / (a * (1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256));
    const double phi1 = mu + (3 * e1 / 2 - 27 * e1_3 / 32) * std::sin(2 * mu) +
                        (21 * e1_2 / 16 - 55 * e1_4 / 32) * std::sin(4 * mu) +
                        (151 * e1_3 / 96) * std::sin(6 * mu);

    const double sinPhi1 = std::sin(phi1), cosPhi1 = std::cos(phi1), tanPhi1 = std::tan(phi1);
    const double W = 1 - e2 * sinPhi1 * sinPhi1;
    const double N1 = a / std::sqrt(W);
    const double T1 = tanPhi1 * tanPhi1;
    const double C1 = ep2 * cosPhi1 * cosPhi1;
    const double R1 = a * (1 - e2) / std::pow(W, 1.5);
    const double D = x / (N1 * K0);
    const double D2 = D * D, D3 = D2 * D, D4 = D3 * D, D5 = D4 * D, D6 = D5 * D;

    const double phi =
        phi1 -
        (N1 * tanPhi1 / R1) * (D2 / 2 - (5 + 3 * T1 + 10 * C1 - 4 * C1 * C1 - 9 * ep2) * D4 / 24 +
                               (61 + 90 * T1 + 298 * C1 + 45 * T1 * T1 - 252 * ep2 - 3 * C1 * C1) * D6 / 720);
    const double lambda0 = CentralMeridianDegrees(zone) * RadiansPerDegree;
    const double lambda =
        lambda0 + (D - (1 + 2 * T1 + C1) * D3 / 6 +
                   (5 - 2 * C1 + 28 * T1 - 3 * C1 * C1 + 8 * ep2 + 24 * T1 * T1) * D5 / 120) /
                      cosPhi1;

    point.lat = phi / RadiansPerDegree;
    point.lon = lambda / RadiansPerDegree;
    return true;
}

}  // namespace norvane
