// What the Formula page's largest requests and "Save as GPX…" cost the window's thread, through the
// real page (offscreen). Per request, from Go until its answer is shown: "longest_ms" is the longest
// the window's thread was busy at once (Go itself, or one turn of the event loop, the answer's
// arrival included), "total_ms" the whole wait. SaveGpx: one save of 100,000 points: the time is
// what the window's thread spends (taking the points, handing them on); "written_ms" is until the
// file is written on the saving thread.
//
//   build/<release dir>/bench/shell/norvane_formula_window_bench

#include "pages/formula_dlg.h"
#include "pages/save_points.h"
#include "platform/message_box.h"
#include "platform/save_dialog.h"
#include "shell/main_sheet.h"
#include "shell/norvane_app.h"

#include "norvane_release.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace norvane::formula_controls;

struct Page {
    Page()
    {
        sheet.AddPage(&page);
        sheet.Create();
    }
    norvane::CFormulaDlg page;
    norvane::CMainSheet sheet{std::string("Norvane ") + norvane::NorvaneVersion};
};

void FormulaWindowBlock(benchmark::State& state, std::string templ, std::string values)
{
    Page p;
    double longest = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        p.page.SetDlgItemText(TemplateBox, templ);
        p.page.SetDlgItemText(ValuesBox, values);
        QElapsedTimer whole;
        whole.start();
        QElapsedTimer busy;
        busy.start();
        p.page.OnGo();
        longest = std::max(longest, busy.nsecsElapsed() / 1e6);
        while (p.page.Computing()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);  // waits unmeasured ...
            busy.start();
            QCoreApplication::processEvents();  // ... and measures what arrived
            longest = std::max(longest, busy.nsecsElapsed() / 1e6);
        }
        total = std::max(total, whole.nsecsElapsed() / 1e6);
    }
    state.counters["longest_ms"] = longest;
    state.counters["total_ms"] = total;
}

// At the limit of what is computed on the window's thread: 1,000 combinations of 100 bytes.
BENCHMARK_CAPTURE(FormulaWindowBlock, atOnceLimit,
                  "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]" + std::string(66, '0'),
                  std::string("X=300-399 Y=0-9 Z=3"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaWindowBlock, wherigo10000, std::string("C143E0 (B+C+D)70486 25(C-B)(E-D)52"),
                  std::string("B=0-9 C=0-9 D=0-9 E=0-9"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaWindowBlock, allSucceed100000, std::string("N 47 1A.BCK E 8 2F.GH0"),
                  std::string("A=0-9 B=0-9 C=0-9 K=0-9 F=0-9 G=0 H=0"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaWindowBlock, longest100000, "N 47 1A.BCK E 8 2F.GH0" + std::string(78, ' '),
                  std::string("A=0-9 B=0-9 C=0-9 K=0-9 F=0-9 G=0 H=0"))
    ->Unit(benchmark::kMillisecond);

void SaveGpx100000(benchmark::State& state)
{
    Page p;
    p.page.SetDlgItemText(TemplateBox, "N 47 1A.BCK E 8 2F.GH0");
    p.page.SetDlgItemText(ValuesBox, "A=0-9 B=0-9 C=0-9 K=0-9 F=0-9 G=0 H=0");
    p.page.OnGo();
    while (p.page.Computing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("candidates.gpx").toStdString();
    norvane::SetSaveFileAsker(
        [&](QWidget*, const std::string&, const std::string&, const std::string&) { return path; });
    double writtenMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        p.page.OnSaveGpx();
        state.PauseTiming();
        norvane::FinishPointSaves();
        writtenMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    norvane::SetSaveFileAsker({});
    state.counters["written_ms"] = writtenMs;
    state.counters["bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
}
BENCHMARK(SaveGpx100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;  // never the real settings
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication qtApp(argc, argv);
    norvane::CNorvaneApp app;
    app.SetAppNameFromProgramPath("norvane");
    app.SetRegistryKey(norvane::RegistryKey);
    norvane::SetMessagePresenter([](QWidget*, const std::string&, const std::string& text) {
        std::fprintf(stderr, "message: %s\n", text.c_str());
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
