// One Formula request at the size limits: the work and memory of the worst requests the page and
// `norvane-cli formula` accept (100,000 combinations; 10,000,000 bytes of substituted template),
// and a listing's Reverse Wherigo code with four unknown digits. peakRSS is the process's peak
// resident size in MiB, so run one benchmark per process to read it:
//   build/<dir>/bench/formula/norvane_formula_request_bench --benchmark_filter=AllSucceed
#include "calc/formula_calc.h"

#include <benchmark/benchmark.h>

#include <string>

#include <sys/resource.h>

namespace norvane {
namespace {

double PeakRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void Request(benchmark::State& state, const std::string& templateText, const std::string& values)
{
    std::size_t candidates = 0;
    std::size_t succeeded = 0;
    for (auto _ : state) {
        FormulaCalcResult r = CalculateFormula(templateText, values);
        candidates = r.candidates.size();
        succeeded = r.succeeded;
        benchmark::DoNotOptimize(r.candidates.data());
    }
    state.counters["candidates"] = static_cast<double>(candidates);
    state.counters["succeeded"] = static_cast<double>(succeeded);
    state.counters["peakRSS_MiB"] = PeakRssMiB();
}

// 100,000 candidates that all succeed: each keeps its texts and its point written in every angle
// notation, the most memory a request holds.
void AllSucceed(benchmark::State& state)
{
    Request(state, "N 4A 1B.CDE E 8 1", "A=0-9 B=0-9 C=0-9 D=0-9 E=0-9");
}
BENCHMARK(AllSucceed)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100,000 candidates of a 100-byte template: the most substituted text a request may make.
void LongestTemplate(benchmark::State& state)
{
    std::string templateText = "N 4A 1B.CDE E 8 1";
    templateText += std::string(100 - templateText.size(), ' ');
    Request(state, templateText, "A=0-9 B=0-9 C=0-9 D=0-9 E=0-9");
}
BENCHMARK(LongestTemplate)->Unit(benchmark::kMillisecond)->Iterations(1);

// 90,000 candidates that no reading accepts (latitudes 91 to 99), each then looked at by the
// listing finder's reading too; and the same in a 100-byte template.
void AllFail(benchmark::State& state)
{
    Request(state, "N 9A 1B.CDE E 8 1", "A=1-9 B=0-9 C=0-9 D=0-9 E=0-9");
}
BENCHMARK(AllFail)->Unit(benchmark::kMillisecond)->Iterations(1);

void AllFailLongestTemplate(benchmark::State& state)
{
    std::string templateText = "N 9A 1B.CDE E 8 1";
    while (templateText.size() < 100) templateText += " 12.5";
    templateText.resize(100);
    Request(state, templateText, "A=1-9 B=0-9 C=0-9 D=0-9 E=0-9");
}
BENCHMARK(AllFailLongestTemplate)->Unit(benchmark::kMillisecond)->Iterations(1);

// The listing's code: 10,000 combinations, 11 pass the check digits.
void WherigoCode(benchmark::State& state)
{
    Request(state, "C143E0 (B+C+D)70486 25(C-B)(E-D)52", "B=0-9 C=0-9 D=0-9 E=0-9");
}
BENCHMARK(WherigoCode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace norvane
