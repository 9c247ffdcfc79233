#pragma once

// Points shared by the core tests.

#include "core/geo_point.h"

#include <cstring>

namespace norvane::testing {

// A point on the default datum.
inline GeoPoint At(double lat, double lon)
{
    GeoPoint p;
    p.lat = lat;
    p.lon = lon;
    return p;
}

// A point whose every field differs from the defaults, to see which fields a call writes.
inline GeoPoint Sentinel()
{
    GeoPoint p;
    p.lat = 12.25;
    p.lon = -7.5;
    p.datum = {6378388.0, 297.0, -87.0, -98.0, -121.0};
    p.radius = 1234.5;
    return p;
}

// Bit for bit the same point (a NaN equals itself, -0 differs from 0).
inline bool SameBits(const GeoPoint& a, const GeoPoint& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace norvane::testing
