// The F-plot report over a sample of 1,000 points compared with a reference of 1,000
// points, both well under a millisecond:
// - the comparison alone (the run over the sample);
// - the whole report (the run and its table and graph pages into a report model).
#include <benchmark/benchmark.h>

#include "reports/fits/FPlotReportType.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;

double Quantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// A sample file with its own F-plot options and an isotherm of 1,000 points.
void AddFPlotFile(CReportBenchFiles& files)
{
    files.AddFile(
        [](CReportListBase& reports) {
            auto& own = OwnReport<CFPlotReportType>(reports);
            own.SetDefaults();
            return std::vector<CReportType*>{&own};
        },
        kPoints,
        [](int i) {
            const double x = SpreadRelativePressure(i, kPoints);
            return PointAtRelative(x, Quantity(x));
        });
}

// A report with its reference set, as the generator opens it: 1,000 points of a slightly
// different isotherm.
void SetReference(CFPlotReportType& report)
{
    report.SetReferenceFile(CFileSpec(CStr(u"/data/ref.SMP")));
    report.ClearReferencePoints();
    for (int i = 0; i < kPoints; ++i) {
        const double x = 0.005 + 0.99 * i / kPoints;
        report.AppendReferencePoint(x, 1.1 * Quantity(x));
    }
}

void BM_FPlotComparisonOfOneThousandPoints(benchmark::State& state)
{
    CReportBenchFiles files;
    AddFPlotFile(files);
    CFPlotReportType report(nullptr, 0);
    SetReference(report);
    bool good = true;
    for (auto _ : state)
        good = report.DoInitReport(files.isotherms, 1) && good;
    if (!good || report.GetComparisonPoints().size() != kPoints)
        state.SkipWithError("the comparison did not take every point");
}
BENCHMARK(BM_FPlotComparisonOfOneThousandPoints)->Unit(benchmark::kMicrosecond);

void BM_FPlotReportFull(benchmark::State& state)
{
    CReportBenchFiles files;
    AddFPlotFile(files);
    int pages = 0;
    for (auto _ : state) {
        CFPlotReportType report(nullptr, 0);
        SetReference(report);
        if (!report.DoInitReport(files.isotherms, 1))
            break;
        pages = WriteReportPages(report, files.isotherms);
    }
    if (pages != 2)
        state.SkipWithError("the report did not run or did not write its two pages");
}
BENCHMARK(BM_FPlotReportFull)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
