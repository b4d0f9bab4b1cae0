// The heat-of-adsorption report editor loading a settings file of 100 samples and 1,000
// volumes and filling its sample grid (100,000 check cells): well under a second.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/gui/grid/GridControlClass.h"
#include "sample/hoa/HOAFiles.h"
#include "sample/hoa/HOASettings.h"
#include "sample/hoa/HOASettingsFile.h"
#include "sample/hoa/gui/HOAReportEditor.h"
#include "tests/bench/BenchApplication.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

std::string LargeSettings()
{
    SHOASettings settings;
    settings.volumes.clear();
    for (int k = 0; k < 1000; ++k)
        settings.volumes.push_back(0.5 * (k + 1));
    for (int i = 0; i < 100; ++i)
        settings.samples.push_back({CStr::FromUtf8("/data/samples/run-" + std::to_string(i) + ".SMP"), 77.0 + i * 0.5,
                                    std::string(1000, i % 2 == 0 ? '1' : '0')});
    return FormatHOASettings(settings, u"Heat of Adsorption Report");
}

void HOASettingsLoad100Samples1000Volumes(benchmark::State& state)
{
    EnsureBenchApplication();
    platform::RegisterGridControlClass();
    const std::filesystem::path savedFolder = platform::ProgramFolder();
    TempFolder folder;
    platform::SetProgramFolder(folder.Path());
    const CStr path = CStr::FromUtf8((folder.Path() / "large.HOA").string());
    WriteHOAFile(path, LargeSettings());
    // A modeless editor deletes itself once its window is gone.
    auto* editor = new CHOAReportEditor(nullptr, {});
    editor->CreateModeless(nullptr);
    for (auto _ : state) {
        editor->LoadSettingsFrom(path);
        QApplication::processEvents();
    }
    editor->DestroyWindow();
    platform::SetProgramFolder(savedFolder);
}
BENCHMARK(HOASettingsLoad100Samples1000Volumes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
