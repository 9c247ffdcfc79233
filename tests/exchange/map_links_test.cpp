// geo: URIs and OpenStreetMap addresses of points, edges of the ranges included.

#include "exchange/map_links.h"

#include <gtest/gtest.h>

#include <cmath>

namespace norvane {
namespace {

TEST(MapLinks, WriteTheShortestTextOfUpTo8Decimals)
{
    struct Case {
        double lat, lon;
        const char* uri;
    };
    const Case cases[] = {
        {47.208333333333336, -122.5, "geo:47.20833333,-122.5"},
        {-33.8568, 151.2153, "geo:-33.8568,151.2153"},
        {0.0, 0.0, "geo:0,0"},
        {-0.000000001, -0.0, "geo:0,0"},         // no negative zero after rounding
        {45.0, 180.0, "geo:45,-180"},            // the meridian brought into [-180, 180)
        {-45.0, 179.999999999, "geo:-45,-180"},  // rounded up to 180: the same meridian
        {90.0, 180.0, "geo:90,0"},               // a pole's longitude is 0 (RFC 5870 3.4.2)
        {-90.0, -122.5, "geo:-90,0"},
        {89.999999999, 8.25, "geo:90,0"},        // written as the pole: so is its longitude
        {89.99999999, 8.25, "geo:89.99999999,8.25"},
        {12.345678915, 540.0, "geo:12.34567892,-180"},
        {91.0, 0.0, ""},
        {NAN, 0.0, ""},
        {0.0, INFINITY, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(GeoUri(c.lat, c.lon), c.uri);
    }
}

TEST(MapLinks, OpenStreetMapMarksThePointAtZoom16)
{
    EXPECT_EQ(OpenStreetMapUrl(47.208333333333336, -122.5),
              "https://www.openstreetmap.org/?mlat=47.20833333&mlon=-122.5#map=16/47.20833333/-122.5");
    EXPECT_EQ(OpenStreetMapUrl(-90.5, 0.0), "");
}

}  // namespace
}  // namespace norvane
