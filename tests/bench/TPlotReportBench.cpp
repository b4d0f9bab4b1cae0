// The t-plot report as a sample's report run makes it, with the BET report of each file as
// the source of the total area, over isotherms of 1,000 points:
// - the whole report (the run and its pages into a report model) well under 1 ms;
// - the run and pages over the sample and 25 overlay files under 5 ms.
#include <benchmark/benchmark.h>

#include "reports/fits/BETReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kOverlays = 25;

// A BET isotherm with C 100 and a monolayer of 50 cm3/g STP.
double BETQuantity(double x) { return 50.0 * 100.0 * x / ((1.0 - x) * (1.0 + 99.0 * x)); }

// Sample files with their own BET and t-plot options, each with an isotherm of 1,000
// points.
void AddTPlotFiles(CReportBenchFiles& files, int count)
{
    for (int file = 0; file < count; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                auto& bet = OwnReport<CBETReportType>(reports);
                auto& tPlot = OwnReport<CTPlotReportType>(reports);
                bet.SetDefaults();
                tPlot.SetDefaults();
                return std::vector<CReportType*>{&bet, &tPlot};
            },
            kPoints,
            [](int i) {
                const double x = SpreadRelativePressure(i, kPoints);
                return PointAtRelative(x, BETQuantity(x));
            });
        gad.CrossSectionalArea = 0.162;
        gad.DensityFactor = 0.0015468;
    }
}

// The report as the generator runs it: a fresh type with BET as the area source, its run,
// then every page.
int RunReport(CReportBenchFiles& files, unsigned int count, bool overlays)
{
    CTPlotReportType report(nullptr, 0);
    report.SetDefaults();
    report.SetAreaSource(CTPlotReportType::BETArea);
    report.GetPlotData().SetFlag(kPlotInteractive, overlays);
    if (!report.DoInitReport(files.isotherms, count) || report.HasErrorPage())
        return 0;
    return WriteReportPages(report, files.isotherms);
}

void BM_TPlotReportFullOverOneIsotherm(benchmark::State& state)
{
    CReportBenchFiles files;
    AddTPlotFiles(files, 1);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(files, 1, false);
    if (pages != 2)
        state.SkipWithError("the report did not run cleanly or did not write its two pages");
}
BENCHMARK(BM_TPlotReportFullOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_TPlotReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CReportBenchFiles files;
    AddTPlotFiles(files, 1 + kOverlays);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(files, 1 + kOverlays, true);
    if (pages != 2)
        state.SkipWithError("the report did not run cleanly or did not write its two pages");
}
BENCHMARK(BM_TPlotReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
