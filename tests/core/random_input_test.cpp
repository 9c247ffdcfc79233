#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "core/utm.h"
#include "tests/core/geo_point_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace norvane {
namespace {

using testing::SameBits;
using testing::Sentinel;

// Every formatter must produce some text for any point, whatever the parser let through. The
// lengths are summed so that the calls cannot be optimised away.
size_t FormatAll(const GeoPoint& p)
{
    return FormatLatDeg(p).size() + FormatLonDeg(p).size() + FormatDeg(p).size() + FormatLatDegMin(p).size() +
           FormatLonDegMin(p).size() + FormatDegMin(p).size() + FormatLatDegMinSec(p).size() +
           FormatLonDegMinSec(p).size() + FormatDegMinSec(p).size() + FormatUtm(p).size();
}

// Parses `text` on a sentinel point and checks the contract: failure writes nothing, success
// writes only lat and lon; a latitude/longitude reading stays within what ParseAngle can give.
void CheckParse(const std::string& text, size_t& successes)
{
    GeoPoint p = Sentinel();
    if (!Parse(p, text)) {
        ASSERT_TRUE(SameBits(p, Sentinel())) << "a failed parse wrote the point";
        return;
    }
    ++successes;
    GeoPoint rest = p;
    rest.lat = Sentinel().lat;
    rest.lon = Sentinel().lon;
    ASSERT_TRUE(SameBits(rest, Sentinel())) << "a parse wrote more than lat and lon";
    GeoPoint utm = Sentinel();
    if (!ParseUtm(utm, text)) {
        // Degrees up to 360 plus less than a minute and a second.
        ASSERT_LT(std::fabs(p.lat), 362.0);
        ASSERT_LT(std::fabs(p.lon), 362.0);
    }
    ASSERT_GT(FormatAll(p), 0u);
}

TEST(RandomInput, AnyBytesParseOrFailCleanly)
{
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<size_t> length(0, 300);
    size_t successes = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text(length(rng), '\0');
        for (char& c : text) c = static_cast<char>(byte(rng));
        CheckParse(text, successes);
        if (HasFatalFailure()) return;
    }
    RecordProperty("successes", static_cast<int>(successes));
}

// Pure random bytes rarely form a coordinate, so also mix the characters that matter to the
// parser, with the odd random byte, to reach the success paths and the formatters often.
TEST(RandomInput, CoordinateLikeTextsParseOrFailCleanly)
{
    static const std::string pieces[] = {
        "0", "1",   "2",     "3",    "4",        "5",   "6",   "7",
        "8", "9",   "00",    "59",   "60",       "360", "361", "99999999999",
        " ", " ",   " ",     ".",    "-",        ",",   "N",   "S",
        "E", "W",   "C",     "X",    "Z",        "n",   "e",   "w",
        "s", "LAT", "NORTH", "EAST", "\xC2\xB0", "'",   "\t",  "1234567890123456789012345678901234567890"};
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<size_t> count(0, 24);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> odd(0, 40);
    size_t successes = 0;
    for (int i = 0; i < 150000; ++i) {
        std::string text;
        for (size_t k = count(rng); k > 0; --k) {
            text += odd(rng) == 0 ? std::string(1, static_cast<char>(byte(rng))) : pieces[piece(rng)];
        }
        CheckParse(text, successes);
        if (HasFatalFailure()) return;
    }
    // Guard the generator itself: it must reach the success paths (about 12,800 of its texts
    // read since texts without a separator and latitudes beyond 90 are refused).
    EXPECT_GT(successes, 10000u);
}

TEST(RandomInput, HostileTexts)
{
    const std::string digits400(400, '9');
    const std::string texts[] = {
        "99999999999C 1 1",
        "2147483647X 500000 0",
        "2147483648N 1 1",
        std::string(500, '9') + "N 500000 0",
        "0C 0 0",
        "0000000000000000000000000000031N 500000 0",
        "31N " + digits400 + " " + digits400,
        "31N 1 " + digits400,
        "31C " + digits400 + " 1",
        "1N 0 0",
        "60X 99999999 99999999",
        "360.9999, 8",
        "N 360.9999 E 8",
        "N 360 59.9999999 59.9999999, E 360 59.999 59.999",
        "N " + digits400 + ", E 1",
        "N 1 " + digits400 + ", E 1",
        "N 0." + std::string(400, '0') + "1, E 0 0 0." + std::string(400, '0') + "1",
        "- - - -, - - -",
        "-.-.-.-",
        ".......,......",
        "LALALALATTTT NORTHORTHORTH",
        std::string(1000, ' ') + "1, 2" + std::string(1000, '\t'),
        std::string(10000, ','),
        std::string("1\0002, 3", 6),  // an embedded NUL byte is a blank like any other
    };
    size_t successes = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        CheckParse(text, successes);
        double degrees = 0;
        ParseAngle(text, degrees);
    }
}

TEST(RandomInput, HostilePointsFormat)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0,
                             -0.0,
                             1e10,
                             -1e10,
                             1e300,
                             -1e300,
                             2147483648.0 * 6,
                             inf,
                             -inf,
                             nan,
                             -nan,
                             5e-324,
                             89.99999999999999,
                             -179.99999999999997,
                             540,
                             -540};
    for (double lat : values) {
        for (double lon : values) {
            GeoPoint p;
            p.lat = lat;
            p.lon = lon;
            EXPECT_GT(FormatAll(p), 0u);
            (void)UtmZone(p);
            (void)UtmBand(p);
        }
    }
}

}  // namespace
}  // namespace norvane
