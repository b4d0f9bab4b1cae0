// The simulated manual channel: its initial readings, the records that change them, and
// the program's manual channel talking to it over the loopback link.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/io/Crc16.h"
#include "instrument/channels/CommManual.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/demo/SimulateInit.h"
#include "instrument/demo/SimulateManual.h"
#include "instrument/demo/SimulateOperation.h"
#include "scripts/records/LittleEndianBytes.h"
#include "scripts/records/Script4810.h"
#include "tests/instrument/demo/DemoTestSupport.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace demotest;

std::vector<std::uint8_t> Bytes(const std::uint8_t* at, std::size_t count) { return {at, at + count}; }

class Sink : public CManualSnk {
public:
    std::vector<std::string> valves;
    std::vector<std::uint32_t> replies;
    void OnValve(int valve, bool open) override { valves.push_back(std::to_string(valve) + (open ? " open" : " closed")); }
    void OnReply101(std::uint32_t value) override { replies.push_back(value); }
    void OnReply102(std::uint32_t value) override { replies.push_back(value); }
};

std::uint32_t FloatBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

TEST(SimulateManualTest, TheInitialReadingsFollowTheLowPressureTransducer)
{
    for (const auto& [has100mT, crc] : {std::pair{false, 0x5749}, std::pair{true, 0xDAD3}}) {
        CleanUnit unit;
        if (has100mT) {
            SetOption(kDemoSettingsOption);
            GetProgramSettings().WriteString(CStr(kSection), CStr(u"DemoHas100mT"), CStr(u"1"));
        }
        DemoLoop loop;
        EXPECT_EQ(Crc16Update(loop.demo.GetManualSimulation().GetReadings(), CSimulateManual::kReadingsSize, 0), crc)
            << has100mT;
    }
}

TEST(SimulateManualTest, AServoTargetAboveTenShowsTheLowTransducerAtItsLimit)
{
    CleanUnit unit;
    DemoLoop loop;
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    script.AddRecord6(1, 3, 50.0);
    const std::vector<std::uint8_t> bytes = script.Detach();
    linktest::RecordingTransport program(&loop.link, 2, true);
    program.SendText(1, std::string(bytes.begin(), bytes.end()));
    loop.bus.Pump();
    // The record sends the readings, and so does the end of the script.
    ASSERT_EQ(program.messages.size(), 2u);
    EXPECT_EQ(program.messages[1].id, 100);
    EXPECT_EQ(program.messages[1].length, 488u);
    const std::uint8_t* r = loop.demo.GetManualSimulation().GetReadings();
    for (std::size_t at : {56u, 128u}) EXPECT_EQ(Bytes(r + at, 4), (std::vector<std::uint8_t>{0x00, 0x00, 0x48, 0x42}));
    for (std::size_t at : {60u, 132u}) EXPECT_EQ(Bytes(r + at, 4), (std::vector<std::uint8_t>{0x97, 0xFF, 0x1F, 0x41}));
}

TEST(SimulateManualTest, AVolumeCalibrationRecordSendsTheReadingsAsEveryHandledRecordDoes)
{
    CleanUnit unit;
    DemoLoop loop;
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    script.AddRecord24(3, 0, 1.0, 2.0);
    const std::vector<std::uint8_t> bytes = script.Detach();
    linktest::RecordingTransport program(&loop.link, 2, true);
    program.SendText(1, std::string(bytes.begin(), bytes.end()));
    loop.bus.Pump();
    // The record's readings, then those of the end of the script.
    ASSERT_EQ(program.messages.size(), 2u);
    for (const auto& message : program.messages) {
        EXPECT_EQ(message.id, 100);
        EXPECT_EQ(message.length, 488u);
    }
}

// The readings follow what the analyser's runs do, and the readings the program asks for
// first tell the moment of the status it asks for next. A port evacuation on port 2 at
// 5 mmHg/s from 350 mmHg: each poll of the readings moves the analyser one step (2.5 mmHg);
// the manifold (and the 10-Torr and 1-Torr transducers at their limits) and the port's own
// transducer read its pressure, the pump's gauge its top, 1000 µmHg, and the status that
// follows shows that pressure. An analysis over an entered p° on port 4 (no saturation table: its
// p° tube reads 760 mmHg) shows its p° tube and the pressure of its point, while the
// manifold, open to the first port whose run goes on, still reads the evacuation's.
TEST(SimulateManualTest, TheReadingsFollowTheAnalysersRuns)
{
    CleanUnit unit;
    DemoLoop loop;
    CSimulateOperation& analyser = loop.demo.GetOperationSimulation();
    linktest::RecordingTransport program(&loop.link, 2, true);
    const std::uint8_t* r = loop.demo.GetManualSimulation().GetReadings();
    const auto reading = [r](std::uint32_t at) {
        EXPECT_EQ(LoadLE<float>(r + at), LoadLE<float>(r + at + 72)) << at;
        return LoadLE<float>(r + at);
    };
    const auto status = [&analyser](int port) { return LoadLE<double>(analyser.GetStatus() + 192 + 80 * port + 40); };

    std::vector<std::uint8_t> start(16, 0);
    StoreLE<float>(start.data(), 5.0f);
    StoreLE<float>(start.data() + 4, 5.0f);
    StoreLE<float>(start.data() + 8, 100.0f);
    start[12] = 1;
    analyser.ReceiveMessage(7, start.data(), 16);
    for (const float pressure : {347.5f, 345.0f}) {
        program.SendPoll();
        loop.bus.Pump();
        EXPECT_EQ(reading(56), pressure);
        EXPECT_EQ(reading(60), 9.9999f);
        EXPECT_EQ(reading(64), 0.99999f);
        EXPECT_EQ(reading(52), 1000.0f);
        EXPECT_EQ(reading(72), pressure);
        EXPECT_EQ(reading(96), 0.0f);
        EXPECT_EQ(reading(48), 298.0f);
        analyser.ReceiveMessage(0, nullptr, 0);
        EXPECT_EQ(status(1), pressure) << "the status of the readings' moment";
    }

    // Port 4: an entered p° of 760 mmHg, one target of 0.5, its point after 60 steps.
    std::vector<std::uint8_t> setup(CSimulateOperation::kSetupSize, 0);
    setup[4] = 3;
    setup[44] = 1;
    StoreLE<float>(setup.data() + 48, 760.0f);
    StoreLE<float>(setup.data() + 220, 0.5f);
    StoreLE<std::uint16_t>(setup.data() + 12220, 1);
    StoreLE<std::uint16_t>(setup.data() + 12222, 1);
    analyser.ReceiveMessage(5, setup.data(), static_cast<std::uint32_t>(setup.size()));
    const std::uint8_t port = 3;
    analyser.ReceiveMessage(6, &port, 1);
    for (int i = 0; i < 60; ++i) {
        program.SendPoll();
        loop.bus.Pump();
        analyser.ReceiveMessage(0, nullptr, 0);
    }
    EXPECT_EQ(reading(92 + 12), 760.0f);
    EXPECT_EQ(reading(68 + 12), 380.0f);
    EXPECT_EQ(status(3), 380.0);
    EXPECT_EQ(reading(56), static_cast<float>(status(1)));
    EXPECT_GT(reading(56), 0.1f) << "the evacuation still goes on";
}

// A run's port reads what the run holds, and, the run over, what the pump leaves: port 1
// measures its free space (helium at 380 mmHg over the sample until its first point), then
// holds its one point at 380 mmHg (0.5 of an entered p° of 760) at its 60th step, where it
// ends. From then on the pump halves the port's pressure each step, and the manifold, last
// open to it, with it: 190 mmHg a step later, 380 / 2^9 = 0.7421875 mmHg nine steps after
// the end, which the gauge reads as 742.1875 µmHg (above its top of 1000 µmHg it read 1000),
// and from the 19th step on the pump's lowest, 0.001 mmHg (1 µmHg). The p° tube reads the
// run's p° until the port is reset.
TEST(SimulateManualTest, AfterItsRunThePumpEmptiesThePortAndTheManifold)
{
    CleanUnit unit;
    DemoLoop loop;
    CSimulateOperation& analyser = loop.demo.GetOperationSimulation();
    linktest::RecordingTransport program(&loop.link, 2, true);
    const std::uint8_t* r = loop.demo.GetManualSimulation().GetReadings();
    const auto reading = [r](std::uint32_t at) { return LoadLE<float>(r + at); };
    const auto poll = [&](int count) {
        for (int i = 0; i < count; ++i) {
            program.SendPoll();
            loop.bus.Pump();
            analyser.ReceiveMessage(0, nullptr, 0);
        }
    };
    std::vector<std::uint8_t> setup(CSimulateOperation::kSetupSize, 0);
    setup[27] = 1;
    setup[44] = 1;
    StoreLE<float>(setup.data() + 48, 760.0f);
    StoreLE<float>(setup.data() + 220, 0.5f);
    StoreLE<std::uint16_t>(setup.data() + 12220, 1);
    StoreLE<std::uint16_t>(setup.data() + 12222, 1);
    analyser.ReceiveMessage(5, setup.data(), static_cast<std::uint32_t>(setup.size()));
    const std::uint8_t port = 0;
    analyser.ReceiveMessage(6, &port, 1);
    poll(1);
    EXPECT_EQ(reading(68), 380.0f) << "the free space's helium";
    EXPECT_EQ(reading(56), 380.0f);
    EXPECT_EQ(reading(52), 1.0f) << "the pump empties no port";
    poll(58);
    EXPECT_EQ(reading(68), 380.0f);
    poll(1);
    ASSERT_EQ(analyser.GetStatus()[0], 2) << "the run ended at its point";
    EXPECT_EQ(reading(68), 380.0f);
    EXPECT_EQ(reading(56), 380.0f);
    poll(1);
    EXPECT_EQ(reading(68), 190.0f);
    EXPECT_EQ(reading(56), 190.0f);
    EXPECT_EQ(reading(52), 1000.0f);
    EXPECT_EQ(reading(92), 760.0f);
    poll(8);
    EXPECT_EQ(reading(68), 0.7421875f);
    EXPECT_EQ(reading(56), 0.7421875f);
    EXPECT_EQ(reading(60), 0.7421875f);
    EXPECT_EQ(reading(52), 742.1875f);
    analyser.ReceiveMessage(14, &port, 1);
    poll(10);
    EXPECT_EQ(reading(68), 0.001f);
    EXPECT_EQ(reading(56), 0.001f);
    EXPECT_EQ(reading(52), 1.0f);
    EXPECT_EQ(reading(92), 0.0f) << "the port reset";
}

class ManualOverLoopbackTest : public ::testing::Test {
protected:
    ManualOverLoopbackTest() { sink.Attach(&manual); }
    CleanUnit unit;
    DemoLoop loop;
    CCommManual manual{&loop.link, 6};
    linktest::RecordingTransport init{&loop.link, 1, true};
    Sink sink;
};

TEST_F(ManualOverLoopbackTest, AValveCommandOpensAndClosesTheValveInTheNextReadings)
{
    // The first readings bring every valve; what follows brings only the changes.
    manual.SendPoll();
    loop.bus.Pump();
    sink.valves.clear();
    manual.OpenValve(7);
    loop.bus.Pump();
    EXPECT_EQ(sink.valves, std::vector<std::string>{"7 open"});
    manual.CloseValve(7);
    loop.bus.Pump();
    EXPECT_EQ(sink.valves, (std::vector<std::string>{"7 open", "7 closed"}));
}

TEST_F(ManualOverLoopbackTest, RequestsFifteenAndSixteenAreAnsweredWithTheirValues)
{
    manual.RequestValue101(&sink);
    manual.RequestValue102(&sink);
    loop.bus.Pump();
    EXPECT_EQ(sink.replies, (std::vector<std::uint32_t>{FloatBits(20.0f), FloatBits(800.0f)}));
}

TEST_F(ManualOverLoopbackTest, AManualZeroWritesTheCalibrationRecordAndReportsTheStatus)
{
    manual.SendFloats14(1.5f, 2.5f);
    loop.bus.Pump();
    EXPECT_EQ(Bytes(loop.demo.GetInitSimulation().GetCalibrationRecord(), 16),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0x00,
                                         0x00, 0x20, 0x40}));
    ASSERT_EQ(init.messages.size(), 1u);
    EXPECT_EQ(init.messages[0].id, 102);
    EXPECT_EQ(init.messages[0].bytes, std::string("\x01\x00\x00\x00", 4));
}

TEST(SimulateManualTest, AManualMessageShorterThanItsFieldsIsIgnoredAndALongerOneReadByItsFirstBytes)
{
    CleanUnit unit;
    DemoLoop loop;
    linktest::RecordingTransport program(&loop.link, 2, true);
    linktest::RecordingTransport init(&loop.link, 1, true);
    const std::string floats("\x00\x00\xC0\x3F\x00\x00\x20\x40", 8);
    program.SendText(14, floats.substr(0, 7));
    program.SendText(2, std::string(3, '\0'));
    loop.bus.Pump();
    EXPECT_TRUE(init.messages.empty());
    EXPECT_EQ(Crc16Update(loop.demo.GetInitSimulation().GetCalibrationRecord(), 640, 0), 0xB469);

    program.SendText(14, floats + "tail");
    loop.bus.Pump();
    ASSERT_EQ(init.messages.size(), 1u);
    EXPECT_EQ(Bytes(loop.demo.GetInitSimulation().GetCalibrationRecord() + 8, 8),
              Bytes(reinterpret_cast<const std::uint8_t*>(floats.data()), 8));
}

} // namespace

}  // namespace VESTRA_TEST_FILE
