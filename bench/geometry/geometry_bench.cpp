// Per-call cost of each geometry tool, on seeded random inputs at geocaching scale (points
// within 10 km of each other) and, for some, anywhere on the earth; GeographicLib's inverse
// and direct solutions on the same points in the same run are the yardstick, and after the
// table each tool is printed as a multiple of one inverse solution.
//
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DNORVANE_TESTS=OFF -DNORVANE_BENCH=ON
//   cmake --build build/release --target norvane_geometry_bench
//   build/release/bench/geometry/norvane_geometry_bench --benchmark_repetitions=5

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <GeographicLib/Geodesic.hpp>

#include "geometry/centroid.h"
#include "geometry/circle_crossing.h"
#include "geometry/circle_fit.h"
#include "geometry/circumcentre.h"
#include "geometry/line_circle.h"
#include "geometry/line_crossing.h"
#include "geometry/midpoint.h"
#include "geometry/reverse_projection.h"

namespace norvane {
namespace {

const GeographicLib::Geodesic& Earth()
{
    return GeographicLib::Geodesic::WGS84();
}

GeoPoint Along(const GeoPoint& p, double azimuth, double metres)
{
    GeoPoint out;
    Earth().Direct(p.lat, p.lon, azimuth, metres, out.lat, out.lon);
    return out;
}

double Metres(const GeoPoint& p, const GeoPoint& q)
{
    double s = 0;
    Earth().Inverse(p.lat, p.lon, q.lat, q.lon, s);
    return s;
}

// One puzzle: four points, two azimuths, radii that make the circles meet, a distance.
struct Case {
    GeoPoint p[4];
    double azimuth[2];
    double radius[3];
    double distance;
};

std::vector<Case> MakeCases(double reach, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> lat(-80, 80), lon(-180, 180), az(0, 360), unit(0, 1);
    std::vector<Case> cases;
    while (cases.size() < 1024) {
        Case c;
        GeoPoint centre;
        centre.lat = lat(random);
        centre.lon = lon(random);
        for (GeoPoint& p : c.p) p = Along(centre, az(random), reach * unit(random));
        // A target the circles pass near (within 1% of their radii), so that they meet.
        const GeoPoint target = Along(centre, az(random), reach * unit(random));
        for (int i = 0; i < 3; ++i) c.radius[i] = Metres(c.p[i], target) * (1 + 0.01 * (unit(random) - 0.5));
        // Azimuths from the first two points towards the target, give or take 20 degrees.
        for (int i = 0; i < 2; ++i) {
            double s, azi1, azi2;
            Earth().Inverse(c.p[i].lat, c.p[i].lon, target.lat, target.lon, s, azi1, azi2);
            c.azimuth[i] = azi1 + 40 * (unit(random) - 0.5);
        }
        c.distance = reach * unit(random);
        if (c.radius[0] > 1e7 || c.radius[1] > 1e7 || c.radius[2] > 1e7) continue;
        cases.push_back(c);
    }
    return cases;
}

const std::vector<Case>& Local()
{
    static const std::vector<Case> cases = MakeCases(10e3, 2026);
    return cases;
}

const std::vector<Case>& Global()
{
    static const std::vector<Case> cases = MakeCases(5e6, 2027);
    return cases;
}

template <typename Call>
void Run(benchmark::State& state, const std::vector<Case>& cases, Call call)
{
    std::size_t i = 0;
    for (auto _ : state) {
        call(cases[i]);
        if (++i == cases.size()) i = 0;
    }
}

void KarneyInverse(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) {
        double s, a1, a2;
        benchmark::DoNotOptimize(Earth().Inverse(c.p[0].lat, c.p[0].lon, c.p[1].lat, c.p[1].lon, s, a1, a2));
        benchmark::DoNotOptimize(s);
    });
}

void KarneyDirect(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) {
        double lat, lon;
        Earth().Direct(c.p[0].lat, c.p[0].lon, c.azimuth[0], c.distance, lat, lon);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    });
}

void Midpoint(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) { benchmark::DoNotOptimize(MidpointOf(c.p[0], c.p[1])); });
}

void CentreOfThreePoints(benchmark::State& state)
{
    Run(state, Local(),
        [](const Case& c) { benchmark::DoNotOptimize(CentreOfThree(c.p[0], c.p[1], c.p[2])); });
}

void CentroidOfFour(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) { benchmark::DoNotOptimize(CentroidOf(c.p, 4)); });
}

void TwoBearingLines(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) {
        benchmark::DoNotOptimize(CrossingOfLines(c.p[0], c.azimuth[0], c.p[1], c.azimuth[1]));
    });
}

void TwoBearingLinesGlobal(benchmark::State& state)
{
    Run(state, Global(), [](const Case& c) {
        benchmark::DoNotOptimize(CrossingOfLines(c.p[0], c.azimuth[0], c.p[1], c.azimuth[1]));
    });
}

void LinesThroughTwoPoints(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) {
        benchmark::DoNotOptimize(CrossingOfLinesThrough(c.p[0], c.p[1], c.p[2], c.p[3]));
    });
}

void LineAndCircle(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) {
        benchmark::DoNotOptimize(CrossingsOfLineAndCircle(c.p[0], c.azimuth[0], c.p[2], c.radius[2]));
    });
}

void TwoCircles(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) {
        benchmark::DoNotOptimize(CrossingsOfCircles(c.p[0], c.radius[0], c.p[1], c.radius[1]));
    });
}

void ThreeCircles(benchmark::State& state)
{
    Run(state, Local(), [](const Case& c) {
        const GeoPoint centres[3] = {c.p[0], c.p[1], c.p[2]};
        const double radii[3] = {c.radius[0], c.radius[1], c.radius[2]};
        benchmark::DoNotOptimize(FitOfCircles(centres, radii));
    });
}

void ReverseProjectionLocal(benchmark::State& state)
{
    Run(state, Local(),
        [](const Case& c) { benchmark::DoNotOptimize(StartOfProjection(c.p[0], c.distance, c.azimuth[0])); });
}

void ReverseProjectionGlobal(benchmark::State& state)
{
    Run(state, Global(),
        [](const Case& c) { benchmark::DoNotOptimize(StartOfProjection(c.p[0], c.distance, c.azimuth[0])); });
}

BENCHMARK(KarneyInverse)->Unit(benchmark::kMicrosecond);
BENCHMARK(KarneyDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(Midpoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(CentreOfThreePoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(CentroidOfFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoBearingLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoBearingLinesGlobal)->Unit(benchmark::kMicrosecond);
BENCHMARK(LinesThroughTwoPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(LineAndCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoCircles)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeCircles)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReverseProjectionLocal)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReverseProjectionGlobal)->Unit(benchmark::kMicrosecond);

// The console table, then each tool as a multiple of one inverse solution in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name))) {
                microseconds_[name] = run.GetAdjustedCPUTime();
                if (median) medians_[name] = true;
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto inverse = microseconds_.find("KarneyInverse");
        if (inverse == microseconds_.end()) return;
        std::printf("\nmicroseconds per call, and as inverse solutions (%.3f us each):\n", inverse->second);
        for (const auto& [name, us] : microseconds_) {
            std::printf("  %-26s %9.3f us  %7.1f x\n", name.c_str(), us, us / inverse->second);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> microseconds_;
    std::map<std::string, bool> medians_;
};

}  // namespace
}  // namespace norvane

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    norvane::Local();  // built before timing starts
    norvane::Global();
    norvane::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
