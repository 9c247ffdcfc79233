#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/utm.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

namespace norvane {
namespace {

// Everything a user sees or types through the core, for a few inputs.
std::vector<std::string> Outcomes()
{
    const char* texts[] = {
        "N 47 30.5 E 008 15.25", "47.5, 8.25",       "S 1 30 36.75 W 70 30.125",
        "-33.8568, 151.2153",    "31N E 500000 N 0", "32U 461344 5481745",
        "N 47,5 E 8,5",          "1.2.5, 0.5",       "N 89.99999999 E 179.99999999",
    };
    std::vector<std::string> out;
    for (const char* text : texts) {
        GeoPoint p;
        const bool ok = Parse(p, text);
        out.push_back(std::string(text) + (ok ? " ok" : " failed"));
        // The values bit for bit, independent of any formatting.
        std::string bits(2 * sizeof(double), '\0');
        std::memcpy(&bits[0], &p.lat, sizeof(double));
        std::memcpy(&bits[sizeof(double)], &p.lon, sizeof(double));
        out.push_back(bits);
        out.push_back(FormatDeg(p));
        out.push_back(FormatDegMin(p));
        out.push_back(FormatDegMinSec(p));
        out.push_back(FormatLatDeg(p) + "|" + FormatLonDeg(p) + "|" + FormatLatDegMin(p) + "|" +
                      FormatLonDegMin(p) + "|" + FormatLatDegMinSec(p) + "|" + FormatLonDegMinSec(p));
        out.push_back(FormatUtm(p));
        double degrees = -1;
        const bool angleOk = ParseAngle(text, degrees);
        std::string angleBits(sizeof(double), '\0');
        std::memcpy(&angleBits[0], &degrees, sizeof(double));
        out.push_back((angleOk ? "angle ok " : "angle failed ") + angleBits);
    }
    return out;
}

// The window toolkit switches the process into the user's locale; a German user has a decimal
// comma. Reading and writing numbers must not notice.
TEST(Locale, DecimalCommaLocaleChangesNothing)
{
    struct RestoreCLocale {
        ~RestoreCLocale() { std::setlocale(LC_ALL, "C"); }
    } restore;
    std::setlocale(LC_ALL, "C");
    const std::vector<std::string> inC = Outcomes();
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/install-deps generates it)";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale must really use a decimal comma";
    const std::vector<std::string> inGerman = Outcomes();
    ASSERT_EQ(inGerman.size(), inC.size());
    for (size_t i = 0; i < inC.size(); ++i) EXPECT_EQ(inGerman[i], inC[i]) << "outcome " << i;
}

}  // namespace
}  // namespace norvane
