// Normalising and parsing pasted texts of 10 MB: both must stay linear in the text's length
// (a restart-from-the-beginning replacement would take hours on these).
//   build/<dir>/bench/core/norvane_core_bench
#include "core/coord_parser.h"
#include "core/coord_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace norvane {
namespace {

constexpr size_t TextSize = 10 * 1000 * 1000;

std::string Repeated(const std::string& unit)
{
    std::string text;
    text.reserve(TextSize + unit.size());
    while (text.size() < TextSize) text += unit;
    return text;
}

std::string Shape(int shape)
{
    switch (shape) {
    case 0: return std::string(TextSize, ' ');
    case 1: return Repeated("LAT");
    case 2: return Repeated("N 47\xC2\xB0 12.500' E 008\xC2\xB0 23.500' ");
    case 3: {  // LA...LAT...T: each removal of LAT forms the next, so the text vanishes in a chain
        std::string text;
        text.reserve(TextSize);
        for (size_t i = 0; i < TextSize / 3; ++i) text += "LA";
        text += "LAT";
        text.append(TextSize / 3, 'T');
        return text;
    }
    case 4: return Repeated("NORTHORTH ");
    default: return "n 47\xC2\xB0 12.500' w 122\xC2\xB0 30.000'" + std::string(TextSize, ' ');
    }
}

const char* ShapeName(int shape)
{
    static const char* const names[] = {"blanks", "LATLAT", "coordinate", "LALA..TT", "NORTHORTH",
                                          "coordinate+blanks"};
    return names[shape];
}

void BM_NormalizeCoordText(benchmark::State& state)
{
    const std::string input = Shape(static_cast<int>(state.range(0)));
    state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string text = input;
        NormalizeCoordText(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_NormalizeCoordText)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& state)
{
    const std::string input = Shape(static_cast<int>(state.range(0)));
    state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        GeoPoint point;
        benchmark::DoNotOptimize(Parse(point, input));
        benchmark::DoNotOptimize(point.lat);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_Parse)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace norvane
