// The conversion page writes each angle once and joins the two-angle texts itself; they must
// stay exactly what the two-angle formatters write, also at the carries and signs.

#include "calc/coord_convert_calc.h"
#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/geo_point.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace norvane {
namespace {

TEST(CoordConversionJoin, TwoAngleTextsEqualTheFormatters)
{
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> lat(-90.0, 90.0);
    std::uniform_real_distribution<double> lon(-180.0, 180.0);
    const char* fixed[] = {"0, 0",
                           "-0.0, -0.0",
                           "47.99999999, -8.9999999",
                           "-89.9999999, 179.99999999",
                           "N 47 59.9996 W 8 59 59.996",
                           "32U 500000 5300000"};
    for (int i = 0; i < 20000; ++i) {
        char text[64];
        if (i < static_cast<int>(std::size(fixed))) {
            std::snprintf(text, sizeof text, "%s", fixed[i]);
        } else {
            std::snprintf(text, sizeof text, "%.*f, %.*f", i % 10, lat(rng), i % 9, lon(rng));
        }
        const CoordConversionResult r = CalculateCoordConversion(text);
        ASSERT_EQ(r.status, CalcStatus::Succeeded) << text;
        GeoPoint point;
        ASSERT_TRUE(Parse(point, r.coordText)) << text;
        EXPECT_EQ(r.deg, FormatDeg(point)) << text;
        EXPECT_EQ(r.degMin, FormatDegMin(point)) << text;
        EXPECT_EQ(r.degMinSec, FormatDegMinSec(point)) << text;
    }
}

}  // namespace
}  // namespace norvane
