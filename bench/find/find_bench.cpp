// The listing finder on texts of up to 1 MB: a pasted listing must be scanned far inside the
// 100 ms the window may spend, and every shape of text, hostile ones included, must stay linear
// in its length (the fitted complexity is printed as "BigO").
//   build/<dir>/bench/find/norvane_find_bench
#include "find/listing_finder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace norvane {
namespace {

std::string Repeated(const std::string& piece, std::size_t length)
{
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) text += piece;
    text.resize(length);
    return text;
}

// Random prose-like text of the characters the forms are made of.
std::string RandomText(std::size_t length)
{
    static const char* const pieces[] = {"N", "E", "S", "W",  " ",  " ",     "\n",   ".",
                                         ",", "°", "'", "12", "47", "8",     "33.5", "GC",
                                         "A", "(", ")", "<",  ">",  "&deg;", "-",    "+"};
    std::mt19937 random(7);
    std::string text;
    while (text.size() < length) text += pieces[random() % (sizeof pieces / sizeof pieces[0])];
    text.resize(length);
    return text;
}

// Shapes: 0 a listing repeated, 1 random, 2 numbers without end, 3 hemisphere letters and numbers
// that never close, 4 one blank run, 5 '<' that never closes, 6 brackets that never close,
// 7 decimal pairs back to back.
std::string Shape(int shape, std::size_t length)
{
    switch (shape) {
        case 0:
            return Repeated(
                "Header: N 52° 25.111 E 009° 39.111, Parken 52.41852, 9.65185 (3 km, 5 Minuten).\n"
                "Final: N 52° 2A.BC0 E 009° 3[A+B].(B*2)5 oder 32U 551234 5807003, GC1A2B3.\n"
                "Am 12.03.2024 um 14:30, Tel. 0511 1234567, Peilung 245°.\n",
                length);
        case 1: return RandomText(length);
        case 2: return Repeated("1 22 33.5 ", length);
        case 3: return Repeated("N 1 2 ", length);
        case 4: return "N 47 22.5" + std::string(length, ' ') + "E 8 32.7";
        case 5: return Repeated("<a N 47 ", length);
        case 6: return "N 47 1" + Repeated("(A+", length) + ".B E 8 2C.D";
        default: return Repeated("52.12312 20.12312 ", length);
    }
}

void BM_FindAll(benchmark::State& state)
{
    const std::string text =
        Shape(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    std::size_t found = 0;
    for (auto _ : state) {
        const auto findings = FindAll(text);
        found = findings.size();
        benchmark::DoNotOptimize(findings.data());
    }
    state.counters["findings"] = static_cast<double>(found);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.SetComplexityN(state.range(1));
}
BENCHMARK(BM_FindAll)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {1 << 16, 1 << 18, 1 << 20}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace norvane
