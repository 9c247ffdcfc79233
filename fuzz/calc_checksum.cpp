// The Checksums page's calculation on a typed text: the outcome follows the pages' reading,
// the sums are those of the two halves of the split, and each root is the digital root of its sum.

#include "calc/checksum_calc.h"
#include "codetools/digit_sum.h"
#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/page_reading.h"

#include <string>

using namespace norvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = fuzz::Text(data, size);
    const ChecksumResult r = CalculateChecksums(text);
    if (text.empty()) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Skipped);
        return 0;
    }
    GeoPoint p;
    std::string shown;
    Finding finding;
    std::string copy = text, lat, lon;
    if (fuzz::ReadOrdinarilyLikePages(p, text, shown)) {
        SplitLatLon(copy, lat, lon);
    } else if (FindSingleCoordinate(text, finding)) {
        // The finder's cut: a decimal comma is no separator there.
        if (finding.lonBegin > finding.begin) {
            lat = text.substr(finding.begin, finding.lonBegin - finding.begin);
            lon = text.substr(finding.lonBegin, finding.end - finding.lonBegin);
        } else {
            SplitLatLon(copy, lat, lon);
        }
    } else {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Failed);
        NORVANE_FUZZ_CHECK(r.entire == 0 && r.latitude == 0 && r.longitude == 0 && r.entireRoot == 0 &&
                           r.latitudeRoot == 0 && r.longitudeRoot == 0);
        return 0;
    }
    NORVANE_FUZZ_CHECK(r.status == CalcStatus::Succeeded);
    NORVANE_FUZZ_CHECK(r.latitude == DigitSum(lat) && r.longitude == DigitSum(lon));
    NORVANE_FUZZ_CHECK(r.entire == r.latitude + r.longitude);
    NORVANE_FUZZ_CHECK(r.entireRoot == DigitalRoot(r.entire) && r.latitudeRoot == DigitalRoot(r.latitude) &&
                       r.longitudeRoot == DigitalRoot(r.longitude));
    return 0;
}
