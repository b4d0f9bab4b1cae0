// The simulated init channel: the hardware options the unit's demo settings shape, the
// default calibration record, and its answers over the loopback link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io/Crc16.h"
#include "instrument/demo/SimulateInit.h"
#include "tests/instrument/demo/DemoTestSupport.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace demotest;

// Pins the simulated channel's 16-byte option record and 640-byte calibration record byte for
// byte, along with the replies that carry them. Settings are written before DemoLoop is
// constructed, because the simulation takes them up then. Requests go through a recording
// transport on channel 1, and the tests queue them, pump the bus, then check what came back. The
// checksum 0xB469 identifies the untouched default calibration record wherever it appears.
std::vector<std::uint8_t> Bytes(const std::uint8_t* at, std::size_t count) { return {at, at + count}; }

CStr Setting(const char16_t* key)
{
    CStr out;
    // The fallback text tells a missing key from one that holds an empty string.
    GetProgramSettings().GetString(CStr(kSection), CStr(key), out, 80, u"<none>");
    return out;
}

TEST(SimulateInitTest, TheHardwareOptionRecordFollowsTheDemoSettings)
{
    // A null setting is left unwritten. DemoHas100mT at 1 clears byte 6 and sets byte 8, and byte
    // 10 is the port count, where 9 and 0 both fall back to 6. With the option off, both settings
    // are ignored and byte 12 is 1.
    const struct {
        bool option;
        const char16_t* ports;
        const char16_t* has100mT;
        std::vector<std::uint8_t> record;
    } cases[] = {
        {true, u"3", u"1", {0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 0}},
        {true, nullptr, nullptr, {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0}},
        {false, u"3", u"1", {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 6, 0, 1, 0, 0, 0}},
        {true, u"9", nullptr, {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0}},
        {true, u"0", u"0", {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CleanUnit unit;
        if (c.option) SetOption(kDemoSettingsOption);
        if (c.ports) GetProgramSettings().WriteString(CStr(kSection), CStr(u"DemoNumPorts"), CStr(c.ports));
        if (c.has100mT) GetProgramSettings().WriteString(CStr(kSection), CStr(u"DemoHas100mT"), CStr(c.has100mT));
        DemoLoop loop;
        EXPECT_EQ(Bytes(loop.demo.GetInitSimulation().GetOptionRecord(), 16), c.record);
    }
}

TEST(SimulateInitTest, AnOutOfRangePortCountIsWrittenBackAsSix)
{
    CleanUnit unit;
    SetOption(kDemoSettingsOption);
    GetProgramSettings().WriteString(CStr(kSection), CStr(u"DemoNumPorts"), CStr(u"9"));
    DemoLoop loop;
    EXPECT_EQ(Setting(u"DemoNumPorts"), CStr(u"6"));
}

TEST(SimulateInitTest, TheDefaultCalibrationRecordHasItsGainsAt100)
{
    std::uint8_t record[CSimulateInit::kCalibrationSize];
    FillDefaultCalibration(record);
    // These bytes are 100.0f stored low byte first; the checksum below covers the rest of the
    // record too.
    EXPECT_EQ(Bytes(record + 56, 4), (std::vector<std::uint8_t>{0x00, 0x00, 0xC8, 0x42}));
    EXPECT_EQ(Bytes(record + 584, 4), (std::vector<std::uint8_t>{0x00, 0x00, 0xC8, 0x42}));
    EXPECT_EQ(Crc16Update(record, sizeof record, 0), 0xB469);
}

TEST(SimulateInitTest, RequestsOnChannelOneAreAnsweredOverTheLoopback)
{
    CleanUnit unit;
    DemoLoop loop;
    linktest::RecordingTransport program(&loop.link, 1, true);
    program.SendText(0, "");
    // The explicit length keeps the zero bytes, which a plain C string would cut off.
    program.SendText(1, std::string("\x05\x00\x00\x00", 4));
    program.SendText(3, "");
    loop.bus.Pump();
    ASSERT_EQ(program.messages.size(), 3u);
    EXPECT_EQ(program.messages[0].id, 100);
    EXPECT_EQ(program.messages[0].length, 16u);
    EXPECT_EQ(program.messages[1].id, 101);
    // The reply is the 640-byte record and eight more bytes, of which the first four repeat the
    // request's.
    ASSERT_EQ(program.messages[1].length, 648u);
    const auto* reply = reinterpret_cast<const std::uint8_t*>(program.messages[1].bytes.data());
    EXPECT_EQ(Crc16Update(reply, 640, 0), 0xB469);
    EXPECT_EQ(Bytes(reply + 640, 8), (std::vector<std::uint8_t>{5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(program.messages[2].id, 103);
    EXPECT_EQ(program.messages[2].length, 0u);
}

TEST(SimulateInitTest, AStoredCalibrationRecordMarksTheUnitCalibratedAndAShortOneIsIgnored)
{
    CleanUnit unit;
    DemoLoop loop;
    linktest::RecordingTransport program(&loop.link, 1, true);
    // Both messages are one byte short: the record takes 640 bytes and request 1 takes four.
    program.SendText(2, std::string(639, '\x11'));
    program.SendText(1, std::string(3, '\0'));
    loop.bus.Pump();
    // Held by reference, so the checks after the second pump see the updated records.
    const CSimulateInit& init = loop.demo.GetInitSimulation();
    EXPECT_EQ(init.GetOptionRecord()[0], 0);
    EXPECT_EQ(Crc16Update(init.GetCalibrationRecord(), 640, 0), 0xB469);
    EXPECT_TRUE(program.messages.empty());

    // Of these 700 bytes the first 640 fill the record, up to its last byte at 639, and byte 0 of
    // the option record turns to 1.
    program.SendText(2, std::string(700, '\x11'));
    loop.bus.Pump();
    EXPECT_EQ(init.GetOptionRecord()[0], 1);
    EXPECT_EQ(init.GetCalibrationRecord()[639], 0x11);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
