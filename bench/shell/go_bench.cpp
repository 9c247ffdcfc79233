// What one "Go" costs the window, through the real widgets (offscreen):
//  - PageGo / CalculationOnly: Coord Conversion's Go, settings write included, beside the
//    window-free calculation alone; FormulaPageGo: the Formula page's heaviest Go;
//  - StoreWrite: one page's save (four entries as one unit) with the flush to disk, beside the same
//    file replaced without any flush, so the difference is the flush's cost;
//  - EnterOnPage: Enter on each of the six pages, with the store's lock free and held by another
//    process for the whole run; "longest_ms" is the longest the window was blocked by one Go,
//    "p99_ms" the block that 99 % of Go's stay under (the save itself is written by the store's
//    background thread meanwhile).
// The store lives in a fresh folder under $NORVANE_BENCH_DIR, else the current folder, so that
// the flush reaches a disk (a /tmp on tmpfs would make it free).
//
//   build/release/bench/shell/norvane_go_bench [--benchmark_filter=EnterOnPage]

#include "calc/coord_convert_calc.h"
#include "pages/checksum_dlg.h"
#include "pages/coord_convert_dlg.h"
#include "pages/datum_dlg.h"
#include "pages/distance_dlg.h"
#include "pages/formula_dlg.h"
#include "pages/number_dlg.h"
#include "pages/projection_dlg.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "shell/main_sheet.h"
#include "shell/norvane_app.h"

#include "norvane_release.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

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
        // A long request is computed off the window's thread: the Go ends when its answer shows.
        while (page.Computing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

BENCHMARK_CAPTURE(FormulaPageGo, listing, std::string("N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaPageGo, longest, "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]" + std::string(966, '0'))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageGo, degmin, "n 47 12.5 w 122 30.0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PageGo, utm, "31N E 500000 N 0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CalculationOnly, degmin, "n 47 12.5 w 122 30.0")->Unit(benchmark::kMicrosecond);

// ---- a message quoting a long input ----------------------------------------------------------

// The real warning box for a message that quotes `bytes` of pasted text, from the call until the
// box is on screen and sized (shortened to fit): what the window spends before the user sees it.
void LongMessageBox(benchmark::State& state)
{
    std::string message = "Cannot parse coords ";
    while (message.size() < static_cast<std::size_t>(state.range(0))) {
        message += "THE CACHE IS HIDDEN NEAR THE OLD OAK ";
    }
    norvane::MessagePresenter previous = norvane::SetMessagePresenter({});
    for (auto _ : state) {
        const auto start = Clock::now();
        QTimer::singleShot(0, [&state, start] {
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->close();
            }
        });
        norvane::ShowMessageBox(message);
    }
    norvane::SetMessagePresenter(previous);
}

BENCHMARK(LongMessageBox)->Arg(30)->Arg(4000)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- the store's write ---------------------------------------------------------------------

std::string ProfilePath()
{
    return norvane::AfxGetApp()->ProfilePath();
}

// The Distance page's save.
std::vector<norvane::SettingsEntry> DistanceUnit(int i)
{
    return {{"Distance", "Point1", "N 47 36.5 W 122 20.5"},
            {"Distance", "Point2", "N 45 31.0 W 122 40.8"},
            {"Distance", "Units", i % 7},
            {"Distance", "Vincenty", i % 3}};
}

void StoreWrite(benchmark::State& state)
{
    norvane::SettingsStore store(ProfilePath());
    int i = 0;
    for (auto _ : state) {
        if (!store.Write(DistanceUnit(++i))) {
            state.SkipWithError("the store cannot be written");
            return;
        }
    }
}

// The reference: the same file replaced the same way, without fsync of file or folder.
void StoreWriteWithoutFlush(benchmark::State& state)
{
    norvane::SettingsStore store(ProfilePath());
    store.Write(DistanceUnit(0));
    QFile file(QString::fromStdString(ProfilePath()));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const QByteArray target = QFile::encodeName(file.fileName());
    const QByteArray temporary = target + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const bool ok =
            fd >= 0 && ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
        if (fd >= 0) {
            ::close(fd);
        }
        if (!ok || ::rename(temporary.constData(), target.constData()) != 0) {
            state.SkipWithError("cannot write");
            return;
        }
    }
}

BENCHMARK(StoreWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreWriteWithoutFlush)->Unit(benchmark::kMillisecond);

// ---- Enter on each page, lock free and held -----------------------------------------------

// Another process that takes the store's lock and keeps it until it is stopped.
class LockHolder {
public:
    bool Start()
    {
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--hold-lock"), QString::fromStdString(ProfilePath())});
        return process_.waitForReadyRead(10000) && process_.readAllStandardOutput() == "locked\n";
    }
    ~LockHolder()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(10000);
    }

private:
    QProcess process_;
};

template <typename T>
T* Control(const norvane::CPropertyPage& page, int id)
{
    return qobject_cast<T*>(page.GetDlgItem(id));
}

// The six pages in a sheet, page `shown` the current one, each with inputs that compute. The
// inputs are typed last: showing a page again writes its fields into its boxes.
struct Program {
    norvane::CCoordConvertDlg convert;
    norvane::CDistanceDlg distance;
    norvane::CProjectionDlg projection;
    norvane::CDatumDialog datum;
    norvane::CNumberDlg number;
    norvane::CChecksumDlg checksum;
    norvane::CMainSheet sheet{std::string("Norvane ") + norvane::NorvaneVersion};

    explicit Program(int shown)
    {
        for (norvane::CPropertyPage* page :
             {static_cast<norvane::CPropertyPage*>(&convert), static_cast<norvane::CPropertyPage*>(&distance),
              static_cast<norvane::CPropertyPage*>(&projection), static_cast<norvane::CPropertyPage*>(&datum),
              static_cast<norvane::CPropertyPage*>(&number),
              static_cast<norvane::CPropertyPage*>(&checksum)}) {
            sheet.AddPage(page);
        }
        sheet.Create();
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            sheet.SetActivePage(i);
        }
        sheet.SetActivePage(shown);
        convert.SetDlgItemText(1001, "n 47 12.5 w 122 30.0");
        distance.SetDlgItemText(1004, "N 47 36.5 W 122 20.5");
        distance.SetDlgItemText(1005, "N 45 31.0 W 122 40.8");
        projection.SetDlgItemText(1015, "N 47 36.5 W 122 20.5");
        projection.SetDlgItemText(1017, "12.5");
        projection.SetDlgItemText(1018, "45");
        datum.SetDlgItemText(1029, "N 47 36.5 W 122 20.5");
        Control<QComboBox>(datum, 1031)->setCurrentIndex(1);
        number.SetDlgItemText(1024, "GC1A");
        checksum.SetDlgItemText(1001, "N 47 12.5 W 122 30.0");
    }
};

void EnterOnPage(benchmark::State& state, int pageIndex, bool lockHeld)
{
    Program program(pageIndex);
    std::vector<Clock::duration> blocks;
    {
        LockHolder holder;
        if (lockHeld && !holder.Start()) {
            state.SkipWithError("no child process holds the lock");
            return;
        }
        for (auto _ : state) {
            const auto start = Clock::now();
            program.sheet.PressOk();  // what Enter does
            blocks.push_back(Clock::now() - start);
        }
    }
    std::sort(blocks.begin(), blocks.end());
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    if (!blocks.empty()) {
        state.counters["p99_ms"] = ms(blocks[blocks.size() * 99 / 100]);
        state.counters["longest_ms"] = ms(blocks.back());
    }
    // The background writer's work must not spill into the next run.
    if (!norvane::AfxGetApp()->FlushProfile(std::chrono::seconds(30))) {
        state.SkipWithError("saves did not land once the lock was free");
    }
}

const char* const PageNames[] = {"CoordConvert", "Distance", "Projection", "Datum", "Waypoint", "Checksum"};

void RegisterEnterBenchmarks()
{
    for (bool held : {false, true}) {
        for (int page = 0; page < 6; ++page) {
            const std::string name =
                std::string("EnterOnPage/") + PageNames[page] + (held ? "/lock_held" : "/lock_free");
            benchmark::RegisterBenchmark(name.c_str(), EnterOnPage, page, held)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

// The child that holds the lock: takes it, says "locked", keeps it until its stdin closes.
int HoldLock(const char* storePath)
{
    const std::string lockPath = std::string(storePath) + ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(1, "locked\n", 7) != 7) {
        return 1;
    }
    char buffer[64];
    while (::read(0, buffer, sizeof buffer) > 0) {}
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--hold-lock") {
        return HoldLock(argv[2]);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the real home, and on a disk rather than a memory file system.
    const QString base = qEnvironmentVariableIsEmpty("NORVANE_BENCH_DIR")
                             ? QDir::currentPath()
                             : qEnvironmentVariable("NORVANE_BENCH_DIR");
    QTemporaryDir config(base + QStringLiteral("/norvane-go-bench-XXXXXX"));
    if (!config.isValid()) {
        std::fprintf(stderr, "cannot make a folder under %s\n", qPrintable(base));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication qtApp(argc, argv);
    norvane::CNorvaneApp app;
    app.SetAppNameFromProgramPath("norvane");
    app.SetRegistryKey(norvane::RegistryKey);
    norvane::SetMessagePresenter([](QWidget*, const std::string&, const std::string&) {});
    benchmark::AddCustomContext("store", ProfilePath());
    RegisterEnterBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
