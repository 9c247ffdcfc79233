// The Datum Conversion page's calculation on a request line "TEXT<TAB>from<TAB>to" (catalogue
// indexes as any int, stale ones included): its outcome follows the pages' reading and its result reads
// back as a point in range.

#include "calc/datum_calc.h"
#include "calc/messages.h"
#include "core/coord_parser.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/page_reading.h"

#include <string>

using namespace norvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string f[3];
    fuzz::SplitFields(fuzz::Text(data, size), f, 3);
    const DatumConversionResult r =
        CalculateDatumConversion(f[0], fuzz::ReadIndex(f[1]), fuzz::ReadIndex(f[2]));
    if (f[0].empty()) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Skipped && r.result.empty());
        return 0;
    }
    GeoPoint p;
    std::string shown;
    if (!fuzz::ReadLikePages(p, f[0], shown)) {
        const std::string refusal = fuzz::GridRefusalLikePages(shown);
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Failed &&
                           EnglishText(r.message) ==
                               (refusal.empty() ? std::string(ErrorParsingCoordinates) : refusal));
        NORVANE_FUZZ_CHECK(r.result.empty());
        return 0;
    }
    NORVANE_FUZZ_CHECK(r.status == CalcStatus::Succeeded && r.message.empty());
    if (r.result.find("nan") == std::string::npos && r.result.find("inf") == std::string::npos) {
        GeoPoint back;
        NORVANE_FUZZ_CHECK(Parse(back, r.result));
        NORVANE_FUZZ_CHECK(back.lat >= -90 && back.lat <= 90 && back.lon >= -180 && back.lon <= 180);
    }
    return 0;
}
