// The alpha-s report as a sample's report run makes it, over isotherms of 1,000 points
// against a reference of 2,500 points: the whole report (the run and its two pages, with
// overlays drawn) over the sample and 25 overlay files under 5 ms.
#include <benchmark/benchmark.h>

#include "reports/fits/AlphaSReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kOverlays = 25;
constexpr int kReferencePoints = 2500;

double BETQuantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// Sample files with their own alpha-s options (a reference of 2,500 points of the BET
// curve over the sample's span), each with an isotherm of 1,000 points.
void AddAlphaSFiles(CReportBenchFiles& files, int count)
{
    for (int file = 0; file < count; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                auto& alphaS = OwnReport<CAlphaSReportType>(reports);
                alphaS.SetDefaults();
                alphaS.GetReferenceTable().SetSize(0);
                for (int i = 0; i < kReferencePoints; ++i) {
                    const double x = 0.005 + 0.99 * i / (kReferencePoints - 1);
                    alphaS.AppendReferencePoint(CVXPoint(x, BETQuantity(x) / BETQuantity(0.4)));
                }
                alphaS.SetFitRange(0.3, 1.2);
                alphaS.SetSurfaceArea(200.0);
                return std::vector<CReportType*>{&alphaS};
            },
            kPoints,
            [](int i) {
                const double x = SpreadRelativePressure(i, kPoints);
                return PointAtRelative(x, BETQuantity(x));
            });
        gad.DensityFactor = 0.0015468;
    }
}

void RunReport(benchmark::State& state, int count)
{
    CReportBenchFiles files;
    AddAlphaSFiles(files, count);
    int pages = 0;
    for (auto _ : state) {
        // The generator opens the report types afresh for every run.
        CAlphaSReportType report(nullptr, 0);
        report.SetDefaults();
        report.GetPlotData().SetFlag(kPlotInteractive, count > 1);
        if (!report.DoInitReport(files.isotherms,
                                 static_cast<unsigned int>(report.GetDataItemCount(files.isotherms))))
            break;
        pages = WriteReportPages(report, files.isotherms);
    }
    if (pages != 2)
        state.SkipWithError("the report did not run or did not write its two pages");
}

void BM_AlphaSReportFullOverOneIsotherm(benchmark::State& state) { RunReport(state, 1); }
BENCHMARK(BM_AlphaSReportFullOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_AlphaSReportFullOverSampleAndTwentyFiveOverlays(benchmark::State& state) { RunReport(state, 1 + kOverlays); }
BENCHMARK(BM_AlphaSReportFullOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
