// Start to first paint: the application object's whole start-up (log, lock, defaults,
// model set-up, main frame, file subsystem, default documents) until the main window has
// painted itself once, over a fresh program folder each time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <cstdlib>
#include <fstream>

#include "app/program/application/AnalyserApp.h"
#include "app/application/AppMessageBox.h"
#include "app/entry/ProgramLibraries.h"
#include "core/log/Logger.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {
QApplication& Application() {
    static int argc = 1;
    static char name[] = "vestra_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Never destroyed: a static application outlives Qt's own thread storage at exit,
    // and its destructor would crash the run after every figure was printed.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

void StartToFirstPaint(benchmark::State& state) {
    Application();
    // The libraries registered as the entry point registers them: the start-up opens the
    // model's default sample.
    RegisterProgramLibraries();
    SetAppMessageBox([](const CStr&) {});
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder folder;
        std::ofstream(folder / "vestra.INI") << "[private]\nCommTimeout=30\n";
        setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
        CLogger::Replace();
        state.ResumeTiming();

        C4810App app;
        if (!app.InitInstance(folder / "vestra")) {
            state.SkipWithError("start-up failed");
            break;
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(app.GetMainFrame()->grab());

        state.PauseTiming();
        app.ExitInstance();
        state.ResumeTiming();
    }
    SetAppMessageBox(nullptr);
    unsetenv("XDG_RUNTIME_DIR");
}
}  // namespace

BENCHMARK(StartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace VESTRA_BENCH_FILE
