// Per-call cost of the geodesic operations, with GeographicLib's Geodesic::Inverse/Direct on
// the same random pairs in the same run. After the table the ratios are printed; the goal is
// Vincenty's inverse at no more than half of Karney's on pairs where Vincenty converges.
//
//   cmake -S . -B build/release-bench -DCMAKE_BUILD_TYPE=Release -DNORVANE_TESTS=OFF
//   cmake --build build/release-bench --target norvane_geodesy_bench
//   build/release-bench/bench/geodesy/norvane_geodesy_bench --benchmark_repetitions=5

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <GeographicLib/Geodesic.hpp>

#include "geodesy/datum_catalogue.h"
#include "geodesy/datum_transform.h"
#include "geodesy/distance.h"
#include "geodesy/geodesic_solvers.h"
#include "geodesy/projection.h"

namespace norvane {
namespace {

struct Pair {
    GeoPoint from, to;
    double metres, bearing;  // what Vincenty measured, for the direct problem
};

// 4096 seeded random pairs on which Vincenty's iteration settles by itself (everything but
// the nearly antipodal), and 256 where it does not and Karney's solver answers instead.
struct Pairs {
    std::vector<Pair> converging, antipodal;
    Pairs()
    {
        std::mt19937_64 random(2026);
        std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180), nudge(-0.3, 0.3);
        while (converging.size() < 4096) {
            Pair p;
            p.from.lat = lat(random);
            p.from.lon = lon(random);
            p.to.lat = lat(random);
            p.to.lon = lon(random);
            if (!detail::VincentyInverse(p.from, p.to).settled) continue;
            double reverse = 0;
            p.metres = DistanceVincenty(p.from, p.to, p.bearing, reverse);
            converging.push_back(p);
        }
        while (antipodal.size() < 256) {
            Pair p;
            p.from.lat = nudge(random) * 10;
            p.from.lon = lon(random);
            p.to.lat = -p.from.lat + nudge(random);
            p.to.lon = p.from.lon + 180 + nudge(random);
            if (detail::VincentyInverse(p.from, p.to).settled) continue;
            double reverse = 0;
            p.metres = DistanceVincenty(p.from, p.to, p.bearing, reverse);
            antipodal.push_back(p);
        }
    }
};

const Pairs& TestPairs()
{
    static const Pairs pairs;
    return pairs;
}

const GeographicLib::Geodesic& Karney()
{
    static const GeographicLib::Geodesic geodesic(6378137.0, 1 / 298.257223563);
    return geodesic;
}

template <typename Call>
void Run(benchmark::State& state, const std::vector<Pair>& pairs, Call call)
{
    std::size_t i = 0;
    for (auto _ : state) {
        call(pairs[i]);
        if (++i == pairs.size()) i = 0;
    }
}

void VincentyInverse(benchmark::State& state)
{
    Run(state, TestPairs().converging, [](const Pair& p) {
        double forward, reverse;
        benchmark::DoNotOptimize(DistanceVincenty(p.from, p.to, forward, reverse));
        benchmark::DoNotOptimize(forward);
        benchmark::DoNotOptimize(reverse);
    });
}

void KarneyInverse(benchmark::State& state)
{
    Run(state, TestPairs().converging, [](const Pair& p) {
        double s12, azi1, azi2;
        benchmark::DoNotOptimize(
            Karney().Inverse(p.from.lat, p.from.lon, p.to.lat, p.to.lon, s12, azi1, azi2));
        benchmark::DoNotOptimize(s12);
        benchmark::DoNotOptimize(azi1);
        benchmark::DoNotOptimize(azi2);
    });
}

void VincentyInverseNearAntipodal(benchmark::State& state)
{
    Run(state, TestPairs().antipodal, [](const Pair& p) {
        double forward, reverse;
        benchmark::DoNotOptimize(DistanceVincenty(p.from, p.to, forward, reverse));
        benchmark::DoNotOptimize(forward);
    });
}

void KarneyInverseNearAntipodal(benchmark::State& state)
{
    Run(state, TestPairs().antipodal, [](const Pair& p) {
        double s12, azi1, azi2;
        benchmark::DoNotOptimize(
            Karney().Inverse(p.from.lat, p.from.lon, p.to.lat, p.to.lon, s12, azi1, azi2));
        benchmark::DoNotOptimize(s12);
    });
}

void VincentyDirect(benchmark::State& state)
{
    Run(state, TestPairs().converging,
        [](const Pair& p) { benchmark::DoNotOptimize(ProjectVincenty(p.from, p.metres, p.bearing)); });
}

void KarneyDirect(benchmark::State& state)
{
    Run(state, TestPairs().converging, [](const Pair& p) {
        double lat2, lon2;
        Karney().Direct(p.from.lat, p.from.lon, p.bearing, p.metres, lat2, lon2);
        benchmark::DoNotOptimize(lat2);
        benchmark::DoNotOptimize(lon2);
    });
}

void GreatCircleDistance(benchmark::State& state)
{
    Run(state, TestPairs().converging, [](const Pair& p) {
        double forward, reverse;
        benchmark::DoNotOptimize(DistanceGreatCircle(p.from, p.to, forward, reverse));
        benchmark::DoNotOptimize(forward);
    });
}

void GreatCircleProject(benchmark::State& state)
{
    Run(state, TestPairs().converging,
        [](const Pair& p) { benchmark::DoNotOptimize(ProjectGreatCircle(p.from, p.metres, p.bearing)); });
}

void RhumbLineDistance(benchmark::State& state)
{
    Run(state, TestPairs().converging, [](const Pair& p) {
        double forward, reverse;
        benchmark::DoNotOptimize(DistanceRhumbLine(p.from, p.to, forward, reverse));
        benchmark::DoNotOptimize(forward);
    });
}

void RhumbLineProject(benchmark::State& state)
{
    Run(state, TestPairs().converging,
        [](const Pair& p) { benchmark::DoNotOptimize(ProjectRhumbLine(p.from, p.metres, p.bearing)); });
}

void MolodenskyConvertDatum(benchmark::State& state)
{
    const DatumParams nad27 = ParamsOf(Datums[1]);
    const DatumParams wgs84 = ParamsOf(Datums[0]);
    Run(state, TestPairs().converging,
        [&](const Pair& p) { benchmark::DoNotOptimize(ConvertDatum(p.from, nad27, wgs84)); });
}

BENCHMARK(VincentyInverse);
BENCHMARK(KarneyInverse);
BENCHMARK(VincentyInverseNearAntipodal);
BENCHMARK(KarneyInverseNearAntipodal);
BENCHMARK(VincentyDirect);
BENCHMARK(KarneyDirect);
BENCHMARK(GreatCircleDistance);
BENCHMARK(GreatCircleProject);
BENCHMARK(RhumbLineDistance);
BENCHMARK(RhumbLineProject);
BENCHMARK(MolodenskyConvertDatum);

// The console table, then each of our operations as a fraction of Karney's in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                nanoseconds_[name] = run.GetAdjustedCPUTime();
                medians_.insert(name);
            } else if (run.run_type == Run::RT_Iteration && medians_.count(name) == 0) {
                nanoseconds_[name] = run.GetAdjustedCPUTime();
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const char* ratios[][2] = {
            {"VincentyInverse", "KarneyInverse"},
            {"VincentyInverseNearAntipodal", "KarneyInverseNearAntipodal"},
            {"VincentyDirect", "KarneyDirect"},
            {"GreatCircleDistance", "KarneyInverse"},
            {"RhumbLineDistance", "KarneyInverse"},
            {"GreatCircleProject", "KarneyDirect"},
            {"RhumbLineProject", "KarneyDirect"},
            {"MolodenskyConvertDatum", "KarneyInverse"},
        };
        std::printf("\nratio to GeographicLib in this run (cpu time per call):\n");
        for (const auto& r : ratios) {
            const auto ours = nanoseconds_.find(r[0]);
            const auto theirs = nanoseconds_.find(r[1]);
            if (ours == nanoseconds_.end() || theirs == nanoseconds_.end()) continue;
            std::printf("  %-30s / %-28s %.3f\n", r[0], r[1], ours->second / theirs->second);
        }
        const auto v = nanoseconds_.find("VincentyInverse");
        const auto k = nanoseconds_.find("KarneyInverse");
        if (v != nanoseconds_.end() && k != nanoseconds_.end()) {
            std::printf("goal Vincenty inverse <= 0.5 x Karney inverse on converging pairs: %s\n",
                        v->second <= 0.5 * k->second ? "met" : "NOT met");
            std::fflush(stdout);
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
    std::set<std::string> medians_;
};

}  // namespace
}  // namespace norvane

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    norvane::TestPairs();  // built before timing starts
    norvane::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
