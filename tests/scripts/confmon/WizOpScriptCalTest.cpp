// The configure-and-monitor script job over the loopback link: what it sends on its script
// channel for start, stop and acknowledge, and the run states it passes to its wizard.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "instrument/channels/ScrCommTransport.h"
#include "scripts/confmon/TWizConfMonOp.h"
#include "scripts/records/ScriptBase.h"
#include "tests/instrument/channels/OperationTestSupport.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;

// A job type whose script is the begin record and one step marker.
struct MarkerType {
    int written = 0;
    void WriteScript(CScrScriptBase& script)
    {
        ++written;
        script.AddRecord32752();
        script.AddRecord32765(1);
    }
};

struct Wizard final : CWizConfMonOp::IWizard {
    std::vector<int> states;
    void OnScriptRunState(signed char state) override { states.push_back(state); }
};

// A script status whose only content is the run state.
std::string Status(std::uint8_t runState)
{
    std::vector<std::uint8_t> status(28, 0);
    status[4] = runState;
    return std::string(status.begin(), status.end());
}

class WizOpScriptCalTest : public ::testing::Test {
protected:
    LoopbackLink loop;
    CScrCommTransport channel{&loop.link, 4};
    RecordingTransport far{&loop.pair.GetFarLink(), 4, true};
    MarkerType type;
    TWizConfMonOp<MarkerType> op{&channel, type};
    Wizard wizard;

    std::vector<int> SentIds() const
    {
        std::vector<int> ids;
        for (const auto& m : far.messages) ids.push_back(m.id);
        return ids;
    }
};

TEST_F(WizOpScriptCalTest, StartSendsTheTypesRecordsAsMessage3)
{
    op.Start();
    loop.bus.Pump();
    ASSERT_EQ(SentIds(), (std::vector<int>{3}));
    EXPECT_EQ(type.written, 1);
    CScrScriptBase expected(NWizConfMon::CWizOpScriptCal::kScriptCapacity);
    expected.AddRecord32752();
    expected.AddRecord32765(1);
    EXPECT_EQ(far.messages[0].bytes,
              std::string(reinterpret_cast<const char*>(expected.GetBytes()), expected.GetUsedLength()));
}

TEST_F(WizOpScriptCalTest, StopIsMessage9AndAcknowledgeMessage10WithoutPayload)
{
    op.Stop();
    op.Acknowledge(1);
    loop.bus.Pump();
    ASSERT_EQ(SentIds(), (std::vector<int>{9, 10}));
    EXPECT_EQ(far.messages[0].length, 0u);
    EXPECT_EQ(far.messages[1].length, 0u);
}

TEST_F(WizOpScriptCalTest, RunStatesReachTheWizardOnlyWhileAttached)
{
    op.SetWizard(&wizard);
    EXPECT_FALSE(op.IsRunning());
    far.SendText(11, Status(1));
    loop.bus.Pump();
    EXPECT_TRUE(wizard.states.empty());
    EXPECT_TRUE(op.IsRunning());

    op.Attach();
    far.SendText(11, Status(3));
    loop.bus.Pump();
    op.Detach();
    op.Detach();  // a second detach is harmless
    far.SendText(11, Status(0));
    loop.bus.Pump();
    // The replay at attach tells the current state first.
    EXPECT_EQ(wizard.states, (std::vector<int>{1, 3}));
    EXPECT_FALSE(op.IsRunning());
}

TEST_F(WizOpScriptCalTest, WithoutAWizardRunStatesAreIgnored)
{
    op.Attach();
    far.SendText(11, Status(3));
    loop.bus.Pump();
    EXPECT_EQ(channel.GetRunState(), 3);
    EXPECT_TRUE(op.IsAttached());
}

} // namespace

}  // namespace VESTRA_TEST_FILE
