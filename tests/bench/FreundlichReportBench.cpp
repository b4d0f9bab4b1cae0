// The Freundlich report as a sample's report run makes it: the run and its three pages
// (results, log-log plot, isotherm) over a sample and 25 overlay files of 1,000 points
// each, under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "reports/fits/FreundlichReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kOverlays = 25;

double FreundlichQuantity(double pressure) { return 2.5 * std::pow(pressure, 1.0 / 2.2); }

void BM_FreundlichReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    // Sample files with their own Freundlich options, each with an isotherm of 1,000 points.
    CReportBenchFiles files;
    for (int file = 0; file < 1 + kOverlays; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                return std::vector<CReportType*>{&OwnReport<CFreundlichReportType>(reports)};
            },
            kPoints,
            [](int i) {
                const double x = SpreadRelativePressure(i, kPoints);
                return PointAtRelative(x, FreundlichQuantity(760.0 * x));
            });
        gad.CrossSectionalArea = 0.162;
    }
    int pages = 0;
    for (auto _ : state) {
        CFreundlichReportType report(nullptr, 0);
        report.showIsothermPlot = 1;
        report.freundlichPlot.SetFlag(CFreundlichReportType::kOverlayFlag, true);
        report.isothermPlot.SetFlag(CFreundlichReportType::kOverlayFlag, true);
        if (!report.DoInitReport(files.isotherms, 1 + kOverlays))
            break;
        pages = WriteReportPages(report, files.isotherms);
    }
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_FreundlichReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
