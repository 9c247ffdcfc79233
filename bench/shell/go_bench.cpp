// One "Go" of the Coord Conversion page through its real widgets (offscreen), including the write
// of the settings store, beside the window-free calculation alone.

#include "calc/coord_convert_calc.h"
#include "pages/coord_convert_dlg.h"
#include "pages/formula_dlg.h"
#include "shell/main_sheet.h"
#include "shell/norvane_app.h"

#include "norvane_release.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void PageGo(benchmark::State& state, const char* text)
{
    norvane::CCoordConvertDlg page;
    norvane::CMainSheet sheet(std::string("Norvane ") + norvane::NorvaneVersion);
    sheet.AddPage(&page);
    sheet.Create();
    for (auto _ : state) {
        page.SetDlgItemText(1001, text);
        page.OnGo();
    }
}

void CalculationOnly(benchmark::State& state, const char* text)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(norvane::CalculateCoordConversion(text));
    }
}

// The Formula page's heaviest Go: 1,000 candidates, every one listed, of a listing-sized template
// and of the longest template that still allows 1,000 (1,000 bytes).
void FormulaPageGo(benchmark::State& state, std::string templ)
{
    norvane::CFormulaDlg page;
    norvane::CMainSheet sheet(std::string("Norvane ") + norvane::NorvaneVersion);
    sheet.AddPage(&page);
    sheet.Create();
    for (auto _ : state) {
        page.SetDlgItemText(1001, templ);
        page.SetDlgItemText(1002, "X=300-399 Y=0-9 Z=3");
        page.OnGo();
    }
}

BENCHMARK_CAPTURE(FormulaPageGo, listing, std::string("N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaPageGo, longest, "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]" + std::string(966, '0'))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageGo, degmin, "n 47 12.5 w 122 30.0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PageGo, utm, "31N E 500000 N 0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CalculationOnly, degmin, "n 47 12.5 w 122 30.0")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;  // never the real home
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication qtApp(argc, argv);
    norvane::CNorvaneApp app;
    app.SetAppNameFromProgramPath("norvane");
    app.SetRegistryKey(norvane::RegistryKey);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
