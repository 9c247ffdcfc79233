// What the grid notations cost: the check before every ordinary reading of a point (it must
// stay in the noise of the reading itself), each notation written and read, and the Coord
// Conversion calculation with and without its grid rows.
// Run: build/<release dir>/bench/grids/norvane_grids_bench

#include "calc/coord_convert_calc.h"
#include "calc/read_point.h"
#include "core/coord_parser.h"
#include "core/coord_text.h"
#include "grids/geohash.h"
#include "grids/grid_text.h"
#include "grids/maidenhead.h"
#include "grids/mgrs.h"
#include "grids/plus_code.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

struct Sample {
    double lat, lon;
    std::string decimal;  // "47.123456, 8.123456"
    std::string dm;       // "N 47 07.407 E 008 07.407"
    std::string mgrs;
    std::string plusCode;
};

const std::vector<Sample>& Samples()
{
    static const std::vector<Sample> samples = [] {
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> lat(-80.0, 84.0);
        std::uniform_real_distribution<double> lon(-180.0, 180.0);
        std::vector<Sample> out;
        for (int i = 0; i < 4096; ++i) {
            Sample s;
            s.lat = lat(random);
            s.lon = lon(random);
            char text[96];
            std::snprintf(text, sizeof text, "%.6f, %.6f", s.lat, s.lon);
            s.decimal = text;
            const double alat = s.lat < 0 ? -s.lat : s.lat;
            const double alon = s.lon < 0 ? -s.lon : s.lon;
            std::snprintf(text, sizeof text, "%c %d %06.3f %c %03d %06.3f", s.lat < 0 ? 'S' : 'N',
                          static_cast<int>(alat), (alat - static_cast<int>(alat)) * 60, s.lon < 0 ? 'W' : 'E',
                          static_cast<int>(alon), (alon - static_cast<int>(alon)) * 60);
            s.dm = text;
            s.mgrs = FormatMgrs(s.lat, s.lon);
            s.plusCode = FormatPlusCode(s.lat, s.lon, 11);
            out.push_back(s);
        }
        return out;
    }();
    return samples;
}

// The ordinary reading as the pages did it before the hook, and through the hook.
void BM_ParseOrdinary(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = Samples()[i++ % Samples().size()];
        std::string text = state.range(0) == 0 ? s.decimal : s.dm;
        NormalizeCoordText(text);
        GeoPoint point;
        benchmark::DoNotOptimize(Parse(point, text));
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(BM_ParseOrdinary)->Arg(0)->Arg(1);

void BM_ReadPointOrdinary(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = Samples()[i++ % Samples().size()];
        std::string text = state.range(0) == 0 ? s.decimal : s.dm;
        GeoPoint point;
        benchmark::DoNotOptimize(ReadPoint(point, text));
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(BM_ReadPointOrdinary)->Arg(0)->Arg(1);

// The check alone, on texts that are neither shape: what the hook adds to every ordinary reading.
void BM_GridCheckOrdinary(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = Samples()[i++ % Samples().size()];
        double lat = 0;
        double lon = 0;
        std::string written;
        benchmark::DoNotOptimize(
            ReadGridReference(state.range(0) == 0 ? s.decimal : s.dm, lat, lon, written));
    }
}
BENCHMARK(BM_GridCheckOrdinary)->Arg(0)->Arg(1);

void BM_ReadPointMgrs(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = Samples()[i++ % Samples().size()].mgrs;
        GeoPoint point;
        benchmark::DoNotOptimize(ReadPoint(point, text));
    }
}
BENCHMARK(BM_ReadPointMgrs);

void BM_ReadPointPlusCode(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = Samples()[i++ % Samples().size()].plusCode;
        GeoPoint point;
        benchmark::DoNotOptimize(ReadPoint(point, text));
    }
}
BENCHMARK(BM_ReadPointPlusCode);

template <std::string (*Format)(double, double)>
void BM_Format(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = Samples()[i++ % Samples().size()];
        benchmark::DoNotOptimize(Format(s.lat, s.lon));
    }
}
std::string Mgrs(double lat, double lon)
{
    return FormatMgrs(lat, lon);
}
std::string UtmUps(double lat, double lon)
{
    return FormatUtmUps(lat, lon);
}
std::string PlusCode(double lat, double lon)
{
    return FormatPlusCode(lat, lon, 11);
}
std::string Maidenhead(double lat, double lon)
{
    return FormatMaidenhead(lat, lon, 4);
}
std::string Geohash(double lat, double lon)
{
    return FormatGeohash(lat, lon, 10);
}
BENCHMARK_TEMPLATE(BM_Format, Mgrs);
BENCHMARK_TEMPLATE(BM_Format, UtmUps);
BENCHMARK_TEMPLATE(BM_Format, PlusCode);
BENCHMARK_TEMPLATE(BM_Format, Maidenhead);
BENCHMARK_TEMPLATE(BM_Format, Geohash);

void BM_GridTextsOf(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = Samples()[i++ % Samples().size()];
        benchmark::DoNotOptimize(GridTextsOf(s.lat, s.lon));
    }
}
BENCHMARK(BM_GridTextsOf);

void BM_CalculateCoordConversion(benchmark::State& state)
{
    const CoordGridRows rows = state.range(0) == 0 ? CoordGridRows::Left : CoordGridRows::Filled;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateCoordConversion(Samples()[i++ % Samples().size()].decimal, rows));
    }
}
BENCHMARK(BM_CalculateCoordConversion)->Arg(0)->Arg(1);

}  // namespace
}  // namespace norvane

BENCHMARK_MAIN();
