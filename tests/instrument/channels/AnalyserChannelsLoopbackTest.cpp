// A small analyser on the far side of the loopback link answers each channel's poll with
// its record: a reading on channel 2, a status on channel 3, a script status on channel 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instrument/channels/CommManual.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/channels/ScrNotify.h"
#include "tests/instrument/channels/OperationTestSupport.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;
using optest::Put;

// Answers message 0 (the poll) with the record given for its channel.
void AnswerPoll(RecordingTransport& far)
{
    if (far.messages.back().id != 0) return;
    switch (far.GetChannelNumber()) {
    case 2: {
        std::vector<std::uint8_t> reading(488, 0);
        reading[7] = 1;                       // valve 7 open
        Put<float>(reading, 56, 760.0f);      // the 1000-Torr pressure
        far.SendText(100, std::string(reading.begin(), reading.end()));
        break;
    }
    case 3: {
        std::vector<std::uint8_t> status(968, 0);
        Put<float>(status, 960, 2.0f);
        far.SendText(100, std::string(status.begin(), status.end()));
        break;
    }
    default: {
        std::vector<std::uint8_t> script(28 + 8, 0);
        script[4] = 3;                        // run state
        Put<std::uint16_t>(script, 26, 1);
        Put<std::uint16_t>(script, 28, 77);
        far.SendText(11, std::string(script.begin(), script.end()));
        break;
    }
    }
}

class Sink : public CManualSnk {
public:
    std::vector<std::string> heard;
    void OnReadingSeen() override { heard.push_back("seen"); }
    void OnValve(int valve, bool open) override { heard.push_back("valve " + std::to_string(valve) + " " + std::to_string(open)); }
    void OnPressure1000(double value, double) override { heard.push_back("p1000 " + std::to_string(value)); }
    void OnReadingsDone() override { heard.push_back("done"); }
};

class StateLog : public CScrStateNotify {
public:
    using CScrStateNotify::CScrStateNotify;
    std::vector<std::string> heard;
    void OnRunState(signed char state) override { heard.push_back("run " + std::to_string(state)); }
    void OnStatusEnd() override { heard.push_back("end"); }
};

class DataLog : public CScrDataNotify {
public:
    using CScrDataNotify::CScrDataNotify;
    std::vector<std::string> heard;
    void OnStatusItem(unsigned short i, unsigned short w0, unsigned short, unsigned short) override
    {
        heard.push_back("item " + std::to_string(i) + " " + std::to_string(w0));
    }
};

TEST(AnalyserChannelsLoopbackTest, PollsAreAnsweredAndDecodedOnEveryChannel)
{
    LoopbackLink loop;
    CCommManual manual(&loop.link, 6);
    CCommOperation operation(&loop.link, 6, nullptr);
    CScrCommTransport script(&loop.link, 4);
    RecordingTransport far2(&loop.pair.GetFarLink(), 2, true);
    RecordingTransport far3(&loop.pair.GetFarLink(), 3, true);
    RecordingTransport far4(&loop.pair.GetFarLink(), 4, true);
    for (RecordingTransport* far : {&far2, &far3, &far4}) far->onMessage = &AnswerPoll;

    Sink sink;
    sink.Attach(&manual);
    sink.heard.clear();
    optest::RecordingObserver observer;
    observer.Attach(&operation);
    observer.items.clear();
    StateLog state(&script);
    state.Attach();
    DataLog data(&script);
    data.Attach();

    manual.SendPoll();
    operation.SendPoll();
    script.SendPoll();
    loop.bus.Pump();

    EXPECT_EQ(sink.heard, (std::vector<std::string>{"seen", "valve 7 1", "p1000 760.000000", "done"}));
    ASSERT_GE(observer.items.size(), 3u);
    EXPECT_EQ(observer.items.front(), 0);
    EXPECT_EQ(observer.items[observer.items.size() - 2], 128);
    EXPECT_EQ(observer.items.back(), 127);
    EXPECT_EQ(state.heard, (std::vector<std::string>{"run 3", "end"}));
    EXPECT_EQ(data.heard, (std::vector<std::string>{"item 0 77"}));
}

} // namespace

}  // namespace VESTRA_TEST_FILE
