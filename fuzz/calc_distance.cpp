// The Distance page's calculation on a request line "P1<TAB>P2<TAB>units<TAB>method" (indexes
// as any int, stale ones included): its outcome follows the pages' reading, and its texts have
// their form.

#include "calc/choice_table.h"
#include "calc/distance_calc.h"
#include "calc/distance_units.h"
#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/page_reading.h"

#include <string>

using namespace norvane;

namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string f[4];
    fuzz::SplitFields(fuzz::Text(data, size), f, 4);
    const int units = fuzz::ReadIndex(f[2]);
    const int method = fuzz::ReadIndex(f[3]);
    const DistanceResult r = CalculateDistance(f[0], f[1], units, method);
    if (f[0].empty() || f[1].empty()) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Skipped);
        NORVANE_FUZZ_CHECK(r.point1Text == f[0] && r.point2Text == f[1]);
        return 0;
    }
    GeoPoint p1, p2;
    std::string n1, n2;
    const bool ok = fuzz::ReadLikePages(p1, f[0], n1) && fuzz::ReadLikePages(p2, f[1], n2);
    NORVANE_FUZZ_CHECK(r.message.empty());
    if (!ok) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Failed);
        NORVANE_FUZZ_CHECK(r.point1Text == f[0] && r.point2Text == f[1]);
        NORVANE_FUZZ_CHECK(r.distance.empty() && r.forwardAzimuth.empty() && r.reverseAzimuth.empty());
        return 0;
    }
    NORVANE_FUZZ_CHECK(r.status == CalcStatus::Succeeded);
    NORVANE_FUZZ_CHECK(r.point1Text == n1 && r.point2Text == n2);
    NORVANE_FUZZ_CHECK(
        EndsWith(r.distance, std::string(" ") + ChoiceOrFirst(DistanceUnits, units).abbreviation));
    NORVANE_FUZZ_CHECK(EndsWith(r.forwardAzimuth, "°") && EndsWith(r.reverseAzimuth, "°"));
    return 0;
}
