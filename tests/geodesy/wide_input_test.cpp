#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "geodesy/datum_catalogue.h"
#include "geodesy/datum_transform.h"
#include "geodesy/distance.h"
#include "geodesy/projection.h"

namespace norvane {
namespace {

// The parser passes latitudes and longitudes up to a few hundred degrees (and any value through
// UTM); the pages print whatever comes back. For every finite input each operation returns,
// with finite numbers in their ranges: no NaN reaches a formatter. Run under the sanitizers.
TEST(WideInputs, FiniteInFiniteOut)
{
    std::mt19937_64 random(424242);
    std::uniform_real_distribution<double> angle(-1000, 1000), metres(-1e8, 1e8), unit(0, 1);
    std::uniform_int_distribution<std::size_t> row(0, DatumCount - 1);
    auto pick = [&](double wide) {
        // Mostly ordinary values, sometimes exact poles, meridians and huge numbers.
        const double u = unit(random);
        if (u < 0.05) return 90.0;
        if (u < 0.10) return -90.0;
        if (u < 0.15) return 180.0;
        if (u < 0.17) return 1e15;
        if (u < 0.19) return -3e12;
        return wide;
    };
    for (int i = 0; i < 20000; ++i) {
        GeoPoint p, q;
        p.lat = pick(angle(random) * (unit(random) < 0.5 ? 0.09 : 1));
        p.lon = pick(angle(random));
        q.lat = pick(angle(random) * (unit(random) < 0.5 ? 0.09 : 1));
        q.lon = pick(angle(random));
        p.datum = ParamsOf(Datums[row(random)]);
        const double bearing = pick(angle(random) * 10);
        const double distance = metres(random) * (unit(random) < 0.5 ? 1e-4 : 1);

        for (const GeodesicMethod method : {Vincenty, GreatCircle, RhumbLine}) {
            double forward = NAN, reverse = NAN;
            const double d = Distance(method, p, q, forward, reverse);
            ASSERT_TRUE(std::isfinite(d) && std::isfinite(forward) && std::isfinite(reverse))
                << method << ": " << p.lat << ' ' << p.lon << " -> " << q.lat << ' ' << q.lon << " = " << d
                << ' ' << forward << ' ' << reverse;
            ASSERT_TRUE(forward >= 0 && forward <= 360 && reverse >= 0 && reverse <= 360) << method;

            const GeoPoint end = Project(method, p, distance, bearing);
            ASSERT_TRUE(end.lat >= -90 && end.lat <= 90 && end.lon >= -180 && end.lon < 180)
                << method << ": " << p.lat << ' ' << p.lon << ' ' << distance << ' ' << bearing << " -> "
                << end.lat << ' ' << end.lon;
        }
        const GeoPoint moved = ConvertDatum(p, ParamsOf(Datums[row(random)]), ParamsOf(Datums[row(random)]));
        ASSERT_TRUE(moved.lat >= -90 && moved.lat <= 90 && moved.lon >= -180 && moved.lon < 180)
            << p.lat << ' ' << p.lon << " -> " << moved.lat << ' ' << moved.lon;
    }
}

// Non-finite inputs give non-finite answers, never a finite point or distance a page would show
// as if it were one; every operation returns.
TEST(WideInputs, NonFiniteInputsGiveNonFiniteAnswers)
{
    const auto finitePoint = [](const GeoPoint& p) { return std::isfinite(p.lat) && std::isfinite(p.lon); };
    for (const double bad : {NAN, INFINITY, -INFINITY}) {
        SCOPED_TRACE(bad);
        GeoPoint p, q;
        p.lat = bad;
        q.lon = bad;
        for (const GeodesicMethod method : {Vincenty, GreatCircle, RhumbLine}) {
            SCOPED_TRACE(method);
            double forward = 0, reverse = 0;
            EXPECT_FALSE(std::isfinite(Distance(method, p, q, forward, reverse)));
            EXPECT_FALSE(std::isfinite(Distance(method, q, p, forward, reverse)));
            EXPECT_FALSE(finitePoint(Project(method, p, 1000, 45)));
            EXPECT_FALSE(finitePoint(Project(method, GeoPoint(), bad, 45)));
            EXPECT_FALSE(finitePoint(Project(method, GeoPoint(), 1000, bad)));
        }
        EXPECT_FALSE(finitePoint(ConvertDatum(p, DatumParams(), ParamsOf(Datums[1]))));
        EXPECT_FALSE(finitePoint(ConvertDatum(q, DatumParams(), ParamsOf(Datums[1]))));
    }
}

}  // namespace
}  // namespace norvane
