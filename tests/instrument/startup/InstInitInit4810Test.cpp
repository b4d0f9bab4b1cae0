// The initialisation channel (channel 1) against a recording analyser over the loopback
// pair: the hardware options into the configuration, the replies to 100, 101 and 102, the
// request for the instrument (103) and payloads longer than their areas.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/startup/InstInitInit4810.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using linktest::RecordingTransport;

// Each call the channel makes on its owner becomes one line of text in heard, so one vector
// comparison checks the calls, their arguments and their order. finished is the answer IsFinished
// gives, and a test sets it before the message it should affect.
class Owner final : public CInitChannelOwner {
public:
    bool IsFinished() const override { return finished; }
    void CreateInstrument() override { heard.push_back("create"); }
    void OnCalibrationBlock(const std::uint8_t* record, std::uint32_t status, CInstInitInit4810* channel) override
    {
        // The record is a plain byte pointer, so the float is copied out with memcpy instead of
        // being read through a cast that could break alignment. Offset 56 is where the tests put a
        // gain they can recognise.
        float first;
        std::memcpy(&first, record + 56, sizeof first);
        // The cast to int keeps the text short and exact: 42.0f becomes "calibration 42". The word
        // "channel" is added only when the pointer passed is not null.
        heard.push_back("calibration " + std::to_string(static_cast<int>(first)) + " status " + std::to_string(status) +
                        (channel ? " channel" : ""));
    }
    void ClearCalibrationKind() override { heard.push_back("clear kind"); }

    bool finished = false;
    std::vector<std::string> heard;
};

// Low byte first: 0x0102 gives the bytes 02 01. The braces build the string from two characters,
// so a zero byte is kept and does not end it.
std::string Le16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(std::uint32_t v)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return bytes;
}

// The hardware-option record: words at 2, 4, 6, 8, the port count at 10, degas ports at 12.
std::string Options(std::uint16_t torr10, std::uint16_t optionA, std::uint16_t torr1, std::uint16_t mtorr100,
                    std::uint8_t ports, std::uint16_t degas, std::size_t size = 16)
{
    // Le16(0) fills bytes 0 and 1, and the single zero after the port count moves the degas word
    // to its even offset 12. That makes 14 bytes in all; the pieces have explicit lengths, so
    // zeros inside them survive.
    std::string record = Le16(0) + Le16(torr10) + Le16(optionA) + Le16(torr1) + Le16(mtorr100) +
                         std::string(1, static_cast<char>(ports)) + std::string(1, '\0') + Le16(degas);
    // Zeros pad the 14 bytes to the wanted size. A size below 14 would cut off the degas word.
    record.resize(size, '\0');
    return record;
}

// The port count option is set and cleared without any object, so it outlives a test. Clearing it
// on both sides keeps one test's choice from reaching the next.
struct ChannelOne : public ::testing::Test {
    ChannelOne() { ClearOption(CInstConfig4810::kPortCountOption); }
    ~ChannelOne() override { ClearOption(CInstConfig4810::kPortCountOption); }

    // The ids and lengths the analyser heard, as "id:length".
    std::vector<std::string> Heard() const
    {
        std::vector<std::string> out;
        for (const auto& m : analyser.messages) out.push_back(std::to_string(m.id) + ":" + std::to_string(m.length));
        return out;
    }

    // The order of these members matters: channel and analyser take pointers to loop, and channel
    // also takes owner and config, so those must exist first. Destruction runs backwards, which
    // removes both ends before the link they use.
    linktest::LoopbackLink loop;
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
    Owner owner;
    CInstInitInit4810 channel{&loop.link, &owner, config};
    RecordingTransport analyser{&loop.pair.GetFarLink(), 1, true};
};

TEST_F(ChannelOne, TheStartUpExchangeIsAnsweredAndAsksForTheInstrument)
{
    SetOption(CInstConfig4810::kPortCountOption);
    channel.Send(CInstInitInit4810::kStartMessage, nullptr, 0);
    loop.bus.Pump();
    analyser.SendText(100, Options(1, 1, 1, 0, 6, 0));
    loop.bus.Pump();
    // The message is the 640-byte record followed by two 32-bit words, 648 bytes in all. The first
    // word, 3, is the status the owner is told.
    std::string calibration(640, '\0');
    const float gain = 42.0f;
    std::memcpy(calibration.data() + 56, &gain, sizeof gain);
    analyser.SendText(101, calibration + Le32(3) + Le32(0));
    loop.bus.Pump();
    analyser.SendText(103, "");
    loop.bus.Pump();

    // "0:0" is the channel's own start message, "1:4" the answer to the options and "3:0" the
    // answer to the calibration. Message 103 only leads to the "create" call and sends nothing
    // back.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"0:0", "1:4", "3:0"}));
    ASSERT_EQ(analyser.messages.size(), 3u);
    EXPECT_EQ(analyser.messages[1].bytes, Le32(0));
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"calibration 42 status 3 channel", "create"}));
    EXPECT_TRUE(config->Has10Torr());
    EXPECT_TRUE(config->Has10TorrReading());
    EXPECT_TRUE(config->HasOptionA());
    EXPECT_TRUE(config->Has1Torr());
    EXPECT_FALSE(config->Has100mT());
    EXPECT_FALSE(config->HasDegasPorts());
    EXPECT_EQ(config->GetNumPorts(), 6);
}

TEST_F(ChannelOne, TheHardwareOptionsAsATable)
{
    // All rows run on the same config, so a row must also undo what an earlier one set: the third
    // row, all zero, follows one that switched on 100 mT. Any non-zero word counts as set, as the
    // 2 and the 5 show. With the option off, the port count sent, 3, is not used and 6 is
    // expected.
    const struct {
        std::string record;
        bool portOption;
        bool has10Torr, optionA, has1Torr, has100mT, degas;
        int ports;
    } cases[] = {
        {Options(1, 0, 0, 0, 6, 0), true, true, false, false, false, false, 6},
        {Options(0, 0, 0, 1, 3, 0), true, false, false, false, true, false, 3},
        {Options(0, 0, 0, 0, 3, 0), false, false, false, false, false, false, 6},
        {Options(0, 2, 0, 0, 6, 1), true, false, true, false, false, true, 6},
        // The full 20-byte area: the bytes beyond 13 are not read.
        {Options(0, 0, 5, 0, 4, 0, 20), true, false, false, true, false, false, 4},
    };
    for (const auto& c : cases) {
        if (c.portOption) SetOption(CInstConfig4810::kPortCountOption);
        else ClearOption(CInstConfig4810::kPortCountOption);
        analyser.SendText(100, c.record);
        loop.bus.Pump();
        EXPECT_EQ(config->Has10Torr(), c.has10Torr);
        EXPECT_EQ(config->Has10TorrReading(), c.has10Torr);
        EXPECT_EQ(config->HasOptionA(), c.optionA);
        EXPECT_EQ(config->Has1Torr(), c.has1Torr);
        EXPECT_EQ(config->Has100mT(), c.has100mT);
        EXPECT_EQ(config->HasDegasPorts(), c.degas);
        EXPECT_EQ(config->GetNumPorts(), c.ports);
    }
    // One answer for each of the five option messages, and nothing besides.
    EXPECT_EQ(analyser.messages.size(), 5u);
}

TEST_F(ChannelOne, Value2ClearsTheCalibrationKindAndAnyOtherIsEchoed)
{
    analyser.SendText(102, Le32(2));
    loop.bus.Pump();
    EXPECT_TRUE(analyser.messages.empty());
    EXPECT_EQ(owner.heard, std::vector<std::string>{"clear kind"});
    analyser.SendText(102, Le32(5));
    loop.bus.Pump();
    ASSERT_EQ(analyser.messages.size(), 1u);
    EXPECT_EQ(analyser.messages[0].id, 1);
    EXPECT_EQ(analyser.messages[0].bytes, Le32(5));
}

TEST_F(ChannelOne, ACalibrationAfterReadinessIsHandedOverButNotAnswered)
{
    owner.finished = true;
    // 648 zero bytes are a complete message, so the owner still gets record and status. Only the
    // answer depends on IsFinished.
    analyser.SendText(101, std::string(648, '\0'));
    loop.bus.Pump();
    EXPECT_EQ(owner.heard, std::vector<std::string>{"calibration 0 status 0 channel"});
    EXPECT_TRUE(analyser.messages.empty());
}

TEST_F(ChannelOne, APayloadLongerThanItsAreaIsIgnored)
{
    SetOption(CInstConfig4810::kPortCountOption);
    // Each payload is longer than its area: 30 bytes against 20, 649 against 648 and 5 against 4.
    // The port option is on, so a port count of 2 would show in the config if the first one were
    // read. Message 104 has no payload and must cause nothing either.
    analyser.SendText(100, Options(1, 1, 1, 1, 2, 1, 30));
    analyser.SendText(101, std::string(649, '\x01'));
    analyser.SendText(102, Le32(5) + "x");
    analyser.SendText(104, "");
    loop.bus.Pump();
    EXPECT_TRUE(analyser.messages.empty());
    EXPECT_TRUE(owner.heard.empty());
    EXPECT_FALSE(config->Has10Torr());
    EXPECT_EQ(config->GetNumPorts(), 6);
}

TEST_F(ChannelOne, ACalibrationIsSentFromTheChannelsOwnRecord)
{
    // The caller's record is freed before the bus is pumped. The 640 sevens can therefore arrive
    // only if SendCalibration copied them into the channel first.
    auto record = std::make_unique<std::vector<std::uint8_t>>(640, 7);
    channel.SendCalibration(record->data());
    record.reset();
    loop.bus.Pump();
    ASSERT_EQ(analyser.messages.size(), 1u);
    EXPECT_EQ(analyser.messages[0].id, 2);
    EXPECT_EQ(analyser.messages[0].bytes, std::string(640, '\x07'));
}

TEST(InstInitInit4810DefaultTest, TheDefaultCalibrationHoldsHundredsAtItsGains)
{
    const auto record = CInstInitInit4810::DefaultCalibration();
    std::vector<std::size_t> hundreds;
    // Writing the test as at + 4 <= size keeps the last read inside the record and avoids an
    // unsigned subtraction.
    for (std::size_t at = 0; at + 4 <= record.size(); at += 4) {
        float value;
        std::memcpy(&value, record.data() + at, sizeof value);
        if (value == 100.0f) hundreds.push_back(at);
        else EXPECT_EQ(value, 0.0f) << at;
    }
    std::vector<std::size_t> expected;
    // The gains lie 32 bytes apart, from 56 and 88 up to 504. The last one breaks the step: it is
    // at 584, not 536. The scan runs upwards, so the expected offsets must be in rising order too.
    for (std::size_t i = 0; i < 15; ++i) expected.push_back(56 + 32 * i);
    expected.push_back(584);
    EXPECT_EQ(hundreds, expected);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
