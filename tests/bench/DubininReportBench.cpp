// The Dubinin report as a sample's report run makes it, with the Astakhov exponent
// searched, over a sample of 1,000 points (under 2 ms) and over the sample with 25
// overlay files of 1,000 points each (under 40 ms).
#include <benchmark/benchmark.h>

#include <cmath>

#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/DubininReportType.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;

// A Dubinin-Astakhov isotherm (W0 140, E 18 kJ/mol, n 2.5) with a small ripple, so
// that the search has a best exponent to find.
double AstakhovQuantity(double x, int i)
{
    const double a = 2.303 * 0.00831441 * 77.35 * std::log10(1.0 / x) / (18.0 * 0.33);
    return std::pow(10.0, std::log10(140.0) - std::pow(a, 2.5) / 2.303) * (1.0 + 0.004 * std::sin(i * 0.7));
}

void Run(benchmark::State& state, int overlays)
{
    CReportBenchFiles files;
    for (int file = 0; file < 1 + overlays; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                auto& dubinin = OwnReport<CDubininReportType>(reports);
                dubinin.SetDefaults();
                dubinin.methodSelection = {1, 1, 1};
                dubinin.reportSelection = {1, 1, 1, 0};
                dubinin.fitPlot.SetFlag(kPlotInteractive, true);
                return std::vector<CReportType*>{&dubinin};
            },
            kPoints,
            [](int i) {
                const double x = std::pow(10.0, -6.0 + 5.3 * i / kPoints);
                return PointAtRelative(x, AstakhovQuantity(x, i));
            });
        gad.AdsorptiveName = CStr(u"N2");
        gad.AnalysisTemperature = 77.35;
        gad.DensityFactor = 0.0015468;
        gad.CrossSectionalArea = 0.162;
    }
    auto* report = dynamic_cast<CDubininReportType*>(
        files.isotherms.GetAt(0)->GetReportType(CDubininReportType::kReportNumber));
    bool ran = report != nullptr;
    for (auto _ : state) {
        if (!ran || !report->DoInitReport(files.isotherms, static_cast<unsigned int>(1 + overlays))) {
            ran = false;
            break;
        }
    }
    if (!ran || report->AnyFailed())
        state.SkipWithError("the report did not run over every data set");
}

void BM_DubininReportOverOneSample(benchmark::State& state) { Run(state, 0); }
void BM_DubininReportOverSampleAndTwentyFiveOverlays(benchmark::State& state) { Run(state, 25); }
BENCHMARK(BM_DubininReportOverOneSample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DubininReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
