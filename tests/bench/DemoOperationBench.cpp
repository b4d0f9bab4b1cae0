// One step of the demo analyser's operation simulation with six analyses and twelve degas
// runs under way: the demo steps once for every status poll of the program.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "instrument/demo/SimulateOperation.h"
#include "scripts/records/LittleEndianBytes.h"

namespace VESTRA_BENCH_FILE {

namespace {

// Every port's set-up block with 2000 targets and all twelve degas ports in one block of
// five steps, then the starts.
void StartEverything(CSimulateOperation& sim) {
    std::vector<std::uint8_t> setup(CSimulateOperation::kSetupSize, 0);
    setup[27] = 1;  // the free space measured
    setup[44] = 1;
    for (int j = 0; j < 2000; ++j) StoreLE<float>(setup.data() + 220 + 4 * j, 0.0005f * j);
    StoreLE<std::uint16_t>(setup.data() + 12220, 2000);
    for (std::uint8_t p = 0; p < CSimulateOperation::kPorts; ++p) {
        setup[4] = p;
        sim.ReceiveMessage(5, setup.data(), CSimulateOperation::kSetupSize);
        const std::uint8_t port[1] = {p};
        sim.ReceiveMessage(14, port, 1);
        sim.ReceiveMessage(6, port, 1);
    }
    std::vector<std::uint8_t> degas(984, 0);
    degas[0] = CSimulateOperation::kDegasPorts;
    for (int k = 0; k < CSimulateOperation::kDegasPorts; ++k) {
        degas[8 + k] = static_cast<std::uint8_t>(k);
        std::uint8_t* entry = degas.data() + 24 + 80 * k;
        StoreLE<float>(entry + 4, 1.0f);
        StoreLE<std::uint16_t>(entry + 10, 10);
        StoreLE<std::uint16_t>(entry + 16, 5);
        for (int s = 0; s < 5; ++s) {
            StoreLE<float>(entry + 24 + 4 * s, 2.0f);
            StoreLE<std::uint16_t>(entry + 48 + 2 * s, 300);
        }
    }
    sim.ReceiveMessage(15, degas.data(), static_cast<std::uint32_t>(degas.size()));
}

void BM_DemoOperationStepSixAnalysesTwelveDegasRuns(benchmark::State& state) {
    // Without a link the status goes nowhere: the step itself is measured.
    CSimulateOperation sim(nullptr);
    StartEverything(sim);
    int steps = 0;
    for (auto _ : state) {
        sim.Step();
        // A degas run of these five steps lasts some 400 ticks: everything starts afresh
        // before the first run ends.
        if (++steps == 300) {
            state.PauseTiming();
            StartEverything(sim);
            steps = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(sim.GetStatus()[0]);
}
BENCHMARK(BM_DemoOperationStepSixAnalysesTwelveDegasRuns);

} // namespace

}  // namespace VESTRA_BENCH_FILE
