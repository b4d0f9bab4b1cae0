/*
 * Runs the start-up conversation of CInstInitStartup in one process against a scripted analyser.
 * The fixture joins both ends by a local pair; messages travel when the bus is pumped, and timers
 * follow a virtual clock that Advance moves. The far channel records what it hears and replies
 * through its answer function, while FromAnalyser injects single messages. Results are read from
 * the far channel's ids, the reporter's lists, and the start-up object or its config. The usual
 * order is Make, StartFirmwareCheck, then an Advance long enough for the first wait to end with a
 * link reset.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/io/Crc16.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Str.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalLocalPair.h"
#include "instrument/link/CommTransport.h"
#include "instrument/startup/CommInstInitBase.h"
#include "instrument/startup/InstInitStartup.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"
#include "tests/support/EnvironmentPath.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The 64-byte demo firmware image: "VESTRAFW", the version block's address at 8, its text at 16.
Bytes DemoImage() {
    Bytes image(64, 0);
    std::memcpy(image.data(), "VESTRAFW", 8);
    // The address counts from 0x03E00000, so 0x03E00010 points at offset 16, where the version
    // text is copied. That text is exactly 16 characters and is copied without its ending zero;
    // the zeros of the image after it end the string.
    const std::uint32_t block = 0x03E00010;
    std::memcpy(image.data() + 8, &block, 4);
    std::memcpy(image.data() + 16, "Demo Application", 16);
    return image;
}

// Writes the low byte first whatever the host's own order. It overwrites four existing bytes and
// checks nothing, so the buffer must reach at least to at + 4.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The ending zero is not copied. The text ends properly only because the buffers used here are
// filled with zeros beforehand.
void PutText(Bytes& bytes, std::size_t at, const char* text) { std::memcpy(bytes.data() + at, text, std::strlen(text)); }

// Builds the 84-byte payload of message 14: state at 0, application at 4, crc at 8, boot block
// text at 12, firmware text at 44 and two four-byte addresses at 76. Both texts have 32 bytes of
// room. The 16-bit crc is widened to four bytes, so 0xB6AA is stored as AA B6 00 00.
Bytes Identity(std::uint32_t state, std::uint32_t application, std::uint16_t crc,
               const char* boot = "BootBlock 3.10", const char* firmware = "Demo Application") {
    Bytes identity(84, 0);
    PutU32(identity, 0, state);
    PutU32(identity, 4, application);
    PutU32(identity, 8, crc);
    PutText(identity, 12, boot);
    PutText(identity, 44, firmware);
    const std::uint8_t addresses[8] = {192, 168, 7, 2, 10, 0, 0, 1};
    std::memcpy(identity.data() + 76, addresses, 8);
    return identity;
}

std::uint16_t Crc(const Bytes& bytes) { return Crc16Update(bytes.data(), bytes.size(), 0); }

// The analyser's channel 0 on the far side of the pair: records what arrives and answers.
class FarChannel : public CCommTransport {
public:
    using CCommTransport::CCommTransport;
    struct Message {
        std::uint8_t id;
        Bytes data;
    };
    // The bytes are copied into m_out and stay there as long as the channel lives, so they outlast
    // the call to Send and the delivery at a later pump. An empty payload is stored as one byte to
    // give Send a real pointer, while the length sent is still 0.
    void Reply(std::uint8_t id, const Bytes& data) {
        m_out.push_back(std::make_unique<Bytes>(data.empty() ? Bytes(1, 0) : data));
        Send(id, m_out.back()->data(), static_cast<std::uint32_t>(data.size()));
    }
    std::vector<std::uint8_t> Ids() const {
        std::vector<std::uint8_t> ids;
        for (const Message& m : received) ids.push_back(m.id);
        return ids;
    }
    std::vector<Message> received;
    std::function<void(FarChannel&, const Message&)> answer;

protected:
    // One buffer serves all messages and is overwritten by the next one, which is why OnMessage
    // stores a copy. For length 0 the pointer returned may be null.
    std::uint8_t* GetReceiveBuffer(std::uint8_t, std::uint32_t length) override {
        m_in.assign(length, 0);
        return m_in.data();
    }
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override {
        // The message is recorded before it is answered, so the ids stay in order of arrival. The
        // answer function gets a reference into received, which is valid only until that vector
        // changes.
        received.push_back({id, buffer != nullptr ? Bytes(buffer, buffer + length) : Bytes()});
        if (answer) answer(*this, received.back());
    }

private:
    Bytes m_in;
    std::vector<std::unique_ptr<Bytes>> m_out;
};

// An empty finished list means the start-up is still running; {true} means it ended well and
// {false} that it ended without success. The vector also shows if the end were reported twice.
class Reporter : public CCommInstInitBase {
public:
    void GetTitle(CStr& text) override { text = u"Unit 1"; }
    void StartupFinished(bool ok) override { finished.push_back(ok); }
    void Abort() override { ++aborts; }
    void ShowError(unsigned id) override { errors.push_back(id); }
    std::vector<bool> finished;
    std::vector<unsigned> errors;
    int aborts = 0;
};

class TestStartup : public CInstInitStartup {
public:
    using CInstInitStartup::CInstInitStartup;
    // Takes the place of the question to the user. The count lets a test tell an update that was
    // asked about from one that began without asking.
    bool AskUpdate(const CStr&) override {
        ++questions;
        return yes;
    }
    bool yes = true;
    int questions = 0;
};

class TestConfig : public CInstConfigBase {
public:
    // With unit number 1 the format gives "StartupUnit 1", the settings section the fixture
    // clears. The name decides the firmware file: "4790" leads to 4790.BIN.
    explicit TestConfig(const CStr& name) : CInstConfigBase(1, name, u"StartupUnit %d", 4000) {}
};

class InstInitStartupTest : public ::testing::Test {
public:
    InstInitStartupTest() {
        linktest::SetNow(1000);
        platform::InstallMessageBus(&bus);
        // The address of an int serves as the window handle. There is no window object behind it,
        // so nothing may call through this pointer.
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
        GetProgramSettings().ClearSection(u"StartupUnit 1");
    }
    ~InstInitStartupTest() override {
        // The start-up object goes first, while the bus, the main window and the link are still in
        // place. Left to the member destructors, it would be destroyed after the bus had been
        // taken away.
        startup.reset();
        GetProgramSettings().ClearSection(u"StartupUnit 1");
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }

    // A unit whose firmware file (in its own hardware folder) holds image.
    void Make(const Bytes& image, const char* name = nullptr, const char16_t* serial = u"4850-17") {
        GetProgramSettings().WriteString(u"StartupUnit 1", u"Serial", serial);
        // Without a given name the running test's name is used, so that each such test writes its
        // firmware file to a folder of its own.
        const std::string folder = name != nullptr ? name : ::testing::UnitTest::GetInstance()->current_test_info()->name();
        config = std::make_shared<TestConfig>(CStr::FromUtf8(folder));
        // The path comes from the config itself, so the image lands exactly where the start-up
        // will look for it.
        const std::filesystem::path file(config->GetFirmwareFile().GetFullPath().ToUtf8());
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete on disk before the start-up object is made.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
        firmware = file;
        // The old object must be gone before the new one is built. Assigning directly would
        // construct the second while the first was still attached to the same link.
        startup.reset();
        startup = std::make_unique<TestStartup>(&link, &reporter, config, nullptr);
        startup->SetControlIds(502, 500, 501);
    }
    // Each step moves the clock by 100 ms, runs the timers that are due and then delivers what
    // they sent; a timer started by an answer gets its turn in a later step. The time is rounded
    // up to whole steps: 250 gives three steps, or 300 ms.
    void Advance(std::uint32_t ms) {
        for (std::uint32_t step = 0; step < ms; step += 100) {
            linktest::SetNow(linktest::VirtualNow() + 100);
            CTimeOneShot::RunDueTimers();
            bus.Pump();
        }
    }
    // Sends a message from the analyser and runs everything that follows.
    void FromAnalyser(std::uint8_t id, const Bytes& data) {
        far.Reply(id, data);
        bus.Pump();
        // Two more steps let short timers started by the message run out and deliver what they
        // send.
        Advance(200);
    }

    // The clock comes first so that the virtual time is in force while the other members are built
    // and destroyed. The link needs the pair, far needs the pair's far link, and startup is
    // declared after the link, reporter and config it uses.
    CScopedTickClock clock{&linktest::VirtualNow};
    linktest::LoopbackBus bus;
    int mainWindow = 0;
    CCommPhysicalLocal pair;
    CCommDataLink link{&pair};
    FarChannel far{&pair.GetFarLink(), 0, true};
    Reporter reporter;
    std::shared_ptr<TestConfig> config;
    std::unique_ptr<TestStartup> startup;
    std::filesystem::path firmware;
};

TEST(StartupCrcTest, KnownValues) {
    // 0x31C3 is the well-known check value of the XMODEM CRC-16 for these nine digits, with
    // polynomial 0x1021 and start value 0. It fixes polynomial, start value and bit order at once.
    EXPECT_EQ(Crc16Update("123456789", 9, 0), 0x31C3);
    EXPECT_EQ(Crc(DemoImage()), 0xB6AA);
}

TEST(StartupCrcTest, ShippedDemoImageIsTheWorkedOutOne) {
    const std::string path = ShippedDemoFirmware().string();
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no firmware image at " << path;
    // The extra parentheses round the first iterator keep the line from being read as a function
    // declaration.
    const Bytes shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The shipped file must equal the built image byte for byte, so what the other tests show with
    // DemoImage holds for the shipped one as well.
    EXPECT_TRUE(shipped == DemoImage());
    std::array<char, CInstInitStartup::kVersionSize> version{};
    EXPECT_TRUE(CInstInitStartup::ReadExpectedVersion(CFileSpec(CStr::FromUtf8(path)), version));
    EXPECT_STREQ(version.data(), "Demo Application");
    std::uint16_t crc = 0;
    EXPECT_TRUE(CInstInitStartup::FileCrc(CFileSpec(CStr::FromUtf8(path)), crc));
    EXPECT_EQ(crc, 0xB6AA);
}

// The analyser the normal run talks to: the firmware matches, state 1.
void AnswerNormally(FarChannel& channel, const FarChannel::Message& message) {
    // Message 4 gets an identity whose crc, 0xB6AA, is that of DemoImage, so no update is asked
    // for. The session number goes out low byte first: 39 30 is 0x3039, or 12345. Other ids are
    // recorded but get no reply.
    switch (message.id) {
    case 4: channel.Reply(14, Identity(1, 1, 0xB6AA)); break;
    case 11: channel.Reply(15, Bytes(4, 0)); break;
    case 17: channel.Reply(18, {0x39, 0x30, 0, 0}); break; // session 12345
    default: break;
    }
}

TEST_F(InstInitStartupTest, NormalRunEndsWithSuccessAndTheSessionId) {
    Make(DemoImage());
    far.answer = AnswerNormally;
    startup->StartFirmwareCheck(false);
    // The expected version is known before any time has passed, because StartFirmwareCheck reads
    // it from the file and does not wait for the analyser.
    EXPECT_STREQ(startup->GetExpectedVersion(), "Demo Application");
    EXPECT_FALSE(link.IsLinkUp());
    Advance(1200); // the wait ends with a link reset
    EXPECT_TRUE(link.IsLinkUp());
    EXPECT_EQ(far.Ids(), (std::vector<std::uint8_t>{4, 11, 17}));
    ASSERT_EQ(reporter.finished, std::vector<bool>{true});
    EXPECT_TRUE(reporter.errors.empty());
    // The third message heard is 17. It carries the start time as four bytes, low byte first.
    EXPECT_EQ(far.received[2].data, (Bytes{static_cast<std::uint8_t>(startup->GetStartTime()),
                                           static_cast<std::uint8_t>(startup->GetStartTime() >> 8),
                                           static_cast<std::uint8_t>(startup->GetStartTime() >> 16),
                                           static_cast<std::uint8_t>(startup->GetStartTime() >> 24)}));
    // The four bytes from the analyser are stored in the settings as decimal text.
    EXPECT_EQ(config->ReadSetting(u"SessionID", u""), CStr(u"12345"));
    EXPECT_EQ(config->GetBootVersion(), CStr(u"BootBlock 3.10"));
    EXPECT_EQ(reporter.GetFirmwareVersionText(), CStr(u"Demo Application"));
    EXPECT_EQ(startup->GetAddresses()[0], 192);
}

TEST_F(InstInitStartupTest, LinkIsUpFromACompletedResetOrTerminalModeUntilTheNextReset) {
    EXPECT_FALSE(link.IsLinkUp());
    link.SendReset();
    EXPECT_FALSE(link.IsLinkUp());
    bus.Pump();
    EXPECT_TRUE(link.IsLinkUp());
    // A reset takes a working link down at once, before any pump. Terminal mode then counts as up
    // although that reset was never completed, and a disconnection ends this too.
    link.SendReset();
    EXPECT_FALSE(link.IsLinkUp());
    link.SetTerminalMode(true);
    EXPECT_TRUE(link.IsLinkUp());
    link.OnDisconnected();
    EXPECT_FALSE(link.IsLinkUp());
}

// The update run: the analyser's firmware differs until the download ends.
struct UpdatingAnalyser {
    // Set when message 2 arrives. From then on the identity carries the crc of the file, unless
    // stillDifferent holds it back.
    bool updated = false;
    bool stillDifferent = false;
    // The file size announced in message 6; the download is over when next reaches it.
    std::uint32_t offered = 0;
    std::uint32_t pieceSize = 31744;
    // The length of each message 8 as it arrived, to show how the file was cut up.
    std::vector<std::uint32_t> pieces;
    // The offset the next request will ask for. It moves on when a request is sent, not when its
    // piece arrives.
    std::uint32_t next = 0;
    Bytes image;
};

void RunUpdate(InstInitStartupTest& test, bool stillDifferent);

TEST_F(InstInitStartupTest, UpdateRunDownloadsTheFileAndStartsAgain) { RunUpdate(*this, false); }

TEST_F(InstInitStartupTest, VersionsStillDifferentAfterTheUpdateEndTheStartUp) { RunUpdate(*this, true); }

void RunUpdate(InstInitStartupTest& test, bool stillDifferent) {
    auto& far = test.far;
    auto& reporter = test.reporter;
    {
        // With pieces of 31744 bytes, 70000 bytes need two full pieces and a last one of 6512. The
        // demo image at the start gives the file a valid version block.
        Bytes image(70000, 0);
        const Bytes demo = DemoImage();
        std::copy(demo.begin(), demo.end(), image.begin());
        for (std::size_t i = 64; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7);
        test.Make(image);
        auto& startup = test.startup;
        // The state is shared with the lambda because far belongs to the fixture and keeps its
        // answer function after this function has returned.
        auto state = std::make_shared<UpdatingAnalyser>();
        state->stillDifferent = stillDifferent;
        const std::uint16_t crc = Crc(image);
        far.answer = [state, crc](FarChannel& channel, const FarChannel::Message& message) {
            switch (message.id) {
            case 0: channel.Reply(1, {}); break;
            case 2: state->updated = true; channel.Reply(3, {}); break;
            case 4: {
                const bool same = state->updated && !state->stillDifferent;
                // Adding 1 always gives a different crc; the cast lets 0xFFFF wrap to 0. The
                // difference makes the start-up ask about an update, and after the update it is
                // what ends the run in the stillDifferent case.
                channel.Reply(14, Identity(1, 1, same ? crc : static_cast<std::uint16_t>(crc + 1)));
                break;
            }
            case 6:
                // The size begins at byte 1 of the message, which is not aligned for a 32-bit
                // read, hence the memcpy. The case then falls through, since the offer and each
                // received piece lead to the same next step: ask for more or finish.
                std::memcpy(&state->offered, message.data.data() + 1, 4);
                [[fallthrough]];
            case 8: {
                if (message.id == 8) {
                    state->pieces.push_back(static_cast<std::uint32_t>(message.data.size()));
                    state->image.insert(state->image.end(), message.data.begin(), message.data.end());
                }
                // The offsets asked for are 0, 31744 and 63488, after which next is 70000. The
                // third piece therefore finds nothing left to request and is answered with status
                // 0.
                if (state->next >= state->offered) {
                    channel.Reply(9, {0});
                    break;
                }
                Bytes request(8, 0);
                PutU32(request, 0, state->next);
                PutU32(request, 4, state->pieceSize);
                // The last request still asks for a full piece, and the sender cuts it to 6512
                // bytes. The min keeps next from running past the size offered.
                state->next += std::min(state->pieceSize, state->offered - state->next);
                channel.Reply(7, request);
                break;
            }
            case 11: channel.Reply(15, Bytes(4, 0)); break;
            case 17: channel.Reply(18, {1, 0, 0, 0}); break;
            default: break;
            }
        };
        startup->StartFirmwareCheck(false);
        test.Advance(1200);
        // Runs until the end is reported, with a limit of 20 rounds so that a stalled conversation
        // fails the checks below instead of looping for ever.
        for (int i = 0; i < 20 && reporter.finished.empty(); ++i) test.Advance(1200);
        // One question in both runs: when the versions still differ after the download, the
        // start-up ends with error 2355 and does not ask again.
        EXPECT_EQ(startup->questions, 1);
        EXPECT_EQ(state->offered, 70000u);
        EXPECT_EQ(state->pieces, (std::vector<std::uint32_t>{31744, 31744, 6512}));
        EXPECT_TRUE(state->image == image);
        if (stillDifferent) {
            EXPECT_EQ(reporter.errors, std::vector<unsigned>{2355});
            EXPECT_EQ(reporter.finished, std::vector<bool>{false});
        } else {
            EXPECT_TRUE(reporter.errors.empty());
            EXPECT_EQ(reporter.finished, std::vector<bool>{true});
            // The differing identity after 4 leads to 0, the offer 6 and three pieces. Status 0
            // then brings message 2, which marks the analyser as updated, and the second 4 gets
            // the matching crc, so the run ends with 11 and 17 as a normal one does.
            const std::vector<std::uint8_t> expected = {4, 0, 6, 8, 8, 8, 2, 4, 11, 17};
            EXPECT_EQ(far.Ids(), expected);
        }
    }
}

TEST_F(InstInitStartupTest, RefusedUpdateEndsWithoutAMessage) {
    Make(DemoImage());
    startup->yes = false;
    far.answer = [](FarChannel& channel, const FarChannel::Message& message) {
        // 0x1234 is not the crc of the image, so the question is asked and the answer is no. No
        // other id gets a reply.
        if (message.id == 4) channel.Reply(14, Identity(1, 1, 0x1234));
    };
    startup->StartFirmwareCheck(false);
    Advance(1500);
    EXPECT_EQ(startup->questions, 1);
    EXPECT_EQ(reporter.finished, std::vector<bool>{false});
    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_EQ(far.Ids(), std::vector<std::uint8_t>{4});
}

TEST_F(InstInitStartupTest, IdentityCasesAnswerByStateAndApplication) {
    struct Case {
        std::uint32_t state, application;
        std::vector<std::uint8_t> sent;
        std::vector<unsigned> errors;
    };
    // Here far has no answer function, so what it hears after each injected identity is the
    // start-up's reaction alone. The crc matches in all rows, which keeps the question away; the
    // last row still downloads, because without an application the crc does not matter.
    const std::vector<Case> cases = {
        {0, 1, {4}, {}},      // asks again
        {1, 1, {11}, {}},     // asks for the status report
        {2, 1, {}, {2362}},   // stays in the boot block
        {3, 1, {}, {}},       // does nothing
        {1, 0, {6}, {}},      // no application: downloads without asking
    };
    Make(DemoImage());
    startup->StartFirmwareCheck(false);
    Advance(1200);
    for (const Case& c : cases) {
        // State and application in one number: 21 is state 2 with application 1.
        SCOPED_TRACE(c.state * 10 + c.application);
        far.received.clear();
        reporter.errors.clear();
        FromAnalyser(14, Identity(c.state, c.application, 0xB6AA));
        EXPECT_EQ(far.Ids(), c.sent);
        EXPECT_EQ(reporter.errors, c.errors);
        EXPECT_EQ(startup->questions, 0);
    }
}

TEST_F(InstInitStartupTest, ConfigBlockErrorBits) {
    struct Case {
        std::uint8_t bits;
        std::uint32_t sizeValue;
        std::vector<unsigned> errors;
        bool ends;
    };
    // Bit 0x04 counts as an error only together with the size value: 0x400001 passes, 0x400000
    // gives 2357 and ends the run. Two bits in one block give two errors: 0x30 reports 2359 and
    // 2360 and goes on, while 0x0A reports 2356 and 2358 and ends.
    const std::vector<Case> cases = {
        {0x04, 0x400001, {}, false},
        {0x04, 0x400000, {2357}, true},
        {0x30, 0, {2359, 2360}, false},
        {0x0A, 0, {2356, 2358}, true},
    };
    Make(DemoImage());
    startup->StartFirmwareCheck(false);
    Advance(1200);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.bits));
        reporter.errors.clear();
        reporter.finished.clear();
        far.received.clear();
        // In message 5 the error bits are byte 3, the size value is at 5 and the firmware text at
        // 49, five bytes further on than in the identity.
        Bytes block(2137, 0);
        block[0] = 1;
        block[1] = 1;
        block[3] = c.bits;
        PutU32(block, 5, c.sizeValue);
        PutText(block, 49, "Demo Application");
        FromAnalyser(5, block);
        EXPECT_EQ(reporter.errors, c.errors);
        EXPECT_EQ(!reporter.finished.empty(), c.ends);
        if (!c.ends) { EXPECT_EQ(far.Ids(), std::vector<std::uint8_t>{11}); }
    }
}

TEST_F(InstInitStartupTest, BoardRecordSerialIsComparedOnFourTrimmedCharacters) {
    struct Case {
        const char16_t* configured;
        const char* backplane;
        bool passes;
    };
    // "12345" is cut to "1234" and matches. " 123" and "123 " both trim to "123". "Demo1" passes
    // against "9999" although the texts differ.
    const std::vector<Case> cases = {
        {u"12345", "1234", true}, {u" 123", "123 ", true}, {u"4321", "1234", false}, {u"Demo1", "9999", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CStr(c.configured).ToUtf8());
        reporter.errors.clear();
        far.received.clear();
        // The old start-up object is dropped before Make writes the next serial number into the
        // settings.
        startup.reset();
        Make(DemoImage(), nullptr, c.configured);
        startup->StartFirmwareCheck(false);
        Advance(1200);
        far.received.clear();
        Bytes record(2132, 0); // the simulated analyser's short message 16
        const Bytes identity = Identity(1, 1, 0xB6AA);
        // The record opens with the 84 bytes of an identity, and the serial number lies 28 bytes
        // after it, at 112. In the start-up's own config block the same text is expected at 89 +
        // 28 = 117, five bytes later.
        std::copy(identity.begin(), identity.end(), record.begin());
        PutText(record, 84 + 28, c.backplane);
        FromAnalyser(16, record);
        EXPECT_EQ(reporter.errors.empty(), c.passes);
        EXPECT_EQ(far.Ids(), c.passes ? std::vector<std::uint8_t>{11} : std::vector<std::uint8_t>{});
        EXPECT_EQ(std::memcmp(startup->GetConfigBlock() + 89 + 28, c.backplane, std::strlen(c.backplane)), 0);
    }
}

TEST_F(InstInitStartupTest, OldBootBlockTakesTheV2File) {
    // Both rounds use the folder 4790, where Make writes only 4790.BIN. The choice shows after
    // message 14, which brings the boot block text: 2.10 switches to the other name and 3.00 keeps
    // the plain one.
    for (const char* boot : {"BootBlock 2.10", "BootBlock 3.00"}) {
        startup.reset();
        Make(DemoImage(), "4790");
        startup->StartFirmwareCheck(false);
        Advance(1200);
        FromAnalyser(14, Identity(1, 1, 0xB6AA, boot));
        const bool old = std::strcmp(boot, "BootBlock 2.10") == 0;
        EXPECT_EQ(startup->GetFirmwareFileSpec().GetFileName(), CStr(old ? u"4790-v2.BIN" : u"4790.BIN"));
        // There is no 4790-v2.BIN: the old boot block's check finds the file missing.
        EXPECT_EQ(reporter.errors, old ? std::vector<unsigned>{2351} : std::vector<unsigned>{});
        reporter.errors.clear();
    }
}

TEST_F(InstInitStartupTest, StatusReportAcknowledgedOnlyWhenSomethingIsSet) {
    Make(DemoImage());
    startup->StartFirmwareCheck(false);
    Advance(1200);
    far.received.clear();
    FromAnalyser(12, Bytes(19, 0));
    EXPECT_EQ(far.Ids(), std::vector<std::uint8_t>{17});
    far.received.clear();
    Bytes report(19, 0);
    // A single non-zero byte is enough: 13 is then sent ahead of the 17 that follows in both
    // cases.
    report[9] = 1;
    FromAnalyser(12, report);
    EXPECT_EQ(far.Ids(), (std::vector<std::uint8_t>{13, 17}));
}

TEST_F(InstInitStartupTest, TransferStatusFailures) {
    Make(DemoImage());
    startup->StartFirmwareCheck(false);
    Advance(1200);
    for (std::uint8_t status : {1, 3, 4, 7}) {
        reporter.errors.clear();
        FromAnalyser(9, {status});
        // Statuses 1, 3 and 4 give 2350, 2352 and 2353 by adding 2349. Status 7 stands outside
        // this rule and gives 2354.
        const unsigned expected = status == 7 ? 2354u : 2349u + status;
        EXPECT_EQ(reporter.errors, std::vector<unsigned>{expected});
    }
}

TEST_F(InstInitStartupTest, PieceRequestsSendOnlyWhatTheFileHolds) {
    Make(DemoImage());
    startup->StartFirmwareCheck(false);
    Advance(1200);
    FromAnalyser(14, Identity(1, 0, 0)); // no application: the file is offered at once
    far.received.clear();
    struct Case {
        std::uint32_t offset, size, sent;
    };
    // The file has 64 bytes. From offset 32 only 32 are left, however many are asked for, and a
    // size of 0xFFFFFFFF gives the whole file. At the end (64) or beyond it (900) a message 8 is
    // still sent, with no bytes in it.
    for (const Case& c : {Case{32, 10u * 1024 * 1024, 32}, Case{0, 0xFFFFFFFF, 64}, Case{64, 16, 0}, Case{900, 4, 0}}) {
        Bytes request(8, 0);
        PutU32(request, 0, c.offset);
        PutU32(request, 4, c.size);
        FromAnalyser(7, request);
        ASSERT_FALSE(far.received.empty());
        EXPECT_EQ(far.received.back().id, 8);
        EXPECT_EQ(far.received.back().data.size(), c.sent);
    }
    const Bytes demo = DemoImage();
    EXPECT_TRUE(far.received[0].data == Bytes(demo.begin() + 32, demo.end()));
}

TEST_F(InstInitStartupTest, AddressesAreSentAsBytes) {
    Make(DemoImage());
    startup->StartFirmwareCheck(false);
    Advance(1200);
    far.received.clear();
    // Each number keeps its low eight bits, so 300 becomes 44, and text after the last number is
    // ignored. An address with three parts is refused and sends nothing, which is why one message
    // 10 is heard below.
    EXPECT_TRUE(startup->SendAddresses(u"300.1.1.1", u"10.0.0.2xyz"));
    EXPECT_FALSE(startup->SendAddresses(u"1.2.3", u"10.0.0.2"));
    bus.Pump();
    ASSERT_EQ(far.Ids(), std::vector<std::uint8_t>{10});
    EXPECT_EQ(far.received[0].data, (Bytes{44, 1, 1, 1, 10, 0, 0, 2}));
}

TEST_F(InstInitStartupTest, MissingOrDamagedFirmwareFileFailsAtOnce) {
    Bytes shortImage = DemoImage();
    PutU32(shortImage, 8, 0x03E00000 + 64); // the version block lies past the end
    Make(shortImage);
    startup->StartFirmwareCheck(false);
    // There is no Advance before this: both the error and the end are reported inside
    // StartFirmwareCheck.
    EXPECT_EQ(reporter.errors, std::vector<unsigned>{2351});
    EXPECT_EQ(reporter.finished, std::vector<bool>{false});
}

TEST_F(InstInitStartupTest, LongAndEmptyMessagesStayInTheirAreas) {
    Make(DemoImage());
    startup->StartFirmwareCheck(false);
    Advance(1200);
    far.received.clear();
    Bytes longIdentity = Identity(1, 1, 0xB6AA);
    // 84 valid bytes followed by filler. The leading fields must still be read as usual, so the
    // reaction is 11, as for an identity of normal length.
    longIdentity.resize(5000, 0xEE);
    FromAnalyser(14, longIdentity);
    EXPECT_EQ(far.Ids(), std::vector<std::uint8_t>{11});
    far.received.clear();
    // Nothing of the previous identity may remain. State 0 with an application would be answered
    // with 4, so the 6 expected here shows that the missing application is looked at before the
    // state.
    FromAnalyser(14, {}); // all zero: state 0, no application
    EXPECT_EQ(far.Ids(), std::vector<std::uint8_t>{6});
}

// Every id with payloads shorter and longer than its area, in any order: each lands in
// its area (or nowhere), and the conversation goes on without reading past anything.
TEST_F(InstInitStartupTest, AnyIdWithAnyPayloadIsTakenSafely) {
    Make(DemoImage());
    startup->yes = false;
    startup->StartFirmwareCheck(false);
    Advance(1200);
    // The lengths run from nothing to far beyond the areas; 85 is one byte more than an identity.
    for (std::uint32_t length : {0u, 1u, 3u, 7u, 85u, 2141u, 5000u}) {
        for (int id = 0; id <= 20; ++id) {
            // The filler differs from id to id and is never zero here, so bytes left over from
            // another message would not look like an empty field.
            Bytes payload(length, static_cast<std::uint8_t>(0xA5 ^ id));
            FromAnalyser(static_cast<std::uint8_t>(id), payload);
        }
    }
    Advance(2000);
    EXPECT_FALSE(reporter.finished.empty());
    // Still talking: a piece request is answered.
    far.received.clear();
    // Offset 0 and size 0 ask for no bytes at all, yet a reply is still due, so hearing one proves
    // that the conversation is alive.
    FromAnalyser(7, Bytes(8, 0));
    EXPECT_FALSE(far.received.empty());
}

} // namespace

}  // namespace VESTRA_TEST_FILE
