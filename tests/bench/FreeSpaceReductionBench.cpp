// The reduction of a collected isotherm, run after every reported point and
// whenever a report or a setting needs the points: the Po model and the
// free-space model are built afresh, then 1,000 points go through the relative
// pressures, the thermal-transpiration correction and the free-space path. It
// must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "calc/isotherm/PointReductions.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/PoMeasured.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr unsigned kPoints = 1000;

struct SIsotherm {
    CNumVector<double> pressures{kPoints};
    CNumVector<double> dosed{kPoints};
    CNumVector<std::uint32_t> times{kPoints};
    std::vector<double> poReadings;
    std::vector<std::uint32_t> poTimes;

    SIsotherm()
    {
        for (unsigned i = 0; i < kPoints; ++i) {
            pressures[i] = 0.001 + 750.0 * i / kPoints;
            dosed[i] = 5.0 + 0.2 * i;
            times[i] = i * 60'000u;
        }
        // A Po reading every two hours of a 1,000-minute run.
        for (std::uint32_t t = 0; t <= kPoints * 60'000u; t += 7'200'000u) {
            poReadings.push_back(760.0 + 0.1 * (t / 7'200'000u));
            poTimes.push_back(t);
        }
    }
};

void BM_ReduceThousandPoints(benchmark::State& state)
{
    const SIsotherm iso;
    CNumVector<double> relative;
    CNumVector<double> corrected;
    CNumVector<double> adsorbed;
    for (auto _ : state) {
        const CMeasuredPo po(iso.poReadings, iso.poTimes, 77.35, 298.0);
        const CCalculatedFreeSpace freeSpace(po, 16.0, 45.0, 0.5, 2.0, 0.0075, 0.0);
        RelativePressuresFromPo(relative, iso.pressures, iso.times, po);
        CorrectTranspiration(corrected, iso.pressures, 9.53, 3.86, po, 0.99);
        AdsorbedFromDosedFreeSpaceModel(adsorbed, iso.dosed, corrected, 0.5, freeSpace, po, 6.2e-5, 0.0);
        benchmark::DoNotOptimize(adsorbed.GetData());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReduceThousandPoints)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
