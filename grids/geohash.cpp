// Geohash through GeographicLib: a point's geohash written, and a geohash read to its cell's centre.

#include "grids/geohash.h"

#include <GeographicLib/Geohash.hpp>

#include <cmath>
#include <exception>

namespace norvane {

namespace {

// GeographicLib reads at most 18 characters and ignores the rest; a longer text is no geohash.
constexpr std::size_t MaxLength = 18;

}  // namespace

std::string FormatGeohash(double lat, double lon, int length)
{
    if (length < 1 || length > static_cast<int>(MaxLength)) return {};
    if (!std::isfinite(lat) || !std::isfinite(lon) || lat < -90.0 || lat > 90.0) return {};
    std::string geohash;
    try {
        GeographicLib::Geohash::Forward(lat, std::remainder(lon, 360.0), length, geohash);
    } catch (const std::exception&) {
        return {};
    }
    return geohash;
}

bool ReadGeohash(std::string_view text, double& lat, double& lon)
{
    if (text.empty() || text.size() > MaxLength) return false;
    double latitude = 0.0;
    double longitude = 0.0;
    try {
        int length = 0;
        GeographicLib::Geohash::Reverse(std::string(text), latitude, longitude, length, true);
    } catch (const std::exception&) {
        return false;
    }
    // "inv..." and "nan..." decode to NaN rather than failing.
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) return false;
    lat = latitude;
    lon = longitude;
    return true;
}

}  // namespace norvane
