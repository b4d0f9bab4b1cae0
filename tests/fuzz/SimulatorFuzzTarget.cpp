/*
 * Plays the program's side of a conversation with the demo analyser. The input is split into
 * messages, each is framed as a link fragment and handed to one of six simulated channels, and
 * after each one the script channels take a step and the loopback bus is pumped. No results are
 * compared, so the target finds crashes and similar failures only. The seeds are message sequences
 * in the same form, with script bodies built by the script record class and the other bodies laid
 * out by hand.
 */
#include "tests/fuzz/SimulatorFuzzTarget.h"

#include <algorithm>
#include <string>
#include <vector>

#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/demo/DemoRandom.h"
#include "instrument/demo/ScrCommTransportSim.h"
#include "instrument/demo/SimulateInit.h"
#include "instrument/demo/SimulateManual.h"
#include "instrument/demo/SimulateOperation.h"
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
    // The fragment is the id byte, then the length as four bytes, low byte first, only when the
    // data exceeds kMaxFragmentData, then the data. A long length of 70000 (0x11170) goes out as
    // 70 11 01 00; a message of exactly the maximum size keeps the short form.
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
        // The address of an int stands in for a window: it gives a non-null pointer to register
        // and must not be used as a real CWnd.
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&window));
    }
    ~Bus() {
        // Undone in reverse order, and both pointers are cleared because they refer to members of
        // this object that are about to go.
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }
    linktest::LoopbackBus bus;
    int window = 0;
};

} // namespace

int FuzzSimulatorMessages(const std::uint8_t* data, std::size_t size) {
    // The generator is seeded afresh for every input, so the same bytes give the same run and a
    // saved input can be replayed.
    SeedDemoRandom(1);
    // Declared first so that it is destroyed last: the message bus stays installed while the
    // config, demo analyser and link are taken down.
    Bus bus;
    CInstConfig4810 config(1);
    CDemoPhysical4810 demo(config);
    // Not named again below, but it is built on the demo analyser and has to stay alive through
    // the loop.
    CCommDataLink link(&demo);
    // The position in this table is the channel number used by inputs and seeds. Reordering it
    // would change the meaning of every saved input.
    CCommTransport* channels[6] = {&demo.GetStartupSimulation(), &demo.GetInitSimulation(),
                                   &demo.GetManualSimulation(),  &demo.GetScriptSimulation(4),
                                   &demo.GetScriptSimulation(5), &demo.GetOperationSimulation()};
    ForEachFuzzMessage(data, size, [&](std::uint8_t channel, std::uint8_t id, const std::vector<std::uint8_t>& message) {
        // The remainder makes each channel byte usable: 5, 11 and 17 all reach the operation
        // channel.
        CCommTransport& to = *channels[channel % 6];
        // Compares the channel itself, so it holds for every byte that maps to it. An empty
        // message with id 5 is not padded and goes through as it is.
        if (&to == &demo.GetOperationSimulation() && id == 5 && !message.empty()) {
            // A set-up block is longer than a fuzz message: the message is its start, the
            // rest zero (the fields the simulation reads all lie in the first 12,222 bytes).
            std::vector<std::uint8_t> block(CSimulateOperation::kSetupSize, 0);
            std::copy(message.begin(), message.end(), block.begin());
            Deliver(to, id, block.data(), block.size());
        } else {
            Deliver(to, id, message.data(), message.size());
        }
        // Both script channels step after every message, whichever channel it was for, so a script
        // sent earlier moves on while other messages arrive.
        demo.GetScriptSimulation(4).OnTimer();
        demo.GetScriptSimulation(5).OnTimer();
        // Pumping inside the loop delivers what this message caused before the next one goes in.
        bus.bus.Pump(64);
    });
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeSimulatorMessageSeeds() {
    // The script bodies come from the record class, so their layout follows it without being
    // spelled out here.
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
    // The explicit length is needed because the literal holds zero bytes; without it the string
    // would end at the first one. The other literals with zeros below do the same.
    std::string offer("\x01\x10\x00\x00\x00", 5);
    // An analysis of three targets on port 1, an evacuation on port 2, two degas runs.
    std::string setup(12224, '\0');
    setup[4] = 1;
    setup[44] = 4;
    setup[27] = 1;
    // Three 4-byte values side by side, at offsets 220, 224 and 228.
    for (int j = 0; j < 3; ++j) setup.replace(220 + 4 * j, 4, "\xCD\xCC\xCC\x3D", 4);
    setup[12220] = 3;
    std::string start("\x00\x00\xA0\x40\x00\x00\xA0\x40\x00\x00\x20\x41\x02\x00\x01\x00", 16);
    // A 24-byte head followed by two records of 80 bytes, 184 bytes in all.
    std::string degas(24 + 160, '\0');
    degas[0] = 2;
    degas[8] = 3;
    degas[9] = 11;
    // Record k starts at 24 + 80 * k, so the second starts at 104 and its fields set here lie at
    // 108, 114, 120 and 125.
    for (int k = 0; k < 2; ++k) {
        degas.replace(24 + 80 * k + 4, 4, "\x00\x00\x2A\x43", 4);
        degas[24 + 80 * k + 10] = 10;
        degas[24 + 80 * k + 16] = 2;
        degas[24 + 80 * k + 21] = static_cast<char>(k);
    }
    std::string evacuation(28, '\0');
    evacuation[7] = 1;
    evacuation[8] = 5;
    evacuation.replace(20, 4, "\x00\x00\xA0\x40", 4);
    // Order matters in this sequence: the set-up block goes in ahead of the starts, and the
    // commands after them meet a simulation that already has work.
    std::string operation = FuzzMessage(5, 5, setup) + FuzzMessage(5, 6, "\x01") + FuzzMessage(5, 7, start) +
                            FuzzMessage(5, 15, degas) + FuzzMessage(5, 16, evacuation);
    // Empty messages still make the target step and pump, so these four give the runs some turns
    // before the next commands.
    for (int i = 0; i < 4; ++i) operation += FuzzMessage(5, 0, "");
    operation += FuzzMessage(5, 1, std::string("\x01\x00\x01\x00\x00\x00\x00\x00", 8)) + FuzzMessage(5, 2, "\x01") +
                 FuzzMessage(5, 3, std::string("\x02\x00\x01\x00\x00\x00\x00\x00", 8)) + FuzzMessage(5, 4, "\x01") +
                 FuzzMessage(5, 11, "\x06") + FuzzMessage(5, 12, "\x02") + FuzzMessage(5, 20, "\x03") +
                 FuzzMessage(5, 19, "\x03") + FuzzMessage(5, 17, "\x0B") + FuzzMessage(5, 18, "\x0B") +
                 FuzzMessage(5, 10, "\x06") + FuzzMessage(5, 13, "\x01") + FuzzMessage(5, 14, "\x01") +
                 FuzzMessage(5, 8, std::string("\x00\x00\x00\x01\x00\x00", 6)) +
                 FuzzMessage(5, 9, std::string("\x01\x00\x00\x00\x00\x01", 6)) + FuzzMessage(5, 0, "");
    // The first argument of FuzzMessage is the index into the target's channel table: 3 reaches
    // script simulation 4, and 4 reaches script simulation 5.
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
        {"seed-operation-runs", operation},
    };
}
