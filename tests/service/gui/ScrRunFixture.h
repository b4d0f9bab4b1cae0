#pragma once
// A script monitor over a far side the test plays: a script channel without link whose
// sent messages the test takes back, status blocks (message 11), data items (12) and
// replies (13) built byte by byte, the shared tick on virtual time, and a run's samples
// with test sample documents on chosen ports.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "scripts/records/Script4810.h"
#include "service/gui/ScrAnlMon.h"
#include "tests/instrument/link/SentMessages.h"
#include "tests/sample/ports/PortSampleTestSupport.h"

namespace scrrun_test {

inline std::uint32_t g_now = 1000;
inline std::uint32_t VirtualNow() { return g_now; }

inline void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// One status row: oldest segment held, newest segment, points in the newest.
struct SRow {
    std::uint16_t oldest = 0;
    std::uint16_t newest = 0;
    std::uint16_t points = 0;
};

// A status block's header fields.
struct SStatus {
    signed char runState = 1;
    std::uint8_t held = 0;
    std::uint16_t step = 0;
    std::uint8_t prompt = 0;
    std::uint8_t promptKind = 0;
    std::uint16_t promptId = 0;
    std::uint8_t dataPrompt = 0;
    std::uint16_t valueId = 0;
    std::uint16_t logFirst = 0;
    std::uint16_t logNext = 0;
    std::vector<SRow> rows{};
};

inline std::vector<std::uint8_t> StatusBytes(const SStatus& s)
{
    std::vector<std::uint8_t> bytes(CScrCommTransport::kHeaderSize + 8 * s.rows.size(), 0);
    bytes[4] = static_cast<std::uint8_t>(s.runState);
    bytes[5] = s.held;
    Put16(bytes, 6, s.step);
    bytes[12] = s.prompt;
    bytes[13] = s.promptKind;
    Put16(bytes, 14, s.promptId);
    bytes[18] = s.dataPrompt;
    Put16(bytes, 20, s.valueId);
    Put16(bytes, 22, s.logFirst);
    Put16(bytes, 24, s.logNext);
    Put16(bytes, 26, static_cast<std::uint16_t>(s.rows.size()));
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        Put16(bytes, 28 + 8 * i, s.rows[i].oldest);
        Put16(bytes, 30 + 8 * i, s.rows[i].newest);
        Put16(bytes, 32 + 8 * i, s.rows[i].points);
    }
    return bytes;
}

// A data reply: the 12-byte head and `rows` rows of the time and `values` floats.
inline std::vector<std::uint8_t> ReplyBytes(std::uint16_t recording, std::uint16_t segment, std::uint16_t points,
                                            bool last = false, std::uint16_t values = 1, int rows = -1)
{
    const std::size_t present = rows < 0 ? points : static_cast<std::size_t>(rows);
    std::vector<std::uint8_t> bytes(12 + present * (values + 1u) * 4u, 0);
    Put16(bytes, 0, recording);
    Put16(bytes, 2, values);
    Put16(bytes, 4, last ? 1 : 0);
    Put16(bytes, 6, segment);
    Put16(bytes, 8, points);
    return bytes;
}

// The monitor with what the service test supplies replaced by counters.
class CTestMonitor : public CScrAnlMon {
public:
    using CScrAnlMon::CScrAnlMon;

    CStr GetTitle() const override { return CStr(u"Unit 1 Service Test"); }
    CStr GetPromptText(std::uint8_t kind, std::uint16_t id) const override
    {
        return CStr::FromUtf8("prompt " + std::to_string(kind) + "/" + std::to_string(id));
    }
    void WriteScript(CScrScript4810& script) override { script.AddRecord32752(); }
    std::uint16_t GetStepCount() const override { return 8; }
    void OnRunStarted() override { ++started; }
    void OnRunFinishing() override { ++finishing; }
    void RecordInstrumentIdentity() override { ++identities; }
    void OnDataReply(const std::vector<std::uint8_t>& reply, std::uint16_t pointsHeld) override
    {
        replies.push_back({reply[0] | (reply[1] << 8), reply[6] | (reply[7] << 8), pointsHeld});
    }
    void AttachRunLog() override { ++logAttached; }
    void DetachRunLog() override { ++logDetached; }
    void OnRunEnded() override { ++ended; }
    void SaveSamples() override { ++saves; }

    struct SReply {
        int recording;
        int segment;
        int pointsHeld;
        bool operator==(const SReply&) const = default;
    };
    int started = 0;
    int finishing = 0;
    int identities = 0;
    int logAttached = 0;
    int logDetached = 0;
    int ended = 0;
    int saves = 0;
    std::vector<SReply> replies;
};

// A consumer of data items, so that items (message 12) reach the channel's observers.
class CItemConsumer : public CScrDataNotify {
public:
    using CScrDataNotify::CScrDataNotify;
};

class ScrRunTest : public port_sample_test::CPortSampleFixture {
protected:
    ScrRunTest() { g_now = 1000; }
    ~ScrRunTest() override
    {
        monitor.reset();
        GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ReplyTimeout"), CStr());
    }

    // The samples list with test documents on the ports, each with the port state.
    void SamplesOn(const std::vector<std::pair<int, std::uint16_t>>& ports)
    {
        for (const auto& [port, state] : ports) {
            auto sample = std::make_shared<sample_base_test::CTestSample>(
                manager, File("p" + std::to_string(port) + ".svt"), 4);
            keep.push_back(sample);
            samples->SetSample(port, sample);
            samples->SetPortResult(port, state);
        }
    }

    CTestMonitor& Make()
    {
        monitor = std::make_unique<CTestMonitor>(nullptr, channel.get(), config, samples);
        return *monitor;
    }

    void Status(const SStatus& status)
    {
        const std::vector<std::uint8_t> bytes = StatusBytes(status);
        channel->ReceiveMessage(11, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    void Reply(const std::vector<std::uint8_t>& bytes)
    {
        channel->ReceiveMessage(13, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    // Log items with these numbers (message 12), asked for by a consumer.
    void Items(const std::vector<std::uint16_t>& numbers)
    {
        channel->RequestData(0, &consumer);
        std::vector<std::uint8_t> bytes;
        for (std::uint16_t number : numbers) {
            std::vector<std::uint8_t> item(8, 0);
            Put16(item, 0, 8);
            Put16(item, 2, number);
            bytes.insert(bytes.end(), item.begin(), item.end());
        }
        channel->ReceiveMessage(12, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }

    // The messages sent since the last call.
    std::vector<linktest::SSentMessage> Sent() { return linktest::TakeSentMessages(*channel); }
    std::vector<int> SentIds()
    {
        std::vector<int> ids;
        for (const auto& message : Sent())
            ids.push_back(message.id);
        return ids;
    }
    // The (recording, segment) of the segment requests sent since the last call.
    std::vector<std::pair<int, int>> Requests()
    {
        std::vector<std::pair<int, int>> asked;
        for (const auto& message : Sent())
            if (message.id == 2 && message.data.size() >= 4)
                asked.emplace_back(message.data[0] | (message.data[1] << 8), message.data[2] | (message.data[3] << 8));
        return asked;
    }

    void Tick(std::uint32_t ms)
    {
        for (std::uint32_t passed = 0; passed < ms; passed += CTimeOneShot::kTickMs) {
            g_now += CTimeOneShot::kTickMs;
            CTimeOneShot::RunDueTimers();
        }
    }

    CScopedTickClock clock{&VirtualNow};
    std::unique_ptr<CScrCommTransport> channel = std::make_unique<CScrCommTransport>(nullptr, 4);
    std::shared_ptr<CInstConfigBase> config = std::make_shared<CInstConfigBase>(1, CStr(), CStr(u"Unit %d"), 0);
    std::shared_ptr<CAnalysisSamplesData> samples = std::make_shared<CAnalysisSamplesData>(300, 6, 0, 0);
    std::vector<std::shared_ptr<sample_base_test::CTestSample>> keep;
    CItemConsumer consumer{channel.get()};
    std::unique_ptr<CTestMonitor> monitor;
};

}  // namespace scrrun_test
