// The geodesy operations on arbitrary doubles: distance and azimuths by every method (and both
// inverse solvers apart), projection by every method, datum transformation between any two
// catalogue rows. For finite inputs every answer is finite and in its range; for any input,
// every operation returns.

#include "core/geo_point.h"
#include "fuzz/fuzz_support.h"
#include "geodesy/datum_catalogue.h"
#include "geodesy/datum_transform.h"
#include "geodesy/distance.h"
#include "geodesy/geodesic_method.h"
#include "geodesy/geodesic_solvers.h"
#include "geodesy/projection.h"

#include <cmath>
#include <cstring>

using namespace norvane;

namespace {

bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The results of projection and transformation carry the default datum and radius.
bool HasDefaultDatum(const GeoPoint& p)
{
    const GeoPoint fresh;
    return std::memcmp(&p.datum, &fresh.datum, sizeof p.datum) == 0 && SameDouble(p.radius, fresh.radius);
}

bool Within(double degrees)
{
    return std::fabs(degrees) <= 1e15;
}

bool InRange(const GeoPoint& p)
{
    return p.lat >= -90 && p.lat <= 90 && p.lon >= -180 && p.lon < 180;
}

void CheckSolution(const detail::InverseSolution& s)
{
    if (s.settled) {
        NORVANE_FUZZ_CHECK(std::isfinite(s.distance) && std::isfinite(s.forwardAzimuth) &&
                           std::isfinite(s.reverseAzimuth));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    // Any small int, negative and unknown values included: they select Vincenty.
    const int selector = static_cast<std::int8_t>(in.Byte());
    const GeodesicMethod method = static_cast<GeodesicMethod>(selector);
    const DatumParams source = ParamsOf(Datums[in.Byte() % DatumCount]);
    const DatumParams target = ParamsOf(Datums[in.Byte() % DatumCount]);
    GeoPoint from;
    from.datum = source;
    from.lat = in.Double();
    from.lon = in.Double();
    GeoPoint to;
    to.lat = in.Double();
    to.lon = in.Double();
    const double metres = in.Double();
    const double bearing = in.Double();
    // Finite distances are checked for coordinates up to 1e15 degrees, as far as the unit tests
    // go. Beyond, the rhumb line's squares can overflow to an infinite distance (a known
    // finding of this target, fuzz/README.md); such latitudes come only from UTM references
    // with northings of 150 digits and more.
    const bool finitePoints = Within(from.lat) && Within(from.lon) && Within(to.lat) && Within(to.lon);

    double forward = 0, reverse = 0;
    const double distance = Distance(method, from, to, forward, reverse);
    double forwardAgain = 0, reverseAgain = 0;
    double distanceAgain = 0;
    switch (selector) {
        case GreatCircle: distanceAgain = DistanceGreatCircle(from, to, forwardAgain, reverseAgain); break;
        case RhumbLine: distanceAgain = DistanceRhumbLine(from, to, forwardAgain, reverseAgain); break;
        default: distanceAgain = DistanceVincenty(from, to, forwardAgain, reverseAgain); break;
    }
    NORVANE_FUZZ_CHECK(SameDouble(distance, distanceAgain) && SameDouble(forward, forwardAgain) &&
                       SameDouble(reverse, reverseAgain));
    if (finitePoints) {
        NORVANE_FUZZ_CHECK(std::isfinite(distance) && distance >= 0);
        NORVANE_FUZZ_CHECK(forward >= 0 && forward <= 360 && reverse >= 0 && reverse <= 360);
        if (selector != GreatCircle && selector != RhumbLine)
            NORVANE_FUZZ_CHECK(forward < 360 && reverse < 360);
    }
    CheckSolution(detail::VincentyInverse(from, to));
    CheckSolution(detail::KarneyInverse(from, to));

    const GeoPoint end = Project(method, from, metres, bearing);
    NORVANE_FUZZ_CHECK(HasDefaultDatum(end));
    if (std::isfinite(from.lat) && std::isfinite(from.lon) && std::isfinite(metres) &&
        std::isfinite(bearing)) {
        NORVANE_FUZZ_CHECK(InRange(end));
    }

    const GeoPoint moved = ConvertDatum(from, source, target);
    NORVANE_FUZZ_CHECK(HasDefaultDatum(moved));
    if (std::isfinite(from.lat) && std::isfinite(from.lon)) NORVANE_FUZZ_CHECK(InRange(moved));
    return 0;
}
