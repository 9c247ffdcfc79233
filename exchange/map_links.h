#pragma once

// Links that hand a point to other programs: the geo: URI and an OpenStreetMap address.

#include <string>

namespace norvane {

// The point as an RFC 5870 geo: URI in WGS 84, at most 8 decimals (about 1 mm), trailing zeros
// dropped: "geo:47.20833333,-122.5". The longitude is brought into [-180, 180), and written 0 at
// the poles (a latitude written 90 or -90), as RFC 5870 asks: "geo:90,0". Returns "" when
// the latitude is not finite and within [-90, 90] or the longitude is not finite.
std::string GeoUri(double lat, double lon);

// The OpenStreetMap page with a marker on the point at zoom 16:
// "https://www.openstreetmap.org/?mlat=47.20833333&mlon=-122.5#map=16/47.20833333/-122.5".
// Returns "" for the points GeoUri refuses.
std::string OpenStreetMapUrl(double lat, double lon);

}  // namespace norvane
