#include "tests/fuzz/SimulatorFuzzTarget.h"

#include <vector>

#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/demo/DemoRandom.h"
#include "instrument/demo/ScrCommTransportSim.h"
#include "instrument/demo/SimulateInit.h"
#include "instrument/demo/SimulateManual.h"
#include "instrument/demo/SimulateStartupArm.h"
#include "instrument/link/CommDataLink.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "scripts/records/Script4810.h"
#include "tests/fuzz/FuzzMessages.h"
#include "tests/instrument/link/LoopbackBus.h"

namespace {

// The channel as the far side's link would hand it the message: one fragment, with the
// long header when the message does not fit a short one.
void Deliver(CCommTransport& channel, std::uint8_t id, const std::uint8_t* bytes, std::size_t length) {
    std::vector<std::uint8_t> fragment;
    fragment.push_back(id);
    if (length > CCommTransport::kMaxFragmentData) {
        for (int i = 0; i < 4; ++i) fragment.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    }
    fragment.insert(fragment.end(), bytes, bytes + length);
    channel.OnData(fragment.data(), static_cast<std::uint32_t>(fragment.size()));
}

// Installs the message queue and main window the loopback posts to, for one run.
struct Bus {
    Bus() {
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&window));
    }
    ~Bus() {
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }
    linktest::LoopbackBus bus;
    int window = 0;
};

} // namespace

int FuzzSimulatorMessages(const std::uint8_t* data, std::size_t size) {
    SeedDemoRandom(1);
    Bus bus;
    CInstConfig4810 config(1);
    CDemoPhysical4810 demo(config);
    CCommDataLink link(&demo);
    CCommTransport* channels[6] = {&demo.GetStartupSimulation(), &demo.GetInitSimulation(),
                                   &demo.GetManualSimulation(),  &demo.GetScriptSimulation(4),
                                   &demo.GetScriptSimulation(5), &demo.GetScriptSimulation(4)};
    ForEachFuzzMessage(data, size, [&](std::uint8_t channel, std::uint8_t id, const std::vector<std::uint8_t>& message) {
        Deliver(*channels[channel % 6], id, message.data(), message.size());
        demo.GetScriptSimulation(4).OnTimer();
        demo.GetScriptSimulation(5).OnTimer();
        bus.bus.Pump(64);
    });
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeSimulatorMessageSeeds() {
    CScrScript4810 manual(CScrScript4810::kManualCommandCapacity);
    manual.AddRecord6(1, 2, 50.0);
    manual.AddRecord14(3, 1, 400.0, 10.0);
    manual.AddRecord16(2);
    const std::vector<std::uint8_t> manualBytes = manual.Detach();
    CScrScript4810 script(4096);
    const std::int16_t channels[3] = {1, 2, 3};
    script.AddRecord32760(1);
    script.AddRecord32761(0, 4);
    script.AddRecord32754(2);
    script.AddRecord32765(1);
    script.AddRecord32764(0, 3, channels);
    script.AddRecord24(5, 0, 2.0, 3.0);
    script.AddRecord32755();
    const std::vector<std::uint8_t> scriptBytes = script.Detach();
    std::string offer("\x01\x10\x00\x00\x00", 5);
    return {
        {"seed-startup-download", FuzzMessage(0, 6, offer) + FuzzMessage(0, 8, std::string(16, 'f')) + FuzzMessage(0, 4, "") +
                                      FuzzMessage(0, 10, "0123456789AB") + FuzzMessage(0, 11, "") +
                                      FuzzMessage(0, 17, "\x01\x02\x03\x04")},
        {"seed-init-calibration", FuzzMessage(1, 0, "") + FuzzMessage(1, 1, std::string(4, '\0')) +
                                      FuzzMessage(1, 2, std::string(640, '\x01')) + FuzzMessage(1, 3, "")},
        {"seed-manual-script", FuzzMessage(2, 1, std::string(manualBytes.begin(), manualBytes.end())) +
                                   FuzzMessage(2, 14, std::string(8, '\x02')) + FuzzMessage(2, 15, "") + FuzzMessage(2, 0, "")},
        {"seed-script-recordings", FuzzMessage(3, 3, std::string(scriptBytes.begin(), scriptBytes.end())) +
                                       std::string(40, '\x05') + FuzzMessage(3, 2, std::string(4, '\0')) +
                                       FuzzMessage(4, 9, "") + FuzzMessage(3, 10, "")},
    };
}
