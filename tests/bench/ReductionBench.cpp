// The collected data's recalculation, run after every status record of an analysis
// and before every report: 1,000 points with the thermal-transpiration correction must
// stay well under a millisecond, and smoothing a 600-point low-pressure region well
// under 50 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/IsothermSmooth.h"
#include "platform/ProgramFolder.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

void BM_RecalculateThousandPointsWithThermalTranspiration(benchmark::State& state)
{
    TempFolder program;
    platform::SetProgramFolder(program.Path(), "vestra");
    collected_test::S4850Section s;
    CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
    s.data.SetAdsorptive(&adsorptive);
    CGasAdsReportOpt options(static_cast<CCoordSubset*>(nullptr), {});
    options.SetUseThermTransCorrection(1);
    s.data.SetReportOptions(&options);
    std::vector<double> pressures, dosed;
    for (int i = 0; i < 1000; ++i) {
        pressures.push_back(0.001 + 750.0 * i / 1000);
        dosed.push_back(5.0 + 0.2 * i);
    }
    s.SetPoints(pressures, dosed, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.data.Recalculate(true));
}
BENCHMARK(BM_RecalculateThousandPointsWithThermalTranspiration)->Unit(benchmark::kMicrosecond);

void BM_SmoothSixHundredPointRegion(benchmark::State& state)
{
    // 600 points below P / Po = 0.1 up to 71 cm3/g, then one at 100 cm3/g: the first
    // 600 form the region (all below 0.9 of that point), resampled to the 1,000 cap.
    TDynamicTableBase<CVXPoint, 0> isotherm;
    for (int k = 1; k <= 600; ++k) {
        const double p = 50.0 * k / 600;
        isotherm.Append(CVXPoint(p, 10 * std::sqrt(p)));
    }
    for (const auto& [p, v] : {std::pair{70.0, 100.0}, std::pair{300.0, 150.0}, std::pair{700.0, 200.0}})
        isotherm.Append(CVXPoint(p, v));
    for (auto _ : state) {
        TDynamicTableBase<CVXPoint, 0> points = isotherm;
        CIsothermSmooth smoother;
        benchmark::DoNotOptimize(smoother.Smooth(760, points));
    }
}
BENCHMARK(BM_SmoothSixHundredPointRegion)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
