#pragma once
// The manual-control views' test rig: the manual channel of a unit joined over the
// loopback link to a recording analyser, readings records built byte by byte, and a
// configuration of the wanted port count and transducers.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "instrument/channels/CommManual.h"
#include "instrument/channels/ManualNotify.h"
#include "instrument/config/InstConfig4810.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"

namespace manualtest {

// A 488-byte readings record.
struct Readings {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(CCommManual::kReadingsSize, 0);

    Readings& Byte(int offset, std::uint8_t value)
    {
        bytes[offset] = value;
        return *this;
    }
    Readings& Word(int offset, std::uint16_t value)
    {
        bytes[offset] = static_cast<std::uint8_t>(value);
        bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
        return *this;
    }
    Readings& Long(int offset, std::int32_t value)
    {
        std::memcpy(bytes.data() + offset, &value, 4);
        return *this;
    }
    Readings& Float(int offset, float value)
    {
        std::memcpy(bytes.data() + offset, &value, 4);
        return *this;
    }
    Readings& Double(int offset, double value)
    {
        std::memcpy(bytes.data() + offset, &value, 8);
        return *this;
    }
};

class RecordingNotify : public CManualNotify {
public:
    std::vector<std::string> texts;
    void OnText(const CStr& text) override { texts.push_back(text.ToUtf8()); }
};

// One manual command as the analyser got it: the record type and its body.
struct Command {
    int record = -1;
    std::string body;
};

struct Rig {
    explicit Rig(int ports) : channel(&loop.link, ports) { notify.Attach(&channel); }

    // The commands that reached the analyser since the last call.
    std::vector<Command> Sent()
    {
        loop.bus.Pump();
        std::vector<Command> commands;
        for (const auto& message : analyser.messages) {
            if (message.id != 1 || message.bytes.size() < 8) continue;
            commands.push_back({static_cast<unsigned char>(message.bytes[0]), message.bytes.substr(8)});
        }
        analyser.messages.clear();
        return commands;
    }
    void Receive(const Readings& readings)
    {
        channel.ReceiveMessage(100, readings.bytes.data(), static_cast<std::uint32_t>(readings.bytes.size()));
    }

    linktest::LoopbackLink loop;
    CCommManual channel;
    linktest::RecordingTransport analyser{&loop.pair.GetFarLink(), 2, true};
    RecordingNotify notify;
};

// A unit configuration; the port-count option lets it keep any count.
inline std::shared_ptr<CInstConfig4810> Config(int ports, bool tenTorr, bool oneTorr, bool tenthTorr, short state = 1)
{
    SetOption(CInstConfig4810::kPortCountOption);
    auto config = std::make_shared<CInstConfig4810>(1);
    config->SetNumPorts(static_cast<std::uint8_t>(ports));
    config->SetHas10Torr(tenTorr);
    config->SetHas1Torr(oneTorr);
    config->SetHas100mT(tenthTorr);
    for (std::uint16_t i = 0; i < 6; ++i) config->SetInletName(i, CStr::FromUtf8("Inlet " + std::to_string(i + 1)));
    config->SetState(state);
    return config;
}

}  // namespace manualtest
