// The DFT pore-size report fits the sample and every overlay whenever a sample's reports
// are generated:
// - the run over the sample and 25 overlays with a 177-pressure x 77-size kernel and
//   smoothing 0.0316 takes well under 100 ms (26 fits);
// - writing the pore result table page of such a fit takes well under 1 ms;
// - the interactive editor's whole calculation (the sample and the 15 smoothing
//   candidates, one unit per idle pass) over that kernel, with its longest unit: a unit
//   well under 16 ms keeps the window responsive.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "tests/bench/LargeDftKernel.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/reports/poresize/DFTRunFixture.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr std::uint16_t kSmoothing = 8;
constexpr int kOverlays = 25;

// An isotherm of a log-normal area distribution around 20 Å on every kernel pressure,
// scaled a little for each overlay.
void LargeFixture(dft_run_fixture::CDFTRunFixture& run)
{
    run.InstallKernel(LargeDftKernel());
    const SKernelFile& kernel = run.Kernel();
    for (int isotherm = 0; isotherm <= kOverlays; ++isotherm) {
        std::vector<double> p;
        std::vector<double> q;
        for (std::size_t i = 0; i < kernel.p.size(); ++i) {
            double sum = 0;
            for (std::size_t j = 0; j < kernel.w.size(); ++j) {
                const double x = std::log(kernel.w[j] / 20);
                sum += kernel.k[i][j] * std::exp(-x * x / 0.5);
            }
            p.push_back(kernel.p[i]);
            q.push_back(sum * (1.0 + 0.01 * isotherm));
        }
        run.AddSample(p, q).Type(118).GetRegularization().SetType(kSmoothing);
    }
}

void BM_DFTReportRunWithOverlays(benchmark::State& state)
{
    dft_run_fixture::CDFTRunFixture run;
    LargeFixture(run);
    CDFTReportType& report = run.Report();
    const auto count = static_cast<unsigned>(report.GetDataItemCount(run.list));
    if (count != kOverlays + 1)
        state.SkipWithError("the overlays are not used");
    for (auto _ : state) {
        report.DoInitReport(run.list, count);
        benchmark::DoNotOptimize(report.GetTotalPoreVolume());
    }
    if (report.GetResultCount() != count || report.HasErrorPage())
        state.SkipWithError("a fit failed");
}
BENCHMARK(BM_DFTReportRunWithOverlays)->Unit(benchmark::kMillisecond);

void BM_DFTPoreTablePage(benchmark::State& state)
{
    dft_run_fixture::CDFTRunFixture run;
    LargeFixture(run);
    CDFTReportType& report = run.Report();
    report.DoInitReport(run.list, 1);
    for (auto _ : state) {
        table_read_back::SReportPage page;
        benchmark::DoNotOptimize(report.WritePage(0, page.model, page.page, run.list, nullptr));
    }
}
BENCHMARK(BM_DFTPoreTablePage)->Unit(benchmark::kMicrosecond);

void BM_DFTInteractiveCalculation(benchmark::State& state)
{
    dft_run_fixture::CDFTRunFixture run;
    LargeFixture(run);
    CDFTReportType& report = run.Report();
    report.SetInteractive(true);
    report.SetShowOverlays(false);
    const auto count = static_cast<unsigned>(report.GetDataItemCount(run.list));
    double longest = 0;
    for (auto _ : state) {
        report.ClearResults();
        while (!report.IsCalculationComplete(run.list)) {
            const auto start = std::chrono::steady_clock::now();
            report.DoInitReport(run.list, count);
            const std::chrono::duration<double, std::milli> unit = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, unit.count());
        }
    }
    state.counters["longest_unit_ms"] = longest;
    if (report.GetResultCount() != 1 || report.GetCandidateCount() != 15)
        state.SkipWithError("the calculation is not complete");
    report.SetInteractive(false);
}
BENCHMARK(BM_DFTInteractiveCalculation)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
