// The collected data asks its Po and temperature block for a Po model on every
// recalculation and then takes Po at the time of each point. For a run of 10,000
// points that measured Po for each point (10,000 readings) or at intervals, building
// the model and the 10,000 lookups must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/models/PoAndT.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr std::uint16_t kPoints = 10000;

void Run(benchmark::State& state, std::uint16_t poType)
{
    CGasCollPoAndT block(nullptr, nullptr, nullptr);
    block.PoType = poType;
    // One reading per point, a minute apart; at intervals one every 100 minutes.
    for (std::uint16_t i = 0; i < kPoints; ++i) {
        block.SetMeasureEachPoint(i, 760.0 + 0.001 * i, i);
        if (i % 100 == 0)
            block.measureIntervalTable.SetPoint(i / 100, 760.0 + 0.1 * i, i);
    }
    std::vector<std::uint32_t> times(kPoints);
    for (std::uint32_t i = 0; i < kPoints; ++i)
        times[i] = i * 60'000u + 30'000u;
    std::vector<double> po(kPoints);
    for (auto _ : state) {
        const std::shared_ptr<CPoAndT> model = block.GetPoModel();
        for (std::size_t i = 0; i < times.size(); ++i)
            po[i] = model->GetPoAtTime(times[i]);
        benchmark::DoNotOptimize(po.data());
        benchmark::ClobberMemory();
    }
}

void BM_PoModelForEachPointReadings(benchmark::State& state)
{
    Run(state, 5);
}
BENCHMARK(BM_PoModelForEachPointReadings)->Unit(benchmark::kMicrosecond);

void BM_PoModelForIntervalReadings(benchmark::State& state)
{
    Run(state, 1);
}
BENCHMARK(BM_PoModelForIntervalReadings)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
