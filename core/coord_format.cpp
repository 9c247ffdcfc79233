// A point's latitude and longitude written in the three angle notations (DDD.DDDD, DD MM.MMM, DD MM SS.SS).

#include "core/coord_format.h"

#include "core/c_number.h"

#include <cmath>

namespace norvane {
namespace {

// Whole numbers (degrees, minutes) stay doubles from start to finish: an angle of 1e10 degrees
// or NaN has no int, and printing the double with no decimals gives what %d gives wherever an
// int exists.

// "DD MM.MMM" of one angle; `positive` is the letter for v >= 0 (zero and -0.0 included).
std::string FormatAngleDegMin(double v, char positive, char negative)
{
    const double a = std::fabs(v);
    double d = std::floor(a);
    double m = (a - std::floor(a)) * 60;
    // 59.9995 and above would print as 60.000: carry into the degrees instead.
    if (m >= 59.9995) {
        m = 0;
        d += 1;
    }
    std::string text(1, v >= 0 ? positive : negative);
    text += ' ';
    text += FormatFixed(d, 0);
    text += ' ';
    text += FormatFixedZeroFilled(m, 6, 3);
    return text;
}

// "DD MM SS.SS" of one angle. The minutes and the seconds come from two different products:
// the minutes from the degrees' fraction times 60, with 1e-10 allowed for a product that falls
// a hair short of a whole minute, and the seconds from the fraction of the whole angle in
// minutes. Every printed text depends on those exact products, so they stay as they are.
//
// The allowance alone can round the minutes up to the next whole minute. The seconds then
// measure the same hair below that minute (they read 59.99999...) and, carried as usual, would
// count the minute a second time: 47.49999999999999 would print 47 31 00.00. So when the
// minutes were rounded up by the allowance, a seconds carry only clears the seconds. Angles the
// allowance does not round up keep the text of the plain carry rule.
std::string FormatAngleDegMinSec(double v, char positive, char negative)
{
    const double a = std::fabs(v);
    double d = std::floor(a);
    const double minutes = (a - std::floor(a)) * 60;
    double mi = std::floor(minutes + 1e-10);
    const bool roundedUp = mi > minutes;
    const double t = std::fabs(v * 60);
    double s = (t - std::floor(t)) * 60;
    if (s >= 59.995) {
        s = 0;
        if (!roundedUp) mi += 1;
        // Also where the allowance alone gave 60: then the seconds always carry, since the
        // angle lies a hair below a whole degree in both products.
        if (mi >= 60) {
            mi = 0;
            d += 1;
        }
    }
    std::string text(1, v >= 0 ? positive : negative);
    text += ' ';
    text += FormatFixed(d, 0);
    text += ' ';
    text += FormatFixedZeroFilled(mi, 2, 0);
    text += ' ';
    text += FormatFixedZeroFilled(s, 5, 2);
    return text;
}

}  // namespace

std::string FormatLatDeg(const GeoPoint& point)
{
    return FormatFixed(point.lat, 8);
}

std::string FormatLonDeg(const GeoPoint& point)
{
    return FormatFixed(point.lon, 8);
}

std::string FormatDeg(const GeoPoint& point)
{
    return FormatLatDeg(point) + "," + FormatLonDeg(point);
}

std::string FormatLatDegMin(const GeoPoint& point)
{
    return FormatAngleDegMin(point.lat, 'N', 'S');
}

std::string FormatLonDegMin(const GeoPoint& point)
{
    return FormatAngleDegMin(point.lon, 'E', 'W');
}

std::string FormatDegMin(const GeoPoint& point)
{
    return FormatLatDegMin(point) + ", " + FormatLonDegMin(point);
}

std::string FormatLatDegMinSec(const GeoPoint& point)
{
    return FormatAngleDegMinSec(point.lat, 'N', 'S');
}

std::string FormatLonDegMinSec(const GeoPoint& point)
{
    return FormatAngleDegMinSec(point.lon, 'E', 'W');
}

std::string FormatDegMinSec(const GeoPoint& point)
{
    return FormatLatDegMinSec(point) + ", " + FormatLonDegMinSec(point);
}

}  // namespace norvane
