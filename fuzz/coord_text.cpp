// The coordinate text path from typed bytes: the normal form against its literal reading, the
// split, every entry of the parser against the literal reader of the tests and against each
// other, and every formatter on what was read.

#include "core/coord_text.h"
#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/utm.h"
#include "fuzz/fuzz_support.h"
#include "tests/core/literal_coord_text.h"

#include <cmath>
#include <cstring>

using namespace norvane;

namespace {

// A point whose every field differs from the default, to see what a parse writes.
GeoPoint Sentinel()
{
    GeoPoint p;
    p.lat = 12.25;
    p.lon = -7.5;
    p.datum = {6378388.0, 297.0, -87.0, -98.0, -121.0};
    p.radius = 1234.5;
    return p;
}

bool SameBits(const GeoPoint& a, const GeoPoint& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Two readings agree: the same bits, or NaN where the other has NaN (a NaN's sign may differ).
bool SameReading(const GeoPoint& a, const GeoPoint& b)
{
    if (SameBits(a, b)) return true;
    auto same = [](double x, double y) {
        return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
    };
    return same(a.lat, b.lat) && same(a.lon, b.lon);
}

// Only A-Z, 0-9, '-', '.', ',' and single blanks between them.
bool IsNormalForm(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            if (i == 0 || i + 1 == text.size() || text[i + 1] == ' ') return false;
            continue;
        }
        const bool kept =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ',';
        if (!kept) return false;
    }
    return true;
}

// The literal normal form is quadratic; longer texts are left to the other checks.
constexpr std::size_t LiteralLimit = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = fuzz::Text(data, size);

    // The normal form: its alphabet, the literal reading. (It need not be a fixed point:
    // removing LON from "LALONT" leaves LAT, which a second pass removes.)
    std::string normal = text;
    NormalizeCoordText(normal);
    NORVANE_FUZZ_CHECK(IsNormalForm(normal));
    if (size <= LiteralLimit) {
        std::string literal = text;
        LiteralNormalize(literal);
        NORVANE_FUZZ_CHECK(literal == normal);
    }

    // The split, against its literal reading.
    std::string split = text;
    std::string latHalf;
    std::string lonHalf;
    SplitLatLon(split, latHalf, lonHalf);
    NORVANE_FUZZ_CHECK(split == normal);
    if (size <= LiteralLimit) {
        std::string literal = text;
        std::string lat;
        std::string lon;
        LiteralSplit(literal, lat, lon);
        NORVANE_FUZZ_CHECK(lat == latHalf && lon == lonHalf);
    }

    // Parse: failure writes nothing, success only lat and lon.
    GeoPoint parsed = Sentinel();
    const bool ok = Parse(parsed, text);
    GeoPoint rest = parsed;
    rest.lat = Sentinel().lat;
    rest.lon = Sentinel().lon;
    NORVANE_FUZZ_CHECK(SameBits(rest, Sentinel()));
    if (!ok) NORVANE_FUZZ_CHECK(SameBits(parsed, Sentinel()));

    // Parse against the literal reader, every step normalising its own copy.
    if (size <= LiteralLimit) {
        GeoPoint literal = Sentinel();
        NORVANE_FUZZ_CHECK(LiteralParse(literal, text) == ok);
        NORVANE_FUZZ_CHECK(SameReading(literal, parsed));
    }
    // The pages' reading: the normal form kept, then read as Parse reads it.
    GeoPoint viaCalc = Sentinel();
    std::string calcText = text;
    const bool calcOk = NormalizeAndParse(viaCalc, calcText);
    NORVANE_FUZZ_CHECK(calcText == normal);
    GeoPoint viaNormal = Sentinel();
    NORVANE_FUZZ_CHECK(Parse(viaNormal, normal) == calcOk);
    NORVANE_FUZZ_CHECK(SameReading(viaNormal, viaCalc));
    // UTM first, then the two halves that the split cuts from Parse's own normal form.
    GeoPoint viaUtm = Sentinel();
    if (ParseUtm(viaUtm, text)) {
        NORVANE_FUZZ_CHECK(ok && SameReading(viaUtm, parsed));
    } else {
        NORVANE_FUZZ_CHECK(SameBits(viaUtm, Sentinel()));
        std::string copy = normal;
        std::string lat;
        std::string lon;
        SplitLatLon(copy, lat, lon);
        // Without a cut the split gives the whole text twice (the latitude half of a cut is
        // shorter than the text), and Parse refuses it.
        const bool hasCut = !(lat == copy && lon == copy);
        GeoPoint viaHalves = Sentinel();
        if (hasCut) {
            NORVANE_FUZZ_CHECK(ParseLatLon(viaHalves, lat, lon) == ok);
            NORVANE_FUZZ_CHECK(SameReading(viaHalves, parsed));
        } else {
            NORVANE_FUZZ_CHECK(!ok);
        }
    }

    // Every formatter on whatever was read.
    if (ok) {
        const std::string texts[] = {FormatLatDeg(parsed),       FormatLonDeg(parsed),
                                     FormatDeg(parsed),          FormatLatDegMin(parsed),
                                     FormatLonDegMin(parsed),    FormatDegMin(parsed),
                                     FormatLatDegMinSec(parsed), FormatLonDegMinSec(parsed),
                                     FormatDegMinSec(parsed),    FormatUtm(parsed)};
        for (const std::string& t : texts) NORVANE_FUZZ_CHECK(!t.empty());
    }
    return 0;
}
