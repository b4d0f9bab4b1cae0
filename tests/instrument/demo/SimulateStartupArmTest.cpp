// The simulated start-up channel: identity, firmware download with its check value, the
// kept address area, and the program's start-up conversation run against it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/io/Crc16.h"
#include "instrument/demo/SimulateStartupArm.h"
#include "instrument/link/TimeOneShot.h"
#include "instrument/startup/CommInstInitBase.h"
#include "instrument/startup/InstInitStartup.h"
#include "tests/instrument/demo/DemoTestSupport.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace demotest;
using Bytes = std::vector<std::uint8_t>;

// Reads the value low byte first: from byte at + 3 downwards, each turn shifts the value up by
// eight bits and adds the next byte, so 00 7C 00 00 gives 0x7C00, or 31744. The cast keeps a char
// of 0x80 or more from being sign-extended over the higher bits. The caller must ensure that at +
// 3 lies inside the string.
std::uint32_t U32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The inverse of U32: byte i takes the eight bits from 8 * i up, so 70000 (0x11170) becomes 70 11
// 01 00.
std::string Le32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

class StartupArmTest : public ::testing::Test {
protected:
    // Sends one message on channel 0 and returns what came back.
    std::vector<linktest::RecordingTransport::Message> Exchange(std::uint8_t id, const std::string& data)
    {
        // Emptied first, so that the result holds only what this message brought back.
        program.messages.clear();
        program.SendText(id, data);
        loop.bus.Pump();
        return program.messages;
    }
    CleanUnit unit;
    DemoLoop loop;
    // Must stay declared after loop, because its initialiser takes the address of loop.link.
    linktest::RecordingTransport program{&loop.link, 0, true, false};
};

TEST_F(StartupArmTest, AFirmwareIsAskedForInChunksAndItsCrcBecomesTheCheckValue)
{
    std::string file(70000, '\0');
    // The pattern repeats every 251 bytes, which does not divide the chunk length of 31744, so a
    // chunk asked for at a wrong offset brings different bytes.
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 7 % 251);
    auto answer = Exchange(6, std::string(1, '\x01') + Le32(70000));
    std::vector<std::uint32_t> asked;
    // Message 7 asks for a piece by offset and length, and message 8 delivers it and draws the
    // next request. Any other reply ends the loop and is checked below as the closing message 9.
    while (answer.size() == 1 && answer[0].id == 7) {
        const std::uint32_t offset = U32(answer[0].bytes, 0), length = U32(answer[0].bytes, 4);
        asked.push_back(length);
        ASSERT_LE(offset + length, file.size());
        answer = Exchange(8, file.substr(offset, length));
    }
    // Two full chunks make 63488 bytes, which leaves 70000 - 63488 = 6512 for the last.
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{31744, 31744, 6512}));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].id, 9);
    EXPECT_EQ(answer[0].bytes, std::string(1, '\0'));

    answer = Exchange(4, "");
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].id, 16);
    ASSERT_EQ(answer[0].length, 2132u);
    // The expected value is taken over the whole file in one pass from 0, so the split into chunks
    // must not affect the result.
    EXPECT_EQ(U32(answer[0].bytes, 8), Crc16Update(file.data(), file.size(), 0));
    // The explicit length keeps the terminating zero in the comparison: 16 characters and the zero
    // make 17.
    EXPECT_EQ(answer[0].bytes.substr(44, 17), std::string("Demo Application\0", 17));
    EXPECT_EQ(answer[0].bytes.substr(85, 19), std::string("mmddyy000/00000/00\0", 19));
}

// Message 4 serves as the probe here: the word at offset 4 of its answer is 1 after message 2 and
// 0 again after message 0.
TEST_F(StartupArmTest, RestartAndStartSetTheApplicationWord)
{
    auto answer = Exchange(2, "");
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].id, 3);
    EXPECT_EQ(U32(Exchange(4, "")[0].bytes, 4), 1u);
    EXPECT_EQ(Exchange(0, "")[0].id, 1);
    EXPECT_EQ(U32(Exchange(4, "")[0].bytes, 4), 0u);
}

TEST_F(StartupArmTest, StatusAnswersFromTheKeptAreaAndNeverPastIt)
{
    // The answer is bytes 8 to 11 of what message 10 left, with zeros for those beyond its end:
    // ten bytes give "IJ" and two zeros. The cases share one simulation, so "ABC" after the longer
    // text also shows that no old bytes remain.
    const struct {
        std::string kept;
        std::string answer;
    } cases[] = {
        {"ABCDEFGHIJKL", "IJKL"},
        {"ABCDEFGHIJ", std::string("IJ\0\0", 4)},
        {"ABC", std::string(4, '\0')},
        {std::string(5000, 'x').replace(8, 4, "WXYZ"), "WXYZ"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Exchange(10, c.kept).empty());
        const auto answer = Exchange(11, "");
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0].id, 15);
        EXPECT_EQ(answer[0].bytes, c.answer) << c.kept.size();
    }
}

TEST_F(StartupArmTest, TheTimeIsEchoedAndShortMessagesAreIgnored)
{
    // The literal is split because "\x00e" would be read as a single escape, "e" being a hex
    // digit. Only the first four of the nine bytes come back.
    const auto answer = Exchange(17, std::string("\x39\x30\x00\x00" "extra", 9));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].id, 18);
    EXPECT_EQ(answer[0].bytes, std::string("\x39\x30\x00\x00", 4));
    EXPECT_TRUE(Exchange(17, "abc").empty());
    // Four bytes are one short of the flag and 32-bit size that begin a download.
    EXPECT_TRUE(Exchange(6, "abcd").empty());
    EXPECT_TRUE(Exchange(8, "chunk without a download").empty());
}

// The program's start-up conversation, answered by the simulated analyser.
class Reporter : public CCommInstInitBase {
public:
    void GetTitle(CStr& text) override { text = u"Unit 7"; }
    // Kept as a list, so that a second call would show up as well as a failed one.
    void StartupFinished(bool ok) override { finished.push_back(ok); }
    void Abort() override {}
    void ShowError(unsigned id) override { errors.push_back(id); }
    std::vector<bool> finished;
    std::vector<unsigned> errors;
};

// Counts the firmware offers and declines the update question, so the conversation runs without a
// user.
class CountingStartup : public CInstInitStartup {
public:
    using CInstInitStartup::CInstInitStartup;
    void OnFileOffered(const CFileSpec&, std::uint8_t, std::uint32_t) override { ++offers; }
    bool AskUpdate(const CStr&) override { return false; }
    int offers = 0;
};

class DemoUnitConfig : public CInstConfigBase {
public:
    DemoUnitConfig() : CInstConfigBase(kUnit, u"DemoStartupTest", u"Unit %d", 4000) {}
};

TEST(DemoStartupTest, TheConversationEndsWellAfterOneDownloadOfTheDemoImage)
{
    CleanUnit unit;
    GetProgramSettings().WriteString(CStr(kSection), CStr(u"Serial"), CStr(u"DEMO-7"));
    // The demo firmware image: "VESTRAFW", its version block's address at 8, the text at 16.
    Bytes image(64, 0);
    std::memcpy(image.data(), "VESTRAFW", 8);
    // Low byte first this is 0x03E00010, whose last byte, 0x10, matches the text's offset of 16.
    const Bytes address{0x10, 0x00, 0xE0, 0x03};
    std::memcpy(image.data() + 8, address.data(), 4);
    std::memcpy(image.data() + 16, "Demo Application", 16);

    DemoLoop loop;
    auto config = std::make_shared<DemoUnitConfig>();
    const std::filesystem::path file(config->GetFirmwareFile().GetFullPath().ToUtf8());
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the image is complete on disk
    // before the start-up runs.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());

    Reporter reporter;
    CountingStartup startup(&loop.link, &reporter, config, nullptr);
    startup.StartFirmwareCheck(false);
    // At most 50 steps of 100 ms, so a stalled conversation fails the checks below instead of
    // hanging. The clock moves first, then due timers fire, then the frames are delivered.
    for (int step = 0; step < 50 && reporter.finished.empty(); ++step) {
        linktest::SetNow(linktest::VirtualNow() + 100);
        CTimeOneShot::RunDueTimers();
        loop.bus.Pump();
    }
    EXPECT_EQ(reporter.finished, std::vector<bool>{true});
    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_EQ(startup.offers, 1);
    // U32 needs a string, so the first 12 bytes of the block are copied to reach the word at 8,
    // the image's check value. The constant belongs to exactly these 64 bytes and changes with
    // them.
    EXPECT_EQ(U32(std::string(loop.demo.GetStartupSimulation().GetBlock(), loop.demo.GetStartupSimulation().GetBlock() + 12), 8),
              0xB6AAu);
    std::filesystem::remove_all(file.parent_path());
}

} // namespace

}  // namespace VESTRA_TEST_FILE
