// What one request of each command costs inside the process: the page calculation alone,
// without reading or writing. Run: build/<dir>/bench/cli/norvane_cli_bench

#include "calc/checksum_calc.h"
#include "calc/coord_convert_calc.h"
#include "calc/datum_calc.h"
#include "calc/distance_calc.h"
#include "calc/projection_calc.h"
#include "calc/waypoint_calc.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

std::vector<std::string> RandomPoints(std::size_t count)
{
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> lat(-80.0, 84.0);
    std::uniform_real_distribution<double> lon(-180.0, 180.0);
    std::vector<std::string> points;
    for (std::size_t i = 0; i < count; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.6f, %.6f", lat(random), lon(random));
        points.emplace_back(text);
    }
    return points;
}

const std::vector<std::string>& Points()
{
    static const std::vector<std::string> points = RandomPoints(4096);
    return points;
}

void BM_CalculateCoordConversion(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateCoordConversion(Points()[i++ % Points().size()]));
    }
}
BENCHMARK(BM_CalculateCoordConversion);

void BM_CalculateDistance(benchmark::State& state)
{
    const int method = static_cast<int>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& p1 = Points()[i % Points().size()];
        const std::string& p2 = Points()[(i + 1) % Points().size()];
        benchmark::DoNotOptimize(CalculateDistance(p1, p2, 3, method));
        ++i;
    }
}
BENCHMARK(BM_CalculateDistance)->Arg(0)->Arg(1)->Arg(2);

void BM_CalculateProjection(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            CalculateProjection(Points()[i++ % Points().size()], "12.5", "N 45 30", 3, 0, 0));
    }
}
BENCHMARK(BM_CalculateProjection);

void BM_CalculateDatumConversion(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateDatumConversion(Points()[i++ % Points().size()], 1, 0));
    }
}
BENCHMARK(BM_CalculateDatumConversion);

void BM_CalculateWaypoint(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateWaypoint("GCZZZZZ"));
    }
}
BENCHMARK(BM_CalculateWaypoint);

void BM_CalculateChecksums(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateChecksums("N 47 36.5 W 122 20.5"));
    }
}
BENCHMARK(BM_CalculateChecksums);

}  // namespace
}  // namespace norvane

BENCHMARK_MAIN();
