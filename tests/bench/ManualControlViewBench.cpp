// One readings record that opens or closes all 25 valves, applied to the 6-port manual-
// control schematic: the channel's items reach the view, which redraws the changed valves
// into its buffer at the end of the readings (FlushPending). Readings arrive several
// times a second while the Instrument window is open.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "instrument/channels/CommManual.h"
#include "instrument/config/InstConfig4810.h"
#include "core/options/OptionFlags.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "platform/gui/DialogFonts.h"
#include "tests/bench/BenchApplication.h"

namespace VESTRA_BENCH_FILE {

namespace {

void BM_ManualControlView25Valves(benchmark::State& state)
{
    EnsureBenchApplication();
    platform::InstallDialogFonts();
    SetOption(CInstConfig4810::kPortCountOption);
    auto config = std::make_shared<CInstConfig4810>(1);
    config->SetNumPorts(6);
    config->SetHas10Torr(true);
    config->SetHas1Torr(true);
    config->SetState(1);
    CCommManual channel(nullptr, 6);
    CManualControlView4810 view(nullptr, 0, 0, 800, 540, &channel, config);
    std::vector<std::vector<std::uint8_t>> records(2, std::vector<std::uint8_t>(CCommManual::kReadingsSize, 0));
    for (int valve = 0; valve < CCommManual::kValveCount; ++valve) records[1][valve] = 1;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& record = records[n++ % 2];
        channel.ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    }
    benchmark::DoNotOptimize(view.GetScreen().constBits());
    ClearOption(CInstConfig4810::kPortCountOption);
}
BENCHMARK(BM_ManualControlView25Valves);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
