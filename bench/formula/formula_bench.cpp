// Formula templates: reading and substituting must stay linear in the template's length
// whatever its shape (the fitted complexity is printed as "BigO"), and a full range of 1,000
// candidates of a listing-sized template must be far inside what the window may spend on Go.
//   build/<dir>/bench/formula/norvane_formula_bench
#include "formula/formula.h"
#include "formula/formula_template.h"

#include <benchmark/benchmark.h>

#include <string>

namespace norvane {
namespace {

std::string Repeated(const std::string& piece, std::size_t length)
{
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) text += piece;
    return text;
}

// Shapes: 0 a listing repeated, 1 brackets nested as deep as the text is long, 2 one long
// operator chain, 3 joined variables and functions, 4 many fraction groups.
std::string Shape(int shape, std::size_t length)
{
    switch (shape) {
        case 0: return Repeated("N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00 ", length);
        case 1: return std::string(length / 2, '(') + "X" + std::string(length / 2, ')');
        case 2: return "(" + Repeated("X*Y+Z-", length) + "1)";
        case 3: return "(" + Repeated("cs(XY)ics[Z]+", length) + "1)";
        default: return Repeated("1X.(Y) ", length);
    }
}

void CompileAndSubstitute(benchmark::State& state, int shape)
{
    const std::string text = Shape(shape, static_cast<std::size_t>(state.range(0)));
    FormulaValues values{};
    values['X' - 'A'] = 380;
    values['Y' - 'A'] = 2;
    values['Z' - 'A'] = 3;
    for (auto _ : state) {
        FormulaTemplate compiled;
        Message error;
        const bool ok = CompileFormula(text, compiled, error);
        benchmark::DoNotOptimize(ok);
        FormulaSubstitution s = SubstituteFormula(compiled, values);
        benchmark::DoNotOptimize(s.text.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK_CAPTURE(CompileAndSubstitute, listings, 0)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(CompileAndSubstitute, nested, 1)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(CompileAndSubstitute, chain, 2)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(CompileAndSubstitute, joined, 3)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(CompileAndSubstitute, fractions, 4)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN);

// The worst request the window accepts for a listing: 1,000 candidates, each read and checked.
void ThousandCandidates(benchmark::State& state)
{
    for (auto _ : state) {
        FormulaResult r = EvaluateFormula("N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", "X=300-399 Y=0-9 Z=3");
        benchmark::DoNotOptimize(r.candidates.data());
    }
}
BENCHMARK(ThousandCandidates)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace norvane
