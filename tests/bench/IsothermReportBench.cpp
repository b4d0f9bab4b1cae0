// The isotherm report as a sample's report run makes it, over isotherms of 1,000 points
// (600 on the adsorption branch, 400 back down):
// - the run and all seven pages (messages, table, five plots) well under 2 ms;
// - the same with 25 overlay files drawn on every plot under 20 ms.
#include <benchmark/benchmark.h>

#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/IsothermReportType.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kAdsorption = 600;
constexpr int kOverlays = 25;
constexpr int kAllPages = 7;

double Quantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// Relative pressure of point i: up from 0.01 to 0.99, then back down to 0.1.
double RelativeAt(int i)
{
    if (i < kAdsorption)
        return SpreadRelativePressure(i, kAdsorption);
    return 0.99 - 0.89 * (i - kAdsorption + 1) / (kPoints - kAdsorption);
}

void AddIsothermFiles(CReportBenchFiles& files, int count)
{
    for (int file = 0; file < count; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                auto& isotherm = OwnReport<CIsothermReportType>(reports);
                isotherm.SetDefaults();
                return std::vector<CReportType*>{&isotherm};
            },
            kPoints, [](int i) { return PointAtRelative(RelativeAt(i), Quantity(RelativeAt(i)) * (i < kAdsorption ? 1.0 : 1.05)); });
        gad.AdsorptionCount = kAdsorption;
        gad.DesorptionCount = kPoints - kAdsorption;
    }
}

// The report as the generator runs it: a fresh type with every page, its run, then every
// page; the interactive flag of every plot draws the overlays.
int RunReport(CReportBenchFiles& files, unsigned int count, bool overlays)
{
    CIsothermReportType report(nullptr, CIsothermReportType::kOptionIndex);
    report.SetDefaults();
    for (int plot = 0; plot < CIsothermReportType::kPlotCount; ++plot)
        report.GetPlotOptions(plot).SetFlag(kPlotInteractive, overlays);
    if (!report.DoInitReport(files.isotherms, count))
        return 0;
    return WriteReportPages(report, files.isotherms);
}

void BM_IsothermReportOverOneIsotherm(benchmark::State& state)
{
    CReportBenchFiles files;
    AddIsothermFiles(files, 1);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(files, 1, false);
    if (pages != kAllPages)
        state.SkipWithError("the report did not run or did not write its seven pages");
}
BENCHMARK(BM_IsothermReportOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_IsothermReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CReportBenchFiles files;
    AddIsothermFiles(files, 1 + kOverlays);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(files, 1 + kOverlays, true);
    if (pages != kAllPages)
        state.SkipWithError("the report did not run or did not write its seven pages");
}
BENCHMARK(BM_IsothermReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
