// The Coord Conversion page's calculation on a typed text: its outcome follows the pages'
// reading (a grid reference, else Parse), the box gets the text written back, the ten texts are
// the formatters' texts of the point read and the grid rows its grid texts.

#include "calc/coord_convert_calc.h"
#include "calc/messages.h"
#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "core/utm.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/page_reading.h"

using namespace norvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = fuzz::Text(data, size);
    const CoordConversionResult r = CalculateCoordConversion(text);
    if (text.empty()) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Skipped && r.coordText.empty() && r.message.empty());
        return 0;
    }
    std::string normal;
    GeoPoint p;
    const bool read = fuzz::ReadLikePages(p, text, normal);
    NORVANE_FUZZ_CHECK(r.coordText == normal);
    if (!read) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Failed);
        const std::string refusal = fuzz::GridRefusalLikePages(normal);
        NORVANE_FUZZ_CHECK(EnglishText(r.message) ==
                           (refusal.empty() ? CannotParseCoordsPrefix + normal : refusal));
        NORVANE_FUZZ_CHECK(r.deg.empty() && r.degMin.empty() && r.degMinSec.empty() && r.utm.empty());
        NORVANE_FUZZ_CHECK(r.mgrs.empty() && r.plusCode.empty() && r.maidenhead.empty() && r.geohash.empty());
        return 0;
    }
    NORVANE_FUZZ_CHECK(r.status == CalcStatus::Succeeded && r.message.empty());
    NORVANE_FUZZ_CHECK(r.latDeg == FormatLatDeg(p) && r.lonDeg == FormatLonDeg(p) && r.deg == FormatDeg(p));
    NORVANE_FUZZ_CHECK(r.latDegMin == FormatLatDegMin(p) && r.lonDegMin == FormatLonDegMin(p) &&
                       r.degMin == FormatDegMin(p));
    NORVANE_FUZZ_CHECK(r.latDegMinSec == FormatLatDegMinSec(p) && r.lonDegMinSec == FormatLonDegMinSec(p) &&
                       r.degMinSec == FormatDegMinSec(p));
    NORVANE_FUZZ_CHECK(r.utm == FormatUtm(p));
    const GridTexts grids = GridTextsOf(p.lat, p.lon);
    NORVANE_FUZZ_CHECK(r.mgrs == grids.mgrs && r.plusCode == grids.plusCode &&
                       r.maidenhead == grids.maidenhead && r.geohash == grids.geohash);
    return 0;
}
