// The simulated script channel run by the program's script channel over the loopback:
// one record a second, repeats, run states, recordings and the blocks they fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instrument/channels/ScrCommTransport.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/demo/DemoRandom.h"
#include "instrument/demo/ScrCommTransportSim.h"
#include "instrument/link/TimeOneShot.h"
#include "scripts/records/LittleEndianBytes.h"
#include "scripts/records/Script4810.h"
#include "tests/instrument/demo/DemoTestSupport.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace demotest;

class StateLog : public CScrStateNotify {
public:
    using CScrStateNotify::CScrStateNotify;
    std::vector<int> states;
    void OnRunState(signed char state) override
    {
        if (states.empty() || states.back() != state) states.push_back(state);
    }
};

class DataLog : public CScrDataNotify {
public:
    using CScrDataNotify::CScrDataNotify;
    std::vector<std::vector<unsigned short>> items;
    std::vector<std::vector<std::uint8_t>> records;
    void OnStatusItem(unsigned short i, unsigned short w0, unsigned short w1, unsigned short w2) override
    {
        items.push_back({i, w0, w1, w2});
    }
    void OnRecord(const std::vector<std::uint8_t>& record) override { records.push_back(record); }
};

class ScriptSimTest : public ::testing::Test {
protected:
    ScriptSimTest()
    {
        state.Attach();
        data.Attach();
    }
    // Moves virtual time on in ticks of 100 ms, running timers and the message loop.
    void Advance(std::uint32_t ms)
    {
        for (std::uint32_t t = 0; t < ms; t += 100) {
            linktest::SetNow(linktest::VirtualNow() + 100);
            CTimeOneShot::RunDueTimers();
            loop.bus.Pump();
        }
    }
    CScrCommTransportSim& Sim() { return loop.demo.GetScriptSimulation(4); }

    CleanUnit unit;
    DemoLoop loop;
    CScrCommTransport script{&loop.link, 4};
    StateLog state{&script};
    DataLog data{&script};
};

TEST_F(ScriptSimTest, StepMarkersAndARepeatRunOneRecordASecondAndEndFinished)
{
    CScrScript4810 bytes(4096);
    bytes.AddRecord32765(1);
    bytes.AddRecord32754(3);
    bytes.AddRecord32765(2);
    bytes.AddRecord32755();
    script.StartScript(bytes, 2);
    loop.bus.Pump();
    EXPECT_EQ(Sim().GetState(), CScrCommTransportSim::kRunning);
    // Two records, then the repeated block of two three times: eight records, the first
    // after half a second, then the end a second after the last.
    Advance(8400);
    EXPECT_TRUE(Sim().IsRunning());
    Advance(200);
    EXPECT_FALSE(Sim().IsRunning());
    EXPECT_EQ(Sim().GetState(), CScrCommTransportSim::kFinished);
    EXPECT_EQ(state.states, (std::vector<int>{1, 3}));
}

TEST_F(ScriptSimTest, StoredRowsFillBlocksThatTheProgramFetchesAndReads)
{
    SeedDemoRandom(7);
    CScrScript4810 bytes(8192);
    const std::int16_t channels[3] = {1, 2, 3};
    bytes.AddRecord32760(1);
    bytes.AddRecord32761(0, 3);
    for (int i = 0; i < 70; ++i) bytes.AddRecord32764(0, 3, channels);
    script.StartScript(bytes, 0);
    Advance(73000);
    ASSERT_EQ(Sim().GetState(), CScrCommTransportSim::kFinished);
    // The status sends each recording's oldest block, current block and its rows.
    ASSERT_FALSE(data.items.empty());
    EXPECT_EQ(data.items.back(), (std::vector<unsigned short>{0, 0, 1, 7}));

    script.RequestRecord(0, 1, &data);
    loop.bus.Pump();
    ASSERT_EQ(data.records.size(), 1u);
    const std::vector<std::uint8_t>& block = data.records[0];
    ASSERT_EQ(block.size(), (7u * 4 + 3) * 4);
    EXPECT_EQ(LoadLE<std::uint16_t>(block.data() + 6), 1);
    for (int row = 0; row < 7; ++row) {
        const std::uint8_t* at = ScrRecBlockRow(block.data(), row);
        for (int v = 1; v <= 3; ++v) {
            const float value = LoadLE<float>(at + 4 * v);
            EXPECT_TRUE(value >= 0 && value <= 10 && value == static_cast<int>(value)) << value;
        }
    }
}

TEST_F(ScriptSimTest, AMalformedScriptEndsAborted)
{
    linktest::RecordingTransport raw(&loop.link, 5, true);
    raw.SendText(3, std::string("\xFD\x7F\x00\x00\x09\x00\x00\x00", 8));
    loop.bus.Pump();
    Advance(1000);
    EXPECT_EQ(loop.demo.GetScriptSimulation(5).GetState(), CScrCommTransportSim::kAborted);
    EXPECT_FALSE(loop.demo.GetScriptSimulation(5).IsRunning());
}

} // namespace

}  // namespace VESTRA_TEST_FILE
