// The BJH report as a sample's report run and its interactive editor use it, over
// isotherms of 500 adsorption points (a mesoporous branch from 0.05 to 0.995):
// - the run over the sample and 25 overlay files, each with its own options;
// - the tabular page with 20 fixed pore sizes (the re-binning of six columns);
// - one refill of the interactive graph over 26 data items, well under 16 ms (a frame)
//   since the editor refills it while the user drags its range.
#include <benchmark/benchmark.h>

#include <cmath>

#include "reports/framework/isodata/GAD.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/poresize/BJHReportTypes.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 500;
constexpr int kOverlays = 25;
constexpr std::uint16_t kBJHAdsorption = 106;

double Quantity(double x) { return 100 + 200 * x + 250 / (1 + std::exp(-(x - 0.7) * 20)); }

// Sample files with their own BJH adsorption options, of `points` points each.
void AddBJHFiles(CReportBenchFiles& files, int count, int points = kPoints)
{
    for (int file = 0; file < count; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                if (reports.GetById(kBJHAdsorption) == nullptr)
                    reports.Add(new CBJHAdReportType(nullptr, 0));
                auto* bjh = dynamic_cast<CBJHBaseReportType*>(reports.GetById(kBJHAdsorption));
                bjh->SetDefaults();
                return std::vector<CReportType*>{bjh};
            },
            points,
            [points](int i) {
                const double x = 0.05 + (0.995 - 0.05) * i / (points - 1);
                return PointAtRelative(x, Quantity(x));
            });
        gad.DensityFactor = 0.0015468;
        gad.AdsorptiveName = CStr(u"N2");
    }
}

CBJHBaseReportType& SampleReport(CReportBenchFiles& files)
{
    return *dynamic_cast<CBJHBaseReportType*>(files.isotherms.GetAt(0)->GetReportType(kBJHAdsorption));
}

void BM_BJHRunOverSampleAnd25Overlays(benchmark::State& state)
{
    CReportBenchFiles files;
    AddBJHFiles(files, 1 + kOverlays);
    CBJHBaseReportType& report = SampleReport(files);
    const auto count = static_cast<unsigned int>(files.isotherms.GetCount());
    for (auto _ : state) {
        const bool done = report.DoInitReport(files.isotherms, count);
        if (!done || report.HasErrorPage())
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(done);
    }
}
BENCHMARK(BM_BJHRunOverSampleAnd25Overlays)->Unit(benchmark::kMillisecond);

void BM_BJHTabularPageWithFixedSizes(benchmark::State& state)
{
    CReportBenchFiles files;
    AddBJHFiles(files, 1);
    CBJHBaseReportType& report = SampleReport(files);
    report.SetReportSelection(0, 1);
    report.SetTabularIntervals(BJHFixedIntervals);
    CFixedPoreTable& fixed = report.GetFixedPoreTable();
    fixed.SetSize(20);
    for (std::uint16_t k = 0; k < 20; ++k)
        fixed.GetAt(k).value = 2000.0 * std::pow(0.75, k);
    if (!report.DoInitReport(files.isotherms, 1))
        state.SkipWithError("the run failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteReportPages(report, files.isotherms));
}
BENCHMARK(BM_BJHTabularPageWithFixedSizes)->Unit(benchmark::kMicrosecond);

void BM_BJHUpdateInteractiveGraphOver26Items(benchmark::State& state)
{
    CReportBenchFiles files;
    AddBJHFiles(files, 1 + kOverlays);
    CBJHBaseReportType& report = SampleReport(files);
    report.SetInteractive(true);
    report.SetShowOverlays(true);
    const auto count = static_cast<unsigned int>(report.GetDataItemCount(files.isotherms));
    if (count != 26 || !report.DoInitReport(files.isotherms, count))
        state.SkipWithError("the run failed");
    CReportModel model;
    CReportGraphData graph;
    report.InitInteractiveGraph(true, model, graph, files.isotherms);
    for (auto _ : state)
        report.UpdateInteractiveGraph(true, graph, files.isotherms);
    report.SetInteractive(false);
}
BENCHMARK(BM_BJHUpdateInteractiveGraphOver26Items)->Unit(benchmark::kMillisecond);

}  // namespace

// One live move of the pore range on the interactive page over a 1,000-point isotherm:
// the editor stores the range, recomputes the distribution and refreshes its volume and
// area graphs (no painting); well under 16 ms.
void BM_BJHLiveRangeMove1000Points(benchmark::State& state)
{
    CReportBenchFiles files;
    AddBJHFiles(files, 1, 1000);
    CBJHBaseReportType& report = SampleReport(files);
    report.SetInteractive(true);
    CReportModel model;
    CReportGraphData volume;
    CReportGraphData area;
    report.InitInteractiveGraph(true, model, volume, files.isotherms);
    report.InitInteractiveGraph(false, model, area, files.isotherms);
    int move = 0;
    for (auto _ : state) {
        report.SetPoreRange(20.0 + move % 10, 2000.0 - move % 10);
        ++move;
        const auto count = static_cast<unsigned int>(report.GetDataItemCount(files.isotherms));
        if (!report.DoInitReport(files.isotherms, count))
            state.SkipWithError("the run failed");
        report.UpdateInteractiveGraph(true, volume, files.isotherms);
        report.UpdateInteractiveGraph(false, area, files.isotherms);
    }
    report.SetInteractive(false);
}
BENCHMARK(BM_BJHLiveRangeMove1000Points)->Unit(benchmark::kMillisecond);

}  // namespace VESTRA_BENCH_FILE
