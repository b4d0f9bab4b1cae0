// The Temkin report as a sample's report run makes it, over a sample and 25 overlay
// files of 1,000 points each: the run and its three pages with every overlay's curves
// into a report model, under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "reports/fits/TemkinReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kOverlays = 25;

double TemkinQuantity(double p) { return 8.0 * std::log(0.5 * p); }

void BM_TemkinReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    // Sample files with their own Temkin options, each with an isotherm of 1,000 points
    // from 5 to 700 mmHg.
    CReportBenchFiles files;
    for (int file = 0; file < 1 + kOverlays; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                auto& temkin = OwnReport<CTemkinReportType>(reports);
                temkin.SetDefaults();
                temkin.temkinPlot.SetFlag(kPlotInteractive, true);
                temkin.showIsothermPlot = 1;
                return std::vector<CReportType*>{&temkin};
            },
            kPoints,
            [](int i) {
                const double p = 5.0 + 695.0 * i / kPoints;
                return CPressureData(p, p / 760.0, TemkinQuantity(p));
            });
        gad.AnalysisTemperature = 77.35;
    }
    auto* report = dynamic_cast<CTemkinReportType*>(
        files.isotherms.GetAt(0)->GetReportType(CTemkinReportType::kReportNumber));
    int pages = 0;
    for (auto _ : state) {
        if (!report->DoInitReport(files.isotherms, 1 + kOverlays))
            break;
        pages = WriteReportPages(*report, files.isotherms);
    }
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_TemkinReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
