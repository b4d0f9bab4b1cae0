// The Langmuir report as a sample's report run makes it, over isotherms of 1,000 points:
// - the whole report (the run and its three pages into a report model) well under 1 ms;
// - the run over the sample and 25 overlay files under 5 ms; the run with its pages drawing
//   every overlay is measured as well.
#include <benchmark/benchmark.h>

#include "reports/fits/LangmuirReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kOverlays = 25;

double LangmuirQuantity(double p) { return 50.0 * 0.05 * p / (1.0 + 0.05 * p); }

// Sample files with their own Langmuir options, each with an isotherm of 1,000 points
// from 1 to 751 mmHg.
void AddLangmuirFiles(CReportBenchFiles& files, int count)
{
    for (int file = 0; file < count; ++file) {
        GAD& gad = files.AddFile(
            [](CReportListBase& reports) {
                auto& langmuir = OwnReport<CLangmuirReportType>(reports);
                langmuir.SetDefaults();
                return std::vector<CReportType*>{&langmuir};
            },
            kPoints,
            [](int i) {
                const double p = 1.0 + 750.0 * i / kPoints;
                return CPressureData(p, p / 760.0, LangmuirQuantity(p));
            });
        gad.CrossSectionalArea = 0.162;
    }
}

// The report as the generator runs it: a fresh type, its run, then every page.
int RunReport(CReportBenchFiles& files, unsigned int count, bool overlays)
{
    CLangmuirReportType report(nullptr, 0);
    report.SetDefaults();
    report.SetShowIsothermPlot(1);
    report.GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = overlays ? 1 : 0;
    report.GetPlot(CLangmuirReportType::IsothermPlot).showOverlays = overlays ? 1 : 0;
    if (!report.DoInitReport(files.isotherms, count))
        return 0;
    return WriteReportPages(report, files.isotherms);
}

void BM_LangmuirReportFullOverOneIsotherm(benchmark::State& state)
{
    CReportBenchFiles files;
    AddLangmuirFiles(files, 1);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(files, 1, false);
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_LangmuirReportFullOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_LangmuirReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CReportBenchFiles files;
    AddLangmuirFiles(files, 1 + kOverlays);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(files, 1 + kOverlays, true);
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_LangmuirReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

void BM_LangmuirRunOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CReportBenchFiles files;
    AddLangmuirFiles(files, 1 + kOverlays);
    CLangmuirReportType report(nullptr, 0);
    report.SetDefaults();
    report.GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    bool good = true;
    for (auto _ : state)
        good = report.DoInitReport(files.isotherms, 1 + kOverlays) && good;
    if (!good || report.HasErrorPage())
        state.SkipWithError("the run did not fit every isotherm");
}
BENCHMARK(BM_LangmuirRunOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
