// The SPC control chart of three variables (BET surface area, BET C, BET correlation)
// over 200 real sample files whose SPC values are already cached in the files (block 578,
// written by a first build): the print task whole (build, chart page, data-table page,
// output) and one build step, the work the program does per sample between two idle
// passes. Then the print task over 200 and 1,000 files with the peak memory it takes a
// sample; past 200 the files are copies of the first 200, whose values are worked out once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/model/items/ReportModel.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "spc/manager/MakeSPCData.h"
#include "spc/report/SPCBuildTable.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCPrint.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCFormatters.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/bench/BenchApplication.h"
#include "tests/spc/data/SPCSampleFiles.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kSamples = 200;
constexpr int kDistinct = 200;
constexpr std::int16_t kBETArea = 108;
constexpr std::int16_t kBETC = 119;
constexpr std::int16_t kBETCorrelation = 121;

CFileSpec SpecOf(const std::filesystem::path& path) { return CFileSpec(CStr::FromUtf8(path.string())); }

// A program folder of analysed sample files (200 unless said), their SPC values cached.
class CSPCSampleFiles {
public:
    explicit CSPCSampleFiles(int count = kSamples)
        : samples(count), m_folderSet((platform::SetProgramFolder(m_folder.Path(), "vestra"), true)),
          m_subsystem(CStr(u"4850"), SpecOf(m_folder / "vestra.INI"), SpecOf(m_folder / "vestra.INI")),
          factory(&m_subsystem.GetFileManager())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        BuildSPCFormatters();
        RegisterReportsFitsLibrary();
        RegisterReportsPoresizeLibrary();
        RegisterReportsMicroporeLibrary();
        RegisterGasAdsReportTypes(m_subsystem, SpecOf(m_folder / "vestra.SMP"));
        // The report window is not part of the timing: the output is dropped.
        m_savedOutput = GetSampleReportOutput();
        SetSampleReportOutput([](std::shared_ptr<CReportModel>, CReportDest*, const CFileSpec&) { return true; });
        // Distinct files up to kDistinct; a larger set repeats them as copies, their values
        // worked out once, as a lab's folder of like samples.
        const int distinct = std::min(samples, kDistinct);
        for (int i = 0; i < distinct; ++i)
            written += spc_test::WriteBETSampleFile(Files(), SpecOf(Path(i)), 45.0 + i % 11, 80.0 + 5 * (i % 7),
                                                    1'700'000'000 + 3'600 * i)
                           ? 1
                           : 0;
        // A first build works the values out and writes them into the files.
        std::unique_ptr<CSPCControl> first = Chart(distinct);
        first->recalculate = 1;
        first->writeRecalculated = 1;
        Print(std::move(first));
        std::error_code error;
        for (int i = distinct; i < samples && written == distinct + (i - distinct); ++i)
            written += std::filesystem::copy_file(Path(i % distinct), Path(i), error) ? 1 : 0;
    }
    ~CSPCSampleFiles()
    {
        SetSampleReportOutput(m_savedOutput);
        SetFileSubsystem(nullptr);
    }

    CFileManager& Files() { return m_subsystem.GetFileManager(); }

    std::filesystem::path Path(int i) const { return m_folder / ("s" + std::to_string(i) + ".SMP"); }

    std::unique_ptr<CSPCControl> Chart() { return Chart(samples); }
    std::unique_ptr<CSPCControl> Chart(int count)
    {
        auto list = std::make_unique<CGasLibSPCVarList>(static_cast<Hub*>(nullptr));
        for (std::int16_t id : {kBETArea, kBETC, kBETCorrelation})
            list->Append(CGasLibSPCVariable(id, 760.0, 0.0));
        auto chart = std::make_unique<CSPCControl>(nullptr, std::move(list));
        for (std::size_t g = 0; g < CSPCControl::kGraphCount; ++g) {
            chart->graphs[g].SetVariable(*chart->GetVarList().GetAt(static_cast<std::uint16_t>(g + 1)));
            chart->graphs[g].centreKind = CControlGraph::kMeanCenter;
            chart->graphs[g].limitKind = CControlGraph::kSigmaLimits;
        }
        for (int i = 0; i < count; ++i)
            chart->samples.GetFiles().Append(SpecOf(Path(i)));
        chart->sortKind = 4;
        chart->dataTable = 1;
        chart->samples.SetSources(&factory, &Files());
        return chart;
    }

    // Runs the print task to its end; the model it built.
    static std::shared_ptr<CReportModel> Print(std::unique_ptr<CSPCControl> chart)
    {
        auto model = std::make_shared<CReportModel>();
        CInteruptFunc* step = new CSPCPrint(std::move(chart), model);
        while (step)
            step = step->Run();
        return model;
    }

    const int samples;

private:
    CAdsorptiveLibraryGuard m_noLibrary;
    TempFolder m_folder;
    bool m_folderSet;
    CFileSubsystem m_subsystem;
    SampleReportOutput m_savedOutput;

public:
    CGasLibMakeSPCData factory;
    int written = 0;
};

void BM_SPCControlChart200SampleFiles(benchmark::State& state)
{
    EnsureBenchApplication();
    CSPCSampleFiles files;
    if (files.written != kSamples)
        state.SkipWithError("the sample files could not be written");
    std::size_t points = 0;
    for (auto _ : state) {
        std::shared_ptr<CReportModel> model = CSPCSampleFiles::Print(files.Chart());
        points = model->GetReportTypes().GetCount();
    }
    state.counters["pages"] = static_cast<double>(points);
}
BENCHMARK(BM_SPCControlChart200SampleFiles)->Unit(benchmark::kMillisecond);

void BM_SPCControlChartSampleFiles(benchmark::State& state)
{
    EnsureBenchApplication();
    CSPCSampleFiles files(static_cast<int>(state.range(0)));
    if (files.written != files.samples)
        state.SkipWithError("the sample files could not be written");
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        std::shared_ptr<CReportModel> model = CSPCSampleFiles::Print(files.Chart());
        benchmark::DoNotOptimize(model.get());
    }
    const double peak = static_cast<double>(growth.Bytes());
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_B_per_sample"] = peak / files.samples;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * files.samples);
}
BENCHMARK(BM_SPCControlChartSampleFiles)->Arg(200)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SPCControlChartSampleFileStep(benchmark::State& state)
{
    EnsureBenchApplication();
    CSPCSampleFiles files;
    std::unique_ptr<CSPCControl> chart = files.Chart();
    CSPCVarTable variables(true);
    int sortKind = 0;
    chart->GetReportVariables(variables, sortKind);
    std::unique_ptr<CSPCBuildTable> build;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            build = chart->samples.PrepareBuild(variables, sortKind, false, false, chart->GetVarList());
            build->Run();  // start
            left = kSamples;
            state.ResumeTiming();
        }
        build->Run();
        --left;
    }
    // The last build run to its end: every sample should have its cached values.
    while (left-- > 0)
        build->Run();
    int valid = 0;
    for (int p = 0; p < chart->samples.GetSampleCount(); ++p)
        valid += chart->samples.IsValid(p, 0) ? 1 : 0;
    state.counters["valid"] = static_cast<double>(valid);
}
BENCHMARK(BM_SPCControlChartSampleFileStep)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
