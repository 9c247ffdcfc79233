// The angle reader (the Projection page's bearing) on typed bytes: its contract on success
// and on failure, and that it reads a text's normal form as it reads the text.

#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstring>

using namespace norvane;

namespace {

bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = fuzz::Text(data, size);
    std::string normal = text;
    NormalizeCoordText(normal);

    const double untouched = 77.0;
    double degrees = untouched;
    const bool ok = ParseAngle(text, degrees);
    if (ok) {
        // Degrees up to 360, then less than 60 minutes and less than 60 seconds.
        NORVANE_FUZZ_CHECK(std::fabs(degrees) < 362.0);
        if (normal[0] == '-') NORVANE_FUZZ_CHECK(std::signbit(degrees));
    } else {
        const bool number = !normal.empty() && ((normal[0] >= '0' && normal[0] <= '9') || normal[0] == '-');
        NORVANE_FUZZ_CHECK(degrees == (number ? untouched : 0.0));
    }

    // The normal form is not always a fixed point ("LLONAT6" gives "LAT6", which gives "6"); where it
    // is, the reader reads it as it reads the typed text.
    std::string twice = normal;
    NormalizeCoordText(twice);
    if (twice == normal) {
        double again = untouched;
        NORVANE_FUZZ_CHECK(ParseAngle(normal, again) == ok);
        NORVANE_FUZZ_CHECK(SameDouble(again, degrees));
    }
    return 0;
}
