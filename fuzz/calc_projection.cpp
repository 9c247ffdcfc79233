// The Projection page's calculation on a request line
// "START<TAB>DIST<TAB>BEARING<TAB>units<TAB>format<TAB>method" (indexes as any int): its
// outcome and messages follow the pages' reading and the angle reader, its result reads back as a
// point in range, and the distance is read as strtod reads it.

#include "calc/messages.h"
#include "calc/projection_calc.h"
#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/page_reading.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace norvane;

namespace {

bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// ReadLeadingNumber reads decimal numbers only; strtod also reads hexadecimal, "inf" and "nan".
void CheckReadLeadingNumber(const std::string& text)
{
    if (text.find_first_of("xXiInN") != std::string::npos) return;
    const double value = ReadLeadingNumber(text);
    const double expected = std::strtod(text.c_str(), nullptr);
    NORVANE_FUZZ_CHECK(SameDouble(value, expected) || (std::isnan(value) && std::isnan(expected)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string f[6];
    fuzz::SplitFields(fuzz::Text(data, size), f, 6);
    CheckReadLeadingNumber(f[1]);
    const ProjectionResult r = CalculateProjection(f[0], f[1], f[2], fuzz::ReadIndex(f[3]),
                                                   fuzz::ReadIndex(f[4]), fuzz::ReadIndex(f[5]));
    if (f[0].empty() || f[1].empty() || f[2].empty()) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Skipped && r.startPointText == f[0] && r.result.empty());
        return 0;
    }
    GeoPoint start;
    std::string normal;
    if (!fuzz::ReadLikePages(start, f[0], normal)) {
        const std::string refusal = fuzz::GridRefusalLikePages(normal);
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Failed &&
                           EnglishText(r.message) ==
                               (refusal.empty() ? std::string(ErrorParsingCoordinates) : refusal));
        NORVANE_FUZZ_CHECK(r.startPointText == f[0] && r.result.empty());
        return 0;
    }
    NORVANE_FUZZ_CHECK(r.startPointText == normal);
    // A distance strtod reads nothing of is refused (strtod's hexadecimal, "inf" and "nan" aside).
    if (f[1].find_first_of("xXiInN") == std::string::npos) {
        char* end = nullptr;
        std::strtod(f[1].c_str(), &end);
        if (end == f[1].c_str()) {
            NORVANE_FUZZ_CHECK(r.status == CalcStatus::Failed &&
                               EnglishText(r.message) == ErrorParsingDistance && r.result.empty());
            return 0;
        }
    }
    if (EnglishText(r.message) == ErrorParsingDistance) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Failed && r.result.empty());
        return 0;
    }
    double bearing = 0;
    if (!ParseAngle(f[2], bearing)) {
        NORVANE_FUZZ_CHECK(r.status == CalcStatus::Failed && EnglishText(r.message) == ErrorParsingAngle &&
                           r.result.empty());
        return 0;
    }
    NORVANE_FUZZ_CHECK(r.status == CalcStatus::Succeeded && r.message.empty());
    // The point reached is clamped and normalised, so its text reads back unless it holds a
    // NaN or infinity (a start point read from an overflowing UTM reference).
    if (r.result.find("nan") == std::string::npos && r.result.find("inf") == std::string::npos) {
        GeoPoint end;
        NORVANE_FUZZ_CHECK(Parse(end, r.result));
        NORVANE_FUZZ_CHECK(end.lat >= -90 && end.lat <= 90 && end.lon >= -180 && end.lon <= 180);
    }
    return 0;
}
