// The surface-area engines run for every isotherm a report shows, again on every
// change of a range or an option:
// - a BET reduction of 1,000 points stays under 50 µs;
// - a t-plot of 1,000 points through the Broekhoff-de Boer curve (an iterative solve
//   per point) stays under 1 ms.
#include <benchmark/benchmark.h>

#include "calc/BETCalculation.h"
#include "calc/TPlotCalc.h"
#include "calc/thickness/ThicknessFunction.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr unsigned kPoints = 1000;

double BETQuantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

void BM_BETCalculation(benchmark::State& state)
{
    SBETCalcInput input;
    input.relativePressures.SetSize(kPoints);
    input.quantities.SetSize(kPoints);
    input.flags.SetSize(kPoints);
    input.crossSection = 0.162;
    for (unsigned i = 0; i < kPoints; ++i) {
        const double x = 0.01 + 0.98 * i / kPoints;
        input.relativePressures[i] = x;
        input.quantities[i] = BETQuantity(x);
        input.flags[i] = static_cast<short>(x >= 0.05 && x <= 0.3 ? 7 : 3);
    }
    for (auto _ : state) {
        CNumBETCalculation bet(input);
        benchmark::DoNotOptimize(bet.surfaceArea);
    }
}
BENCHMARK(BM_BETCalculation)->Unit(benchmark::kMicrosecond);

void BM_TPlotBroekhoffDeBoer(benchmark::State& state)
{
    const CThicknessFunction curve(CThicknessFunction::BroekhoffDeBoer);
    STPlotCalcInput input;
    for (unsigned i = 0; i < kPoints; ++i) {
        const double x = 0.01 + 0.98 * i / kPoints;
        input.relativePressures.push_back(x);
        input.quantities.push_back(15.0 + 12.0 * x * 10.0);
    }
    input.densityFactor = 0.0015468;
    input.thickness = &curve;
    input.thicknessLow = 3.5;
    input.thicknessHigh = 5.0;
    input.referenceArea = 300.0;
    for (auto _ : state) {
        CTPlotCalc tplot(input);
        benchmark::DoNotOptimize(tplot.externalArea);
    }
}
BENCHMARK(BM_TPlotBroekhoffDeBoer)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
