// One live move of the fit range on the BET and t-plot interactive pages over a
// 1,000-point isotherm: the range stored, the report recomputed, its graphs, results and
// the isotherm curves refilled (no painting). Each well under 16 ms, one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/fits/gui/BETInteractiveEditor.h"
#include "reports/fits/gui/TPlotInteractiveEditor.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/bench/BenchApplication.h"
#include "tests/bench/ReportBenchFiles.h"
#include "tests/reports/framework/NumberedReportType.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;

// A BET isotherm with C 100 and a monolayer of 50 cm3/g STP.
double BETQuantity(double x) { return 50.0 * 100.0 * x / ((1.0 - x) * (1.0 + 99.0 * x)); }

// One sample file with its own BET and t-plot options and a 1,000-point isotherm; the
// data list is the files' own (the editors share it).
std::shared_ptr<GADList> OneFile(CReportBenchFiles& files, CBETReportType*& bet, CTPlotReportType*& tPlot)
{
    GAD& gad = files.AddFile(
        [&](CReportListBase& reports) {
            bet = &OwnReport<CBETReportType>(reports);
            tPlot = &OwnReport<CTPlotReportType>(reports);
            bet->SetDefaults();
            tPlot->SetDefaults();
            return std::vector<CReportType*>{bet, tPlot};
        },
        kPoints,
        [](int i) {
            const double x = SpreadRelativePressure(i, kPoints);
            return PointAtRelative(x, BETQuantity(x));
        });
    gad.CrossSectionalArea = 0.162;
    gad.DensityFactor = 0.0015468;
    return std::shared_ptr<GADList>(&files.isotherms, [](GADList*) {});
}

void BM_BETInteractiveRangeMove(benchmark::State& state)
{
    EnsureBenchApplication();
    CReportBenchFiles files;
    CBETReportType* bet = nullptr;
    CTPlotReportType* tPlot = nullptr;
    const std::shared_ptr<GADList> isotherms = OneFile(files, bet, tPlot);
    CTestReportType isotherm(102, false);
    CBETInteractiveEditor editor(CBETReportType::kInteractiveTemplate, *bet, &isotherm, isotherms, nullptr);
    int step = 0;
    for (auto _ : state) {
        const double from = 0.05 + 0.0005 * (step++ % 100);
        editor.OnRangeChanged(CBETInteractiveEditor::kRouquerolPane, false, from, from + 0.25);
    }
    if (bet->GetFitLower() < 0.05)
        state.SkipWithError("the range did not reach the report");
}
BENCHMARK(BM_BETInteractiveRangeMove)->Unit(benchmark::kMicrosecond);

void BM_TPlotInteractiveRangeMove(benchmark::State& state)
{
    EnsureBenchApplication();
    CReportBenchFiles files;
    CBETReportType* bet = nullptr;
    CTPlotReportType* tPlot = nullptr;
    const std::shared_ptr<GADList> isotherms = OneFile(files, bet, tPlot);
    CTestReportType isotherm(102, false);
    CTPlotInteractiveEditor editor(*tPlot, &isotherm, isotherms, nullptr);
    // The range window speaks the user's length unit.
    const TFormatter<double>& thickness = DThickness::StaticFormatter();
    int step = 0;
    for (auto _ : state) {
        const double from = 3.5 + 0.01 * (step++ % 100);
        editor.OnRangeChanged(CTPlotInteractiveEditor::kPlotPane, false, thickness.ToDisplay(from),
                              thickness.ToDisplay(from + 1.5));
    }
    if (tPlot->GetThicknessMin() < 3.5)
        state.SkipWithError("the range did not reach the report");
}
BENCHMARK(BM_TPlotInteractiveRangeMove)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
