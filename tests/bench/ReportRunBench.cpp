// A sample's report run over the sample and 25 overlay files of 1,000 points each: the
// overlays opened and their isotherms filled, every page under its filled header, with a
// report of three pages. Well under 150 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/options/OptionFlags.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "platform/ProgramFolder.h"
#include "reports/framework/reportgen/SampleReportGeneration.h"
#include "reports/model/items/ReportModel.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportWriter.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/reports/framework/reportgen/TextPagesReportType.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr std::uint16_t kPoints = 1000;
constexpr int kOverlays = 25;
constexpr std::uint16_t kReportNumber = 5998;
// The same option number is given to the report type and set before the run, then cleared at the
// end.
constexpr int kReportOption = 27;

CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

void WritePoints(CGasAdsSample& sample)
{
    CGasAdsCollectedData& data = *sample.GetGasAdsCollectedData();
    // The second argument runs from 1.0 to 700.3 and the third from 0 to 9.99; the point number
    // itself serves as the fourth.
    for (std::uint16_t point = 0; point < kPoints; ++point)
        data.SetPoint(point, 1.0 + 0.7 * point, 0.01 * point, point, true);
}

void BM_ReportRunOverTwentyFiveOverlays(benchmark::State& state)
{
    CAdsorptiveLibraryGuard noLibrary;
    TempFolder folder;
    // The program folder is set before the subsystem is built on the settings file in it, and the
    // subsystem is installed globally before any sample is created.
    platform::SetProgramFolder(folder.Path(), "vestra");
    const CFileSpec settings = SpecOf(folder / "vestra.INI");
    CFileSubsystem subsystem(CStr(u"4850"), settings, settings);
    subsystem.BuildDirectoryInfoTable();
    SetFileSubsystem(&subsystem);
    for (int overlay = 0; overlay < kOverlays; ++overlay) {
        auto file = CreateGasAdsSample(subsystem.GetFileManager(), SpecOf(folder / ("o" + std::to_string(overlay) + ".SMP")), 4);
        WritePoints(*file);
        // The sample object is gone at the end of this pass, so the points must be on disk by then
        // for the run to find them when it opens the overlay. The main sample below is not saved,
        // because the run gets the object itself.
        file->Save(CFileSpec::Empty());
    }
    auto sample = CreateGasAdsSample(subsystem.GetFileManager(), SpecOf(folder / "s.SMP"), 4);
    WritePoints(*sample);
    CGasAdsReportOpt& options = *sample->GetReportOptions();
    // Overlays are given by bare file name, o0.SMP to o24.SMP, and these must match the names the
    // files were created under above.
    for (int overlay = 0; overlay < kOverlays; ++overlay)
        options.GetOverlays().SetFile(overlay, CStr::FromUtf8("o" + std::to_string(overlay) + ".SMP"));
    // The report is added to the sample's list and then selected by the same number, and its
    // option is set, all before the run starts.
    options.GetReportList().Add(new CTextPagesReportType(kReportNumber, 3, kReportOption));
    options.AddSelectedReport(kReportNumber);
    SetOption(kReportOption);
    SetSampleReportWriter(&WriteSampleReports);
    std::size_t pages = 0;
    int isotherms = 0;
    for (auto _ : state) {
        CReportModel model;
        // The constructor does the whole run: the pages and the isotherm count are read straight
        // after it. The model is fresh in each iteration, so pages do not add up from one run to
        // the next.
        CGasAdsReportGen run(*sample, &model);
        pages = model.GetReportTypes().GetCount();
        isotherms = run.GetCount();
    }
    // Expects 26 isotherms: the sample and its 25 overlays.
    if (pages != 3 || isotherms != 1 + kOverlays)
        state.SkipWithError("the run did not take every overlay or write the report's three pages");
    // The writer, the option and the subsystem pointer are process-wide, so they are reset for the
    // benchmarks that follow. The pointer in particular refers to a local object that ends with
    // this function.
    SetSampleReportWriter({});
    ClearOption(kReportOption);
    SetFileSubsystem(nullptr);
}
BENCHMARK(BM_ReportRunOverTwentyFiveOverlays)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
