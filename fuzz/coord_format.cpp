// The writing side of the coordinate path on arbitrary doubles: the nine angle formatters and
// their read-back through Parse, UTM both ways (FormatUtm read back, FromUtm on any numbers),
// and the "C"-locale number writer against the C library's printf.

#include "core/coord_format.h"
#include "core/c_number.h"
#include "core/coord_parser.h"
#include "core/utm.h"
#include "core/utm_series.h"
#include "fuzz/fuzz_support.h"
#include "geodesy/datum_catalogue.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace norvane;

namespace {

bool SameBits(const GeoPoint& a, const GeoPoint& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The letter a formatter puts first: the positive one for v >= 0 (zero and -0.0 too).
char Hemisphere(double v, char positive, char negative)
{
    return v >= 0 ? positive : negative;
}

// Parse reads `text` back to within `tolerance` degrees of `p` (plus rounding of the value).
void CheckReadsBack(const std::string& text, const GeoPoint& p, double tolerance)
{
    GeoPoint back;
    NORVANE_FUZZ_CHECK(Parse(back, text));
    NORVANE_FUZZ_CHECK(std::fabs(back.lat - p.lat) <= tolerance + 1e-13 * std::fabs(p.lat));
    NORVANE_FUZZ_CHECK(std::fabs(back.lon - p.lon) <= tolerance + 1e-13 * std::fabs(p.lon));
}

void CheckAngleTexts(const GeoPoint& p)
{
    const std::string latDeg = FormatLatDeg(p), lonDeg = FormatLonDeg(p);
    const std::string latDm = FormatLatDegMin(p), lonDm = FormatLonDegMin(p);
    const std::string latDms = FormatLatDegMinSec(p), lonDms = FormatLonDegMinSec(p);
    NORVANE_FUZZ_CHECK(FormatDeg(p) == latDeg + "," + lonDeg);
    NORVANE_FUZZ_CHECK(FormatDegMin(p) == latDm + ", " + lonDm);
    NORVANE_FUZZ_CHECK(FormatDegMinSec(p) == latDms + ", " + lonDms);
    NORVANE_FUZZ_CHECK(latDm[0] == Hemisphere(p.lat, 'N', 'S') && latDms[0] == latDm[0]);
    NORVANE_FUZZ_CHECK(lonDm[0] == Hemisphere(p.lon, 'E', 'W') && lonDms[0] == lonDm[0]);

    // Within the degrees the parser takes (latitudes up to 90, longitudes up to 360, and a carry
    // may make 359.9999 print as 360), each notation reads back to within its last printed digit.
    if (std::fabs(p.lat) <= 90 && std::fabs(p.lon) <= 359) {
        CheckReadsBack(FormatDeg(p), p, 0.5e-8);
        CheckReadsBack(FormatDegMin(p), p, 0.0005 / 60);
        CheckReadsBack(FormatDegMinSec(p), p, 0.005 / 3600);
    }
}

void CheckUtm(const GeoPoint& p)
{
    const int zone = UtmZone(p);
    if (std::isfinite(p.lon)) {
        NORVANE_FUZZ_CHECK(zone >= -58 && zone <= 60);
    } else {
        NORVANE_FUZZ_CHECK(zone == 0);
    }
    const char band = UtmBand(p);
    NORVANE_FUZZ_CHECK(band == 'Z' || std::strchr(UtmBandLetters, band) != nullptr);
    const std::string utm = FormatUtm(p);
    NORVANE_FUZZ_CHECK(!utm.empty());
    (void)UtmSeriesForward(p.datum, p.lat, p.lon, zone);

    // Inside the bands and the usual longitudes the grid reference reads back, on the same
    // ellipsoid, to within the rounding to whole metres (latitudes just below 0, where
    // lat + 80 rounds to 80, included: their band is southern like their northing).
    if (p.lat >= -80 && p.lat <= 84 && p.lon >= -180 && p.lon < 180) {
        GeoPoint back;
        back.datum = p.datum;
        NORVANE_FUZZ_CHECK(Parse(back, utm));
        const double metresPerDegree = 111320;
        const double north = (back.lat - p.lat) * metresPerDegree;
        double dlon = back.lon - p.lon;
        if (dlon > 180) dlon -= 360;
        if (dlon < -180) dlon += 360;
        const double east = dlon * metresPerDegree * std::cos(p.lat * RadiansPerDegree);
        NORVANE_FUZZ_CHECK(std::hypot(north, east) < 2.0);
    }
}

void CheckFromUtm(fuzz::Bytes& in, const DatumParams& datum)
{
    const int zone = in.Int32();
    const char band = static_cast<char>(in.Byte());
    const double easting = in.Double();
    const double northing = in.Double();
    GeoPoint p;
    p.datum = datum;
    const GeoPoint before = p;
    const char upper = band >= 'a' && band <= 'z' ? static_cast<char>(band - 32) : band;
    const bool isBand = upper != '\0' && std::strchr(UtmBandLetters, upper) != nullptr;
    NORVANE_FUZZ_CHECK(FromUtm(p, zone, band, easting, northing) == isBand);
    if (!isBand) NORVANE_FUZZ_CHECK(SameBits(p, before));
    if (isBand) (void)FormatUtm(p);
}

// FormatFixed and FormatFixedZeroFilled write what printf writes in the "C" locale.
void CheckNumberWriter(double value, int decimals, int width)
{
    char expected[512];
    std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
    if (std::strlen(expected) + 1 < sizeof expected)
        NORVANE_FUZZ_CHECK(FormatFixed(value, decimals) == expected);
    std::snprintf(expected, sizeof expected, "%0*.*f", width, decimals, value);
    if (std::strlen(expected) + 1 < sizeof expected) {
        NORVANE_FUZZ_CHECK(FormatFixedZeroFilled(value, width, decimals) == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    GeoPoint p;
    p.lat = in.Double();
    p.lon = in.Double();
    p.datum = ParamsOf(Datums[in.Byte() % DatumCount]);
    CheckAngleTexts(p);
    CheckUtm(p);
    CheckFromUtm(in, p.datum);
    const int decimals = in.Byte() % 41;
    const int width = in.Byte() % 64;
    CheckNumberWriter(p.lat, decimals, width);
    CheckNumberWriter(p.lon, decimals % 10, width);
    return 0;
}
