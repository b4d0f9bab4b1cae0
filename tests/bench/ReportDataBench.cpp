// What every report page asks of an isotherm many times over: its points in the report's
// range and the quantity at a pressure over 1,000 points (well under 20 and 100 µs), and
// the cycles of a scanning isotherm of 10,000 points in 50 cycles (well under 1 ms).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "conditions/tables/PressureTable.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/reflection/VXPoint.h"
#include "tests/reports/framework/NumberedReportType.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

using sample_base_test::CTestSample;
using sample_base_test::SpecOf;

constexpr int kPoints = 1000;

// A sample whose report options hold one BET report over its whole range.
class CBenchSample : public CTestSample {
public:
    using CTestSample::CTestSample;
    // A const method hands out a non-const pointer, which is why options is mutable.
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    // The factory makes the one report type of these options, with number 103, the number that
    // Bet() and the interpolation bench ask for.
    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CTestReportType(103, true); }}};
};

// The members are initialised in the order they are declared, and that order matters: the sample
// needs the manager and the folder, reports calls Bet(), which reads the sample's options, and gad
// takes both the sample and reports. The constructor body fills in the points after that.
struct SThousandPoints {
    SThousandPoints()
    {
        for (int i = 0; i < kPoints; ++i) {
            // Runs from 0.001 to 0.99001, so all points lie inside the range 0 to 1.
            const double relative = 0.001 + 0.99 * i / kPoints;
            gad.Points.InsertRow(CPressureData(760.0 * relative, relative, 10.0 + 50.0 * relative), i);
        }
        gad.AdsorptionCount = kPoints;
    }
    const CTestReportType& Bet() const
    {
        return *dynamic_cast<const CTestReportType*>(sample.options.GetReportList().GetById(103));
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    CBenchSample sample{manager, SpecOf(folder / "bench.SMP"), 4};
    CTableReportList reports{{&Bet()}};
    GAD gad{&sample, reports};
};

void BM_ReportPointsThousand(benchmark::State& state)
{
    SThousandPoints data;
    TDynamicTableBase<CVXPoint, 0> table;
    for (auto _ : state) {
        data.gad.GetReportPoints(table, 1, data.Bet());
        benchmark::DoNotOptimize(table.GetCount());
    }
    // The table is reused by all iterations, so this holds only if a call replaces the earlier
    // rows and leaves no point out.
    if (table.GetCount() != kPoints)
        state.SkipWithError("not every point was in the range");
}
BENCHMARK(BM_ReportPointsThousand)->Unit(benchmark::kMicrosecond);

void BM_InterpolatedValueAtPressureThousand(benchmark::State& state)
{
    SThousandPoints data;
    const CPressureRange whole(0.0, 1.0, 1);
    for (auto _ : state) {
        // Lies between point 435 (0.43165) and point 436 (0.43264), so no stored point matches it
        // exactly. Both variables are set afresh in each iteration, so a call cannot start from
        // values left by the one before.
        double pressure = 0.4321;
        double quantity = 0.0;
        benchmark::DoNotOptimize(data.gad.GetValueAtPressure(pressure, quantity, 103, whole, GAD::Adsorption, true));
        benchmark::DoNotOptimize(quantity);
    }
}
BENCHMARK(BM_InterpolatedValueAtPressureThousand)->Unit(benchmark::kMicrosecond);

// The table of all 10,000 rows and the one of the first cycle are filled before timing, so the
// loop measures BuildCycles alone.
void BM_BuildCyclesTenThousandInFifty(benchmark::State& state)
{
    constexpr int kCycles = 50;
    constexpr int kPerCycle = 200;  // 100 points up, 100 down
    const CTableReportList reports;
    CPressureTable first(reports);
    CPressureTable all(reports);
    for (int i = 0; i < kCycles * kPerCycle; ++i) {
        const int step = i % kPerCycle;
        // Steps 0 to 99 climb from 0.05 to 0.941; steps 100 to 199 fall from 0.95 to 0.059. The
        // peak is thus the first row of the falling half, and the next cycle starts again at 0.05.
        const double relative = step < kPerCycle / 2 ? 0.05 + 0.009 * step : 0.95 - 0.009 * (step - kPerCycle / 2);
        const CPressureData row(760.0 * relative, relative, 10.0 + 50.0 * relative);
        all.InsertRow(row, all.GetCount());
        if (i < kPerCycle)
            first.InsertRow(row, first.GetCount());
    }
    GAD gad(nullptr, reports);
    // The gad itself holds just the first cycle, 100 points up and 100 down; the later cycles
    // reach it through the table passed to BuildCycles.
    gad.AdsorptionCount = kPerCycle / 2;
    gad.DesorptionCount = kPerCycle / 2;
    gad.CopyPoints(first);
    for (auto _ : state) {
        gad.BuildCycles(all);
        benchmark::DoNotOptimize(gad.GetCycleCount());
    }
    // BuildCycles runs repeatedly on the same gad, so the count stays at 50 only if a call starts
    // over and does not add to the cycles found before.
    if (gad.GetCycleCount() != kCycles)
        state.SkipWithError("the cycles were not all found");
}
BENCHMARK(BM_BuildCyclesTenThousandInFifty)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
