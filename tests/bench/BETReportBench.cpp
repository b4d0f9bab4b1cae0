// The BET report as a sample's report run makes it, over isotherms of 1,000 points:
// - the whole report (the run and its three pages into a report model) well under 1 ms;
// - the run alone over the sample and 25 overlay files under 2 ms.
#include <benchmark/benchmark.h>

#include "calc/BETCalculation.h"
#include "reports/fits/BETReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kOverlays = 25;

double BETQuantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// Sample files with their own BET options, each with an isotherm of 1,000 points.
void AddBETFiles(CReportBenchFiles& files, int count)
{
    for (int file = 0; file < count; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                auto& bet = OwnReport<CBETReportType>(reports);
                bet.SetDefaults();
                return std::vector<CReportType*>{&bet};
            },
            kPoints,
            [](int i) {
                const double x = SpreadRelativePressure(i, kPoints);
                return PointAtRelative(x, BETQuantity(x));
            });
        gad.CrossSectionalArea = 0.162;
    }
}

void BM_BETReportFullOverOneIsotherm(benchmark::State& state)
{
    CReportBenchFiles files;
    AddBETFiles(files, 1);
    int pages = 0;
    for (auto _ : state) {
        // The generator opens the report types afresh for every run.
        CBETReportType report(nullptr, 0);
        report.SetDefaults();
        report.SetPageFlag(CBETReportType::IsothermPlot, 1);
        if (!report.DoInitReport(files.isotherms, 1))
            break;
        pages = WriteReportPages(report, files.isotherms);
    }
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_BETReportFullOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_BETRunOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CReportBenchFiles files;
    AddBETFiles(files, 1 + kOverlays);
    CBETReportType report(nullptr, 0);
    report.SetDefaults();
    report.SetGraphFlag(CBETReportType::Overlay, 1);
    bool good = true;
    for (auto _ : state)
        good = report.DoInitReport(files.isotherms, 1 + kOverlays) && good;
    if (!good || report.GetCalculation(kOverlays).status != 4)
        state.SkipWithError("the run did not compute every isotherm");
}
BENCHMARK(BM_BETRunOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
