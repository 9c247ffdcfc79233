// Which result texts offer a point's links: every notation of a whole point the pages write,
// and none of the halves, distances and azimuths beside them.

#include "calc/point_links.h"
#include "calc/coord_convert_calc.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(PointLinks, WholePointsInEveryNotationTheCoordConversionPageWrites)
{
    const CoordConversionResult r = CalculateCoordConversion("N 47 12.5 W 122 30");
    ASSERT_EQ(r.status, CalcStatus::Succeeded);
    for (const std::string* text : {&r.deg, &r.degMin, &r.degMinSec, &r.utm, &r.mgrs, &r.plusCode}) {
        SCOPED_TRACE(*text);
        const PointLinks links = PointLinksOf(*text);
        // Each notation rounds differently; the point is the same to its precision.
        EXPECT_EQ(links.geoUri.substr(0, 10), "geo:47.208");
        const bool west = links.geoUri.find(",-122.5") != std::string::npos ||
                          links.geoUri.find(",-122.4999") != std::string::npos;
        EXPECT_TRUE(west) << links.geoUri;
        EXPECT_EQ(links.mapUrl.substr(0, 42), "https://www.openstreetmap.org/?mlat=47.208");
    }
    EXPECT_EQ(PointLinksOf(r.degMin).geoUri, "geo:47.20833333,-122.5");
    for (const std::string* text : {&r.latDeg, &r.lonDeg, &r.latDegMin, &r.lonDegMin, &r.latDegMinSec,
                                    &r.lonDegMinSec, &r.maidenhead, &r.geohash}) {
        SCOPED_TRACE(*text);
        EXPECT_EQ(PointLinksOf(*text).geoUri, "");
    }
    // A candidate line of the Formula page: the point after its values.
    EXPECT_EQ(PointLinksOf("B=3  " + r.degMin).geoUri, "geo:47.20833333,-122.5");
    for (const char* text : {"233.956447 km", "6.243645°", "", "Cannot parse coords X", "N 95 0 E 0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PointLinksOf(text).geoUri, "");
        EXPECT_EQ(PointLinksOf(text).mapUrl, "");
    }
}

}  // namespace
}  // namespace norvane
