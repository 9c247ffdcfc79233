// geo: URIs and OpenStreetMap addresses of a point.

#include "exchange/map_links.h"

#include "core/c_number.h"
#include "core/geo_point.h"

#include <cmath>

namespace norvane {

namespace {

// 8 decimals, then trailing zeros and a bare point dropped; no negative zero.
std::string ShortDegrees(double degrees)
{
    std::string text = FormatFixed(degrees, 8);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

bool Linkable(double lat, double lon)
{
    return std::isfinite(lat) && std::isfinite(lon) && lat >= -90.0 && lat <= 90.0;
}

std::string LongitudeText(double lon)
{
    std::string text = ShortDegrees(NormalizeLongitude(lon));
    return text == "180" ? "-180" : text;  // rounded up to the excluded end: the same meridian
}

}  // namespace

std::string GeoUri(double lat, double lon)
{
    if (!Linkable(lat, lon)) return {};
    const std::string latText = ShortDegrees(lat);
    // RFC 5870 section 3.4.2: a pole's longitude is written 0, so each pole has one URI.
    if (latText == "90" || latText == "-90") return "geo:" + latText + ",0";
    return "geo:" + latText + "," + LongitudeText(lon);
}

std::string OpenStreetMapUrl(double lat, double lon)
{
    if (!Linkable(lat, lon)) return {};
    const std::string latText = ShortDegrees(lat);
    const std::string lonText = LongitudeText(lon);
    return "https://www.openstreetmap.org/?mlat=" + latText + "&mlon=" + lonText + "#map=16/" + latText +
           "/" + lonText;
}

}  // namespace norvane
