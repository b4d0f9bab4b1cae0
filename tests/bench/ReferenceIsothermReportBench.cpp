// The reference-isotherm report over a sample and 25 overlay files of 1,000 points each
// (600 on the adsorption branch), all four graphs shown: its run and pages under 10 ms.
#include <benchmark/benchmark.h>

#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kAdsorption = 600;
constexpr int kOverlays = 25;

// Adsorption climbs from 0.01 at i = 0 to about 0.988 at i = 599. Desorption then starts at 0.99 -
// 0.89 / 400 = 0.987775 for i = 600, just below that, and ends at 0.10 for i = 999.
double RelativeAt(int i)
{
    if (i < kAdsorption)
        return SpreadRelativePressure(i, kAdsorption);
    return 0.99 - 0.89 * (i - kAdsorption + 1) / (kPoints - kAdsorption);
}

void BM_ReferenceIsothermReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CReportBenchFiles files;
    // One file stands for the sample and the other 25 for its overlays. Their report lists stay
    // empty, because the report under test is built directly in the loop.
    for (int file = 0; file < 1 + kOverlays; ++file) {
        GAD& gad = files.AddFile([](CReportListBase&) { return std::vector<CReportType*>{}; }, kPoints,
                                 [](int i) { return PointAtRelative(RelativeAt(i), 100.0 + 200.0 * RelativeAt(i)); });
        // AddFile counts all points as adsorption, so the split into 600 and 400 has to be set
        // after it returns.
        gad.AdsorptionCount = kAdsorption;
        gad.DesorptionCount = kPoints - kAdsorption;
    }
    int pages = 0;
    for (auto _ : state) {
        CManuIsothermReport report(nullptr, CManuIsothermReport::kOptionIndex);
        report.SetDefaults();
        for (int graph = 0; graph < CManuIsothermReport::kGraphCount; ++graph)
            report.SetGraphShown(static_cast<EManufactIso>(graph), 1);
        // A failed run yields 0 pages, which the check after the loop turns into an error.
        pages = report.DoInitReport(files.isotherms, 1 + kOverlays) ? WriteReportPages(report, files.isotherms) : 0;
    }
    if (pages != CManuIsothermReport::kGraphCount)
        state.SkipWithError("the report did not run or did not write its four graphs");
}
BENCHMARK(BM_ReferenceIsothermReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
