// The MP report as a sample's report run makes it, over a sample of 1,000 adsorption
// points: the run and its five pages (the table and the four graphs) into a report
// model, under 5 ms.
#include <benchmark/benchmark.h>

#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/MPMethodReportType.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;

// A microporous isotherm: steep at low pressure, then a slow rise.
double Quantity(double x) { return 180.0 * x / (0.002 + x) + 20.0 * x; }

void BM_MPReportOverAThousandPointSample(benchmark::State& state)
{
    CReportBenchFiles files;
    GAD& gad = files.AddFile(
        [](CReportListBase& reports) {
            auto& mp = OwnReport<CMPMethodReportType>(reports);
            mp.SetDefaults();
            for (int item = MPTable; item < MPSummaryItem; ++item)
                mp.SetReportItem(item, 1);
            return std::vector<CReportType*>{&mp};
        },
        kPoints,
        [](int i) {
            const double x = SpreadRelativePressure(i, kPoints);
            return PointAtRelative(x, Quantity(x));
        });
    gad.DensityFactor = 0.0015468;
    auto* report =
        dynamic_cast<CMPMethodReportType*>(files.isotherms.GetAt(0)->GetReportType(CMPMethodReportType::kReportNumber));
    int pages = 0;
    for (auto _ : state) {
        if (!report->DoInitReport(files.isotherms, 1))
            break;
        pages = WriteReportPages(*report, files.isotherms);
    }
    if (pages != 5)
        state.SkipWithError("the report did not run or did not write its five pages");
}
BENCHMARK(BM_MPReportOverAThousandPointSample)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
