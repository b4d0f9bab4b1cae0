// The analyser unit's TCP start-up when the analyser takes the channels' terminal
// connections (port 51000 + channel): the link switches to terminal mode, and channel 1's
// initialisation, the instrument's channels and their readiness hand-shake run over the
// terminals, checked byte by byte at the stand-in analyser's end. And the start-ups that
// cannot finish, as the user meets them: no analyser, terminals that close as soon as
// they are taken, malformed messages over a terminal.
#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "instrument/channels/CommManual.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalTCP.h"
#include "instrument/link/CommTransport.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstInit4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "platform/net/NetServices.h"
#include "tests/instrument/system/InstInit4810Fixture.h"
#include "tests/instrument/system/SocketAnalyser.h"
#include "tests/instrument/system/TerminalAnalyser.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace systemtest;

class InstInit4810TerminalTest : public InstInit4810Fixture {
protected:
    InstInit4810TerminalTest() { PlaceFirmware(); }

    // Unit 1 at a dotted address: the TCP layer, wake-up and connect.
    CInstInit4810* StartTcpUnit()
    {
        DemoUnit(kSection, u"127.0.0.1", u"1234");
        return StartUnit();
    }

    bool Shown(std::size_t index, const std::string& part) const
    {
        const auto& shown = messages.record->shown;
        return index < shown.size() && shown[index].find(part) != std::string::npos;
    }

    CInstConfig4810 standInConfig{2};
    SocketAnalyser standIn{standInConfig};
    TerminalAnalyser terminals{standIn};
};

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values) bytes.append(static_cast<char>(value));
    return bytes;
}

TEST_F(InstInit4810TerminalTest, AUnitWhoseAnalyserTakesTheTerminalsStartsOverThem)
{
    platform::net::ScopedNetServices use(MappedServices(probe, [this](std::uint16_t port) { return terminals.Map(port); }));
    CInstInit4810* unit = StartTcpUnit();
    ASSERT_NE(unit, nullptr);
    RunWithSockets(bus, standIn, 800, [this] { return Ready(); });
    ASSERT_TRUE(Ready()) << "state " << unit->GetState();
    EXPECT_TRUE(unit->GetLink()->IsTerminalMode());
    EXPECT_TRUE(messages.record->shown.empty());

    // Channels 1 to 5 each connected a terminal to 51000 + its number; the start-up
    // channel asked for none.
    std::set<std::uint16_t> terminalPorts;
    for (std::uint16_t port : terminals.AskedPorts())
        if (port != CCommPhysicalTCP::kAnalyserPort) terminalPorts.insert(port);
    EXPECT_EQ(terminalPorts, (std::set<std::uint16_t>{51001, 51002, 51003, 51004, 51005}));
    for (int channel = 1; channel <= 5; ++channel) EXPECT_EQ(terminals.Connections(channel), 1) << channel;

    // Channel 1's poll went over the link before its terminal stood; the analyser's
    // options and calibration came over the terminal, and the program answered there:
    // message 1 with the value 0, then message 3 without data, each with the 5-byte header.
    EXPECT_TRUE(terminals.RawReceived(1).startsWith(Bytes({1, 4, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0})))
        << terminals.RawReceived(1).toHex().toStdString();
    const auto config = unit->GetSystem()->GetConfig4810();
    EXPECT_TRUE(config->Has10Torr());
    EXPECT_TRUE(config->HasOptionA());
    EXPECT_TRUE(config->Has1Torr());
    // The readiness hand-shake polled the manual, the operation and both script channels,
    // each over its own terminal: message 0 without data.
    for (int channel = 2; channel <= 5; ++channel) {
        EXPECT_TRUE(terminals.RawReceived(channel).startsWith(Bytes({0, 0, 0, 0, 0})))
            << channel << ": " << terminals.RawReceived(channel).toHex().toStdString();
    }

    // The unit works over the terminals: valve 7 opened by hand shows open in the readings.
    Valves valves;
    CCommManual* manual = unit->GetSystem()->GetInstrument()->GetManual();
    valves.Attach(manual);
    unit->GetSystem()->ToggleManualControl();
    const std::size_t manualMessages = terminals.Received(2).size();
    manual->OpenValve(7);
    RunWithSockets(bus, standIn, 40, [&] { return valves.valve7; });
    EXPECT_TRUE(valves.valve7);
    EXPECT_GT(terminals.Received(2).size(), manualMessages);
    valves.Detach();
    ShutdownAllInstruments();
}

TEST_F(InstInit4810TerminalTest, AStartUpThatCannotFinishTellsTheUserAndClosesTheUnit)
{
    // A message 100 (the options) announced longer than its 20-byte area, and one
    // announced 4 GiB long: the program takes neither, so it never answers.
    const auto tooLong = [](int channel, const QByteArray& stream) {
        if (channel != 1 || static_cast<std::uint8_t>(stream[0]) != 100) return stream;
        return Bytes({100, 64, 0, 0, 0}) + QByteArray(64, '\x01');
    };
    const auto endless = [](int channel, const QByteArray& stream) {
        if (channel != 1 || static_cast<std::uint8_t>(stream[0]) != 100) return stream;
        return Bytes({100, 0xFF, 0xFF, 0xFF, 0xFF}) + stream.mid(5);
    };
    const struct {
        const char* name;
        bool analyser;
        bool closeOnAccept;
        std::function<QByteArray(int, const QByteArray&)> rewrite;
        std::vector<std::string> shown;
    } cases[] = {
        // The layer gives up: 2363, then 2017; closing the unit shuts its system down (1989).
        {"no analyser", false, false, {}, {"connection to the analyser failed", "could not be started", "has been shut down"}},
        // Channel 1 never completes its exchange: 2365 after 90 s, then the shut-down.
        {"terminals that close", true, true, {}, {"did not finish its initialisation in time", "has been shut down"}},
        {"options longer than their area", true, false, tooLong, {"did not finish its initialisation in time", "has been shut down"}},
        {"a message announced 4 GiB long", true, false, endless, {"did not finish its initialisation in time", "has been shut down"}},
    };
    const std::uint16_t nobody = UnusedPort();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSchedule();
        GetInitStartupType(0).SetSchedule(nullptr, kAnalyserMenuBase);
        GetInitStartupType(0).SetCapacity(kMaxAnalyserUnits);
        messages.record->shown.clear();
        shell.closes.clear();
        CInstConfig4810 config(2);
        SocketAnalyser analyser(config);
        TerminalAnalyser serving(analyser);
        serving.closeOnAccept = c.closeOnAccept;
        serving.rewrite = c.rewrite;
        platform::net::ScopedNetServices use(MappedServices(probe, [&](std::uint16_t port) {
            return c.analyser ? serving.Map(port) : nobody;
        }));
        CInstInit4810* unit = StartTcpUnit();
        ASSERT_NE(unit, nullptr);
        // Up to the 90 s of the initialisation, and a little more.
        RunWithSockets(bus, analyser, 1300, [this, &c] { return messages.record->shown.size() >= c.shown.size(); });
        RunWithSockets(bus, analyser, 15, [] { return false; });
        ASSERT_EQ(messages.record->shown.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_TRUE(Shown(i, c.shown[i])) << messages.record->shown[i];
        EXPECT_FALSE(Ready());
        // A first attempt that failed hands over to the next start-up; with no unit left
        // to start and none running, the program closes (1990).
        EXPECT_EQ(shell.closes, std::vector<unsigned>{CInitStartupType::kCloseMessageId});
        if (!c.analyser) continue;
        // Nothing of a refused message was taken: the program never answered the options.
        if (c.rewrite) { EXPECT_TRUE(serving.Received(1).empty()); }
        // A terminal that is dropped at once connects again after a pause, not in a loop.
        if (c.closeOnAccept) {
            EXPECT_GE(serving.Connections(1), 10);
            EXPECT_LE(serving.Connections(1), 100);
        }
    }
}

TEST_F(InstInit4810TerminalTest, AUnitLostOverItsTerminalsIsRestartedAndStartsOverThemAgain)
{
    platform::net::ScopedNetServices use(MappedServices(probe, [this](std::uint16_t port) { return terminals.Map(port); }));
    ASSERT_NE(StartTcpUnit(), nullptr);
    RunWithSockets(bus, standIn, 800, [this] { return Ready(); });
    ASSERT_TRUE(Ready());

    // The analyser drops its terminals and answers no more: the watchdog's poll goes
    // unanswered, the unit goes without a word, and 30 s later it starts again as a
    // restart, which comes up over the terminals.
    ExpectLostAndRestarted(standIn, [this] { terminals.HangUp(); });
    ASSERT_FALSE(HasFailure());
    RunWithSockets(bus, standIn, 1000, [this] { return Ready(); });
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(started.back()->GetLink()->IsTerminalMode());
    EXPECT_TRUE(messages.record->shown.empty());
    ShutdownAllInstruments();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
