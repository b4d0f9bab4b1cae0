/*
 * Runs an operation channel against a recording far end over an in-memory loopback, checking the
 * bytes of the commands it sends and the decoded calls an answer causes. Commands pass through the
 * near link and land in the analyser's message list, which the tests read after pumping the bus.
 * An answer sent from the analyser's callback travels back the same way and ends as calls on the
 * channel's observers. Both ends use channel number 3.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "instrument/channels/CommOperation.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/channels/OperationTestSupport.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;
using namespace optest;

class CommOperationLoopbackTest : public ::testing::Test {
protected:
    std::string Bytes(std::initializer_list<int> values)
    {
        std::string out;
        // The cast keeps the low eight bits, so 200 gives the same byte the far end records even
        // where char is signed.
        for (int v : values) out += static_cast<char>(v);
        return out;
    }

    // Declared first, since the references and both ends below are built from it and must be gone
    // before it is destroyed.
    LoopbackLink loop;
    CCommPhysicalLocal& pair = loop.pair;
    CCommDataLink& link = loop.link;
    LoopbackBus& bus = loop.bus;
    CCommOperation channel{&link, 3, nullptr};
    RecordingTransport analyser{&pair.GetFarLink(), 3, true};
};

TEST_F(CommOperationLoopbackTest, CommandsLeaveWithTheirPayloads)
{
    RecordingObserver requester;
    channel.RequestPort1(2, 0x0102, &requester);
    channel.RequestPort4(5, &requester);
    const std::uint8_t ports[6] = {9, 8, 7, 6, 5, 4};
    channel.SendPortBytes8(ports);
    channel.SendPort13(1);
    channel.SendByte19(200);
    std::uint8_t record16[28];
    std::iota(std::begin(record16), std::end(record16), std::uint8_t{1});
    channel.SendBlock16(record16);
    channel.SendPoll();
    bus.Pump();

    struct Expected {
        int id;
        std::string bytes;
    };
    // The first three bytes of command 1 match the order of reply 101, index word before port:
    // 0x0102 little-endian gives 2, 1, and port 2 follows.
    const std::vector<Expected> expected = {
        {1, Bytes({2, 1, 2, 0, 0, 0, 0, 0})},
        {4, Bytes({5})},
        {8, Bytes({9, 8, 7, 0, 0, 0})},  // three ports: the rest goes as 0
        {13, Bytes({1})},
        {19, Bytes({200})},
        // The evacuation block goes whole: its rate lies at 20 to 23.
        {16, Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})},
        {0, ""},
    };
    // Stops the test on a wrong count, because the loop indexes the received messages by the
    // expected ones.
    ASSERT_EQ(analyser.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(analyser.messages[i].id, expected[i].id) << i;
        EXPECT_EQ(analyser.messages[i].bytes, expected[i].bytes) << i;
    }
}

TEST_F(CommOperationLoopbackTest, TheSetupBlockIsSentFromACopy)
{
    auto block = std::make_unique<std::vector<std::uint8_t>>(CCommOperation::kSetupSize);
    // The i / 251 term keeps the pattern from repeating every 256 bytes: i = 0 gives 0, i = 256
    // gives 1793, stored as 1.
    for (std::size_t i = 0; i < block->size(); ++i) (*block)[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    const std::uint64_t checksum = std::accumulate(block->begin(), block->end(), std::uint64_t{0});
    channel.SendSetup(block->data());
    // The source is overwritten and freed before the pump, so a channel that had kept only the
    // pointer would not deliver these bytes.
    std::fill(block->begin(), block->end(), 0xAA);
    block.reset();
    bus.Pump();
    ASSERT_EQ(analyser.messages.size(), 1u);
    EXPECT_EQ(analyser.messages[0].id, 5);
    ASSERT_EQ(analyser.messages[0].length, CCommOperation::kSetupSize);
    std::uint64_t received = 0;
    for (char c : analyser.messages[0].bytes) received += static_cast<std::uint8_t>(c);
    EXPECT_EQ(received, checksum);
}

TEST_F(CommOperationLoopbackTest, AnAnsweredPollReachesTheObserversDecoded)
{
    RecordingObserver observer;
    observer.Attach(&channel);
    observer.calls.clear();
    observer.items.clear();
    analyser.onMessage = [](RecordingTransport& far) {
        if (far.messages.back().id != 0) return;
        std::vector<std::uint8_t> status(968, 0);
        // Offset 8 of the entry holds value B and offset 18 its companion, hence the call "B 1
        // 6.500000 3" expected below.
        Put<float>(status, EntryAt(1) + 8, 6.5f);
        Put<std::uint16_t>(status, EntryAt(1) + 18, 3);
        far.SendText(100, std::string(status.begin(), status.end()));
    };
    channel.SendPoll();
    bus.Pump();
    ASSERT_FALSE(observer.items.empty());
    EXPECT_EQ(observer.items.front(), 0);
    EXPECT_EQ(observer.items.back(), 127);
    EXPECT_NE(std::find(observer.calls.begin(), observer.calls.end(), "B 1 6.500000 3"), observer.calls.end());
    EXPECT_TRUE(channel.IsStatusSeen());
}

} // namespace

}  // namespace VESTRA_TEST_FILE
