// The XML export of a sample with 10,000 adsorption points, as the web upload and the
// XML export command write it. Should stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <sstream>

#include "reports/framework/isodata/GAD.h"
#include "sample/document/GasAdsSample.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

void BM_SampleXmlExport10000(benchmark::State& state)
{
    CReportBenchFiles files;
    constexpr int kPoints = 10000;
    GAD& isotherm = files.AddFile([](CReportListBase&) { return std::vector<CReportType*>{}; }, kPoints,
                                  [](int i) { return PointAtRelative(SpreadRelativePressure(i, kPoints), 10.0 + i); });
    auto* sample = dynamic_cast<CGasAdsSample*>(isotherm.GetSample());
    if (sample == nullptr) {
        state.SkipWithError("no sample");
        return;
    }
    for (auto _ : state) {
        std::ostringstream out;
        sample->ExportXml(out, &isotherm);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_SampleXmlExport10000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
