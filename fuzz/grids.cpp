// The grid notations on arbitrary input: two doubles (latitude, longitude) written in every
// notation and read back, then the rest of the bytes read as an MGRS reference, a Plus code, a
// Maidenhead locator and a geohash. A reference read is a point in range whose written form
// reads again to the same point; a text that is not read leaves everything as it was.

#include "fuzz/fuzz_support.h"
#include "grids/geohash.h"
#include "grids/grid_text.h"
#include "grids/maidenhead.h"
#include "grids/mgrs.h"
#include "grids/plus_code.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace norvane;

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool InRange(double lat, double lon)
{
    return lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180;
}

void CheckWritten(double lat, double lon)
{
    const bool has = HasGridTexts(lat, lon);
    const GridTexts texts = GridTextsOf(lat, lon);
    NORVANE_FUZZ_CHECK(has == !texts.mgrs.empty() && has == !texts.utmUps.empty() &&
                       has == !texts.plusCode.empty() && has == !texts.maidenhead.empty() &&
                       has == !texts.geohash.empty());
    if (!has) return;
    double a = 0, b = 0;
    std::string written;
    // MGRS truncates to the 1 m square: reading back gives its centre, within a metre of the
    // point. (The centre may lie across a zone edge, at 80 S for one, and write another text.)
    NORVANE_FUZZ_CHECK(ReadMgrs(texts.mgrs, a, b, written) == GridRead::Read && written == texts.mgrs);
    NORVANE_FUZZ_CHECK(InRange(a, b) && std::fabs(a - lat) < 1e-5 && !FormatMgrs(a, b).empty());
    NORVANE_FUZZ_CHECK(ReadPlusCode(texts.plusCode, a, b, written) == GridRead::Read &&
                       written == texts.plusCode);
    NORVANE_FUZZ_CHECK(InRange(a, b) && std::fabs(a - lat) < 1e-4 &&
                       FormatPlusCode(a, b, 11) == texts.plusCode);
    NORVANE_FUZZ_CHECK(ReadMaidenhead(texts.maidenhead, a, b) &&
                       FormatMaidenhead(a, b, 4) == texts.maidenhead);
    NORVANE_FUZZ_CHECK(ReadGeohash(texts.geohash, a, b) && FormatGeohash(a, b, 10) == texts.geohash);
    for (int length = 2; length <= 15; length += length < 10 ? 2 : 1) {
        PlusCodeArea area;
        NORVANE_FUZZ_CHECK(DecodePlusCode(FormatPlusCode(lat, lon, length), area) && area.length == length);
    }
}

// A reader that reads gives a point in range, and its written form reads to the same point.
void CheckRead(const std::string& text)
{
    const double untouched = -12345.0;
    double lat = untouched, lon = untouched;
    std::string written = "untouched";
    const GridRead mgrs = ReadMgrs(text, lat, lon, written);
    if (mgrs == GridRead::Read) {
        NORVANE_FUZZ_CHECK(InRange(lat, lon));
        double lat2 = 0, lon2 = 0;
        std::string again;
        NORVANE_FUZZ_CHECK(ReadMgrs(written, lat2, lon2, again) == GridRead::Read && again == written);
        NORVANE_FUZZ_CHECK(SameBits(lat, lat2) && SameBits(lon, lon2));
    } else {
        NORVANE_FUZZ_CHECK(lat == untouched && lon == untouched);
        NORVANE_FUZZ_CHECK((mgrs == GridRead::Other) == (written == "untouched"));
    }

    lat = lon = untouched;
    written = "untouched";
    Message why;
    const GridRead plus = ReadPlusCode(text, lat, lon, written, &why);
    if (plus == GridRead::Refused) {
        // A code that names no point by itself: a reason, and the written form refused alike.
        NORVANE_FUZZ_CHECK(lat == untouched && !why.empty());
        double lat2 = untouched, lon2 = untouched;
        std::string again;
        NORVANE_FUZZ_CHECK(ReadPlusCode(written, lat2, lon2, again) == GridRead::Refused && again == written);
    } else if (plus == GridRead::Read) {
        NORVANE_FUZZ_CHECK(InRange(lat, lon) && IsFullPlusCode(written));
        double lat2 = 0, lon2 = 0;
        std::string again;
        NORVANE_FUZZ_CHECK(ReadPlusCode(written, lat2, lon2, again) == GridRead::Read && again == written);
        NORVANE_FUZZ_CHECK(SameBits(lat, lat2) && SameBits(lon, lon2));
    } else {
        NORVANE_FUZZ_CHECK(lat == untouched && written == "untouched");
    }
    PlusCodeArea area;
    if (DecodePlusCode(text, area)) {
        NORVANE_FUZZ_CHECK(area.latLo < area.latHi && area.lonLo < area.lonHi &&
                           InRange(area.latLo, area.lonLo) && InRange(area.latHi, area.lonHi) &&
                           area.length >= 2 && area.length <= 15);
    }

    lat = lon = untouched;
    if (ReadMaidenhead(text, lat, lon)) {
        NORVANE_FUZZ_CHECK(InRange(lat, lon));
    } else {
        NORVANE_FUZZ_CHECK(lat == untouched && lon == untouched);
    }
    lat = lon = untouched;
    if (ReadGeohash(text, lat, lon)) {
        NORVANE_FUZZ_CHECK(InRange(lat, lon));
    } else {
        NORVANE_FUZZ_CHECK(lat == untouched && lon == untouched);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    const double lat = bytes.Double();
    const double lon = bytes.Double();
    CheckWritten(lat, lon);
    CheckRead(bytes.Rest());
    return 0;
}
