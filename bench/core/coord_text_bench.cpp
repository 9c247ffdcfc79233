// Normalising and parsing pasted texts of 10 MB: both must stay linear in the text's length
// (a restart-from-the-beginning replacement would take hours on these). And the cost of reading
// one typed coordinate of each common style, as Parse and as the pages read it.
//   build/<dir>/bench/core/norvane_core_bench
#include "core/coord_parser.h"
#include "core/coord_text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
    static const char* const names[] = {"blanks",   "LATLAT",    "coordinate",
                                        "LALA..TT", "NORTHORTH", "coordinate+blanks"};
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

// Typed coordinates in the styles users paste, 64 of each with varying digits.
const std::vector<std::string>& TypedTexts(int style)
{
    static const std::vector<std::vector<std::string>> texts = [] {
        std::vector<std::vector<std::string>> all(6);
        for (int i = 0; i < 64; ++i) {
            const std::string d = std::to_string(10 + i % 70);
            const std::string m = std::to_string(10 + i % 49);
            all[0].push_back("4" + m.substr(1) + ".620" + d + ", -122.3493" + m);
            all[1].push_back("N " + d + " " + m + ".500 W 122 " + m + ".500");
            all[2].push_back("N " + d + "\xC2\xB0 " + m + ".5' W 122\xC2\xB0 " + m + ".5'");
            all[3].push_back("N " + d + " " + m + " 30.00 W 122 20 " + m + ".00");
            all[4].push_back("10T E 5496" + d + " N 52740" + m);
            all[5].push_back("Lat: " + d + ".6205, Lon: -122.34" + m);
        }
        return all;
    }();
    return texts[static_cast<size_t>(style)];
}

const char* StyleName(int style)
{
    static const char* const names[] = {"decimal pair", "N DM W DM", "degree signs",
                                        "N DMS W DMS",  "UTM",       "Lat:, Lon:"};
    return names[style];
}

void BM_ParseTyped(benchmark::State& state)
{
    const std::vector<std::string>& texts = TypedTexts(static_cast<int>(state.range(0)));
    state.SetLabel(StyleName(static_cast<int>(state.range(0))));
    size_t i = 0;
    for (auto _ : state) {
        GeoPoint point;
        benchmark::DoNotOptimize(Parse(point, texts[i++ % texts.size()]));
        benchmark::DoNotOptimize(point.lat);
    }
}
BENCHMARK(BM_ParseTyped)->DenseRange(0, 5);

// As the pages read a typed text: its normal form, kept, then read.
void BM_NormalizeThenParseTyped(benchmark::State& state)
{
    const std::vector<std::string>& texts = TypedTexts(static_cast<int>(state.range(0)));
    state.SetLabel(StyleName(static_cast<int>(state.range(0))));
    size_t i = 0;
    for (auto _ : state) {
        std::string text = texts[i++ % texts.size()];
        NormalizeCoordText(text);
        GeoPoint point;
        benchmark::DoNotOptimize(Parse(point, text));
        benchmark::DoNotOptimize(point.lat);
    }
}
BENCHMARK(BM_NormalizeThenParseTyped)->DenseRange(0, 5);

}  // namespace
}  // namespace norvane
