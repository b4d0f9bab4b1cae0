// The analyser unit's start-up: a demo unit from its settings to a ready instrument over
// the simulated analyser (progress texts, configuration, menu, log, manual control,
// calibration file, close), the start function's unit count, the choice of the layer, the
// time-outs by state and restart flag, and link trouble closing through the timer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calibration/CalData4810.h"
#include "core/files/FileSpec.h"
#include "core/options/OptionFlags.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/CommManual.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/demo/SimulateStartupArm.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/link/TimeOneShot.h"
#include "instrument/startup/InstInitStartup.h"
#include "instrument/system/AnalyserStartup.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstInit4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "instrument/channels/ScrCommTransport.h"
#include "scripts/confmon/TWizConfMonOp.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/AnalyserSteps.h"
#include "scripts/steps/SetValvesStep.h"
#include "scripts/steps/WaitStep.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/net/NetServices.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/instrument/system/InstInit4810Fixture.h"
#include "tests/instrument/system/SocketAnalyser.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace systemtest;

class LogEvents : public NInstLog::CObserver {
public:
    void OnEvent(const NInstLog::SEvent& event) override { texts.push_back(event.text.ToUtf8()); }
    std::vector<std::string> texts;
};

class InstInit4810Test : public InstInit4810Fixture {};

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    for (const auto& t : texts)
        if (t == text) return true;
    return false;
}

TEST_F(InstInit4810Test, ADemoUnitBecomesReadyOverTheSimulatedAnalyser)
{
    DemoUnit(kSection);
    PlaceFirmware();
    GetProgramSettings().WriteString(kSection, u"SessionID", u"0");
    CInstInit4810* unit = StartUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->IsTimerArmed());
    AnswerOperation(*unit);
    LogEvents events;
    unit->GetSystem()->GetInstrumentLog()->AddObserver(&events);

    Run(60000, [this] { return Ready(); });
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(unit->IsFinished());
    EXPECT_EQ(unit->GetState(), CInstInit4810::kIdle);
    EXPECT_FALSE(unit->IsTimerArmed());
    EXPECT_FALSE(unit->IsDialogShown());
    // The dialog showed the boot block, then the application the analyser took.
    EXPECT_TRUE(Contains(progress, "boot Demo Boot Block"));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(Contains(progress, "firmware Demo Application"));
    EXPECT_EQ(shell.events.front(), "insert 1 1020 Unit &1");
    EXPECT_EQ(GetInitStartupType(0).GetSystem(0), unit->GetSystem());
    ASSERT_NE(unit->GetSystem()->GetInstrument(), nullptr);
    EXPECT_EQ(events.texts.size(), 1u);
    EXPECT_NE(events.texts.front().find(unit->GetSystem()->GetName().ToUtf8()), std::string::npos);
    EXPECT_NE(events.texts.front().find("connected and initialised"), std::string::npos);
    CStr session;
    GetProgramSettings().GetString(kSection, u"SessionID", session, 80, u"");
    EXPECT_NE(session.ToUtf8(), "0");

    // The options the simulated analyser reported.
    const auto config = unit->GetSystem()->GetConfig4810();
    EXPECT_EQ(config->GetNumPorts(), 6);
    EXPECT_TRUE(config->Has10Torr());
    EXPECT_TRUE(config->HasOptionA());
    EXPECT_TRUE(config->Has1Torr());
    EXPECT_FALSE(config->HasDegasPorts());

    // Manual control, then valve 7 opened: the next readings show it.
    Valves valves;
    valves.Attach(unit->GetSystem()->GetInstrument()->GetManual());
    unit->GetSystem()->ToggleManualControl();
    unit->GetSystem()->GetInstrument()->GetManual()->OpenValve(7);
    Run(2000, [&] { return valves.valve7; });
    EXPECT_TRUE(valves.valve7);
    valves.Detach();

    // Command 4003 opens the unit's configuration dialog.
    EXPECT_TRUE(shell.Choose(4003));
    EXPECT_EQ(shell.configured, std::vector<const CInstConfigBase*>{config.get()});

    // Saving the calibration writes the 640-byte record.
    const std::filesystem::path saved = firmware.parent_path() / "saved.CAL";
    unit->GetSystem()->SaveCalibration(CFileSpec(CStr::FromUtf8(saved.string())));
    EXPECT_EQ(std::filesystem::file_size(saved), 640u);
    std::filesystem::remove(saved);

    // The simulated analyser reports no calibration: Save Calibration... says so, before
    // any file is chosen, and writes nothing.
    EXPECT_FALSE(unit->GetSystem()->HasCalibration());
    const std::size_t choices = shell.chooser.size();
    shell.chosen = CFileSpec(CStr::FromUtf8(saved.string()));
    EXPECT_TRUE(shell.Choose(4091));
    EXPECT_EQ(shell.errors, std::vector<unsigned>{33905u});
    EXPECT_EQ(shell.chooser.size(), choices);
    EXPECT_FALSE(std::filesystem::exists(saved));
    shell.chosen = CFileSpec();

    unit->GetSystem()->GetInstrumentLog()->RemoveObserver(&events);
    EXPECT_EQ(MayCloseInstruments(0), 1);
    ShutdownAllInstruments();
    EXPECT_FALSE(Ready());
}

TEST_F(InstInit4810Test, TheStartFunctionQueuesAtMostTwoUnits)
{
    const struct {
        const char16_t* units;
        std::size_t pending;
        bool configured;
    } cases[] = {{u"", 0, false}, {u"0", 0, false}, {u"1", 1, true}, {u"5", 2, true}};
    for (const auto& c : cases) {
        ClearSchedule();
        WriteUnits(c.units);
        StartAnalyzerUnits(0);
        EXPECT_EQ(GetPendingUnits().size(), c.pending);
        auto* config = dynamic_cast<CDelayedStartupConfig4810*>(GetDelayedStartupConfig());
        EXPECT_EQ(config != nullptr, c.configured);
        EXPECT_EQ(GetDelayedStartupCount(), c.configured ? 1u : 0u);
        if (config) {
            EXPECT_EQ(config->GetRestartDelay(1), 30000u);
            EXPECT_EQ(GetInitStartupType(0).GetCapacity(), 2);
        }
    }
}

TEST_F(InstInit4810Test, TheAddressChoosesTheLayerAndItsTimer)
{
    const struct {
        const char16_t* address;
        bool demo;
    } cases[] = {{u"DEMO", true}, {u"dEm", true}, {u"Dem-7", true}, {u"127.0.0.1", false}};
    PlaceFirmware();
    for (const auto& c : cases) {
        DemoUnit(kSection, c.address, u"1234");
        auto* unit = new CInstInit4810(1, false);
        EXPECT_EQ(dynamic_cast<CDemoPhysical4810*>(unit->GetPhysical()) != nullptr, c.demo);
        EXPECT_EQ(dynamic_cast<CCommPhysicalTCP*>(unit->GetPhysical()) != nullptr, !c.demo);
        EXPECT_EQ(unit->IsTimerArmed(), !c.demo);
        EXPECT_EQ(unit->GetState(), c.demo ? CInstInit4810::kIdle : CInstInit4810::kConnecting);
        if (!c.demo) { EXPECT_EQ(unit->GetTimerPeriod(), 30000u); }
        // The system's going takes the start-up object with it.
        delete unit->GetSystem();
    }
}

TEST_F(InstInit4810Test, TimeOutsCloseTheUnitByStateAndRestartFlag)
{
    // The links never give up here.
    const std::uint32_t retransmit = CCommDataLink::GetRetransmitTime();
    CCommDataLink::SetCommTimeout(3600);
    PlaceFirmware();

    const struct {
        CInstInit4810::EState state;
        bool restart;
        std::vector<std::string> shown;
        std::size_t delayed;
        bool running;
    } cases[] = {
        // First attempt: 1989 by the system's shut-down; a connect time-out hands over to
        // no next start-up.
        {CInstInit4810::kConnecting, false, {"has been shut down"}, 0, false},
        // A restart: nothing shown, the unit's restart queued.
        {CInstInit4810::kConnecting, true, {}, 1, false},
        // 2365 first; a first attempt queues the next start-up.
        {CInstInit4810::kInitialising, false, {"in time", "has been shut down"}, 1, true},
        {CInstInit4810::kInitialising, true, {"in time"}, 1, false},
    };
    for (const auto& c : cases) {
        ClearSchedule();
        GetInitStartupType(0).SetSchedule(nullptr, kAnalyserMenuBase);
        GetInitStartupType(0).SetCapacity(kMaxAnalyserUnits);
        messages.record->shown.clear();
        DemoUnit(kSection, u"192.0.2.1", u"1234");
        CInstInit4810* unit = StartUnit(c.restart);
        ASSERT_NE(unit, nullptr);
        ASSERT_EQ(unit->GetState(), CInstInit4810::kConnecting);
        ASSERT_EQ(unit->GetTimerPeriod(), 30000u);
        std::uint32_t limit = 30000;
        if (c.state == CInstInit4810::kInitialising) {
            unit->OnConnected(dynamic_cast<CCommPhysicalTCP*>(unit->GetPhysical()));
            // A restart bounds channel 0 at once; a first start from channel 1 on.
            EXPECT_EQ(unit->GetState(), c.restart ? CInstInit4810::kInitialising : CInstInit4810::kIdle);
            if (!c.restart) unit->StartupFinished(true);
            ASSERT_EQ(unit->GetState(), CInstInit4810::kInitialising);
            ASSERT_EQ(unit->GetTimerPeriod(), 90000u);
            limit = 90000;
        }
        Run(limit - 100);
        EXPECT_TRUE(IsStartupRunning());
        EXPECT_TRUE(messages.record->shown.empty());
        Run(100);
        ASSERT_EQ(messages.record->shown.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_NE(messages.record->shown[i].find(c.shown[i]), std::string::npos) << messages.record->shown[i];
        // Only the queued next start-up ends the running one, a second later.
        EXPECT_EQ(IsStartupRunning(), c.running);
        EXPECT_EQ(GetDelayedStartupCount(), c.delayed);
    }
    CCommDataLink::SetCommTimeout(static_cast<int>(retransmit / 1000));
}

TEST_F(InstInit4810Test, LinkTroubleClosesTheUnitThroughTheTimer)
{
    DemoUnit(kSection);
    PlaceFirmware();
    for (const bool restart : {false, true}) {
        ClearSchedule();
        GetInitStartupType(0).SetSchedule(nullptr, kAnalyserMenuBase);
        GetInitStartupType(0).SetCapacity(kMaxAnalyserUnits);
        CInstInit4810* unit = StartUnit(restart);
        ASSERT_NE(unit, nullptr);
        EXPECT_FALSE(unit->IsLinkErrorFatal(11));
        EXPECT_EQ(unit->GetState(), CInstInit4810::kIdle);
        // The link stops for good; the unit is still there, as the link's call runs on.
        EXPECT_TRUE(unit->IsLinkErrorFatal(12));
        EXPECT_EQ(unit->GetState(), CInstInit4810::kFailed);
        EXPECT_EQ(unit->GetTimerPeriod(), 10u);
        messages.record->shown.clear();
        Run(100);
        // 1989 on a first attempt, which hands over to the next start-up; a restart shows
        // nothing, releases the schedule and queues its own restart.
        ASSERT_EQ(messages.record->shown.size(), restart ? 0u : 1u);
        if (!restart) { EXPECT_NE(messages.record->shown[0].find("has been shut down"), std::string::npos); }
        EXPECT_EQ(IsStartupRunning(), !restart);
        EXPECT_EQ(GetDelayedStartupCount(), 1u);
    }
}

// A configure-and-monitor job's script on the demo unit's first script channel:
// [wait 2 s, set valves with valve 7 open, wait 2 s], acknowledged at its end as the
// job's wizard does.
class DemoJob : public CScrStateNotify, public CWizConfMonOp::IWizard {
public:
    DemoJob() : script(0)
    {
        script.InsertStep(Wait(), 0);
        auto valves = dynamic_cast<const CScrAnlStep*>(GetInstrumentFileNames(0).GetObject(kStepSetValves))->Clone();
        static_cast<NScrSetValves::CStep&>(*valves).data.states[7] = NScrSetValves::kOpen;
        script.InsertStep(std::move(valves), 1);
        script.InsertStep(Wait(), 2);
    }
    void WriteScript(CScrScriptBase& buffer)
    {
        script.WriteBinary(static_cast<CScrScript4810&>(buffer));
        written = buffer.GetUsedLength();
    }
    void OnScriptRunState(signed char state) override
    {
        states.push_back(state);
        if (state == 3 || state == 4) op->Acknowledge(state == 3 ? 1 : 0);
    }
    static std::unique_ptr<CScrAnlStep> Wait()
    {
        auto wait = std::make_unique<CScrAnlWaitStep>();
        wait->waitType = CScrAnlWaitStep::kSeconds;
        wait->seconds = 2;
        return wait;
    }

    CScrAnlScript script;
    CWizConfMonOp* op = nullptr;
    std::uint32_t written = 0;
    std::vector<int> states;
};

TEST_F(InstInit4810Test, AConfigureAndMonitorScriptRunsOnTheDemoUnit)
{
    CInstInit4810* unit = ReadyDemoUnit();
    ASSERT_NE(unit, nullptr);
    CInstrument* instrument = unit->GetSystem()->GetInstrument();
    CScrCommTransport* channel = instrument->GetScript(4);
    ASSERT_NE(channel, nullptr);
    RegisterAnalyserSteps();
    DemoJob job;
    TWizConfMonOp<DemoJob> op(channel, job);
    job.op = &op;
    op.SetWizard(&job);
    Valves valves;
    valves.Attach(instrument->GetManual());
    unit->GetSystem()->ToggleManualControl();

    op.Start();
    op.Attach();
    // Begin, three step markers, records 0, 10 and 0.
    EXPECT_EQ(job.written, 200u);
    Run(20000, [&] { return !job.states.empty() && job.states.back() == 0 && job.states.size() > 1; });
    EXPECT_TRUE(valves.valve7);
    ASSERT_GE(job.states.size(), 3u);
    EXPECT_EQ(job.states[job.states.size() - 3], 1);
    EXPECT_EQ(job.states[job.states.size() - 2], 3);
    EXPECT_EQ(job.states.back(), 0);
    EXPECT_FALSE(op.IsRunning());

    // Stopped while it runs (message 9): the analyser ends it with run state 4, which is
    // acknowledged (message 10) as well.
    job.states.clear();
    op.Start();
    Run(5000, [&] { return !job.states.empty() && job.states.back() == 1; });
    ASSERT_FALSE(job.states.empty());
    op.Stop();
    Run(5000, [&] { return job.states.back() == 0; });
    ASSERT_GE(job.states.size(), 3u);
    EXPECT_EQ(job.states[job.states.size() - 2], 4);
    EXPECT_EQ(job.states.back(), 0);
    op.Detach();
    valves.Detach();
    ShutdownAllInstruments();
}

}  // namespace

namespace {

TEST_F(InstInit4810Test, WithTheWebOptionAUnitStartsOnlyForALoggedInUser)
{
    PlaceFirmware();
    DemoUnit(kSection);
    GetProgramSettings().WriteString(kSection, u"XAPIToken", u"tok");
    SetOption(CInstInit4810::kWebLoginOption);
    for (const bool loggedIn : {false, true}) {
        ClearSchedule();
        GetInitStartupType(0).SetSchedule(nullptr, kAnalyserMenuBase);
        GetInitStartupType(0).SetCapacity(kMaxAnalyserUnits);
        messages.record->shown.clear();
        shell.logins.clear();
        shell.loginAnswer = loggedIn;
        CInstInit4810* unit = StartUnit();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(shell.logins, std::vector<std::string>{"DEMO4850/tok"});
        if (loggedIn) {
            // The start goes on over the simulated analyser.

            EXPECT_EQ(unit->GetState(), CInstInit4810::kIdle);
            EXPECT_TRUE(unit->IsDialogShown());
            delete unit->GetSystem();
            continue;
        }
        // Warning 3154, then 2017; the unit closes through the timer.
        EXPECT_EQ(unit->GetState(), CInstInit4810::kFailed);
        EXPECT_FALSE(unit->IsDialogShown());
        ASSERT_EQ(messages.record->shown.size(), 2u);
        EXPECT_NE(messages.record->shown[0].find("web-service login"), std::string::npos);
        EXPECT_NE(messages.record->shown[1].find("could not be started"), std::string::npos);
        Run(100);
        EXPECT_EQ(GetDelayedStartupCount(), 1u);
    }
    ClearOption(CInstInit4810::kWebLoginOption);
}

}  // namespace

namespace {

TEST_F(InstInit4810Test, ATcpUnitWakesTheAnalyserConnectsAndStartsChannelZero)
{
    PlaceFirmware();
    for (const bool restart : {false, true}) {
        ClearSchedule();
        GetInitStartupType(0).SetSchedule(nullptr, kAnalyserMenuBase);
        GetInitStartupType(0).SetCapacity(kMaxAnalyserUnits);
        probe.datagrams.clear();
        probe.flushedAddresses.clear();
        messages.record->shown.clear();
        DemoUnit(kSection, u"127.0.0.1", u"1234");
        CInstInit4810* unit = StartUnit(restart);
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(dynamic_cast<CCommPhysicalTCP*>(unit->GetPhysical()), nullptr);
        EXPECT_EQ(unit->GetState(), CInstInit4810::kConnecting);
        // The wake-up datagram: model, serial number and the analyser's address.
        ASSERT_EQ(probe.datagrams.size(), 1u);
        EXPECT_EQ(probe.datagrams[0], QByteArray("48501234\x7F\x00\x00\x01", 12));
        EXPECT_EQ(unit->GetLink(), nullptr);

        Run(CCommPhysicalTCP::kProbeWaitMs);
        linktest::FakeStreamSocket* socket = sockets.For(CCommPhysicalTCP::kAnalyserPort);
        ASSERT_NE(socket, nullptr);
        EXPECT_EQ(socket->address, "127.0.0.1");
        // The analyser's entry of the address table went before the connect.
        EXPECT_EQ(probe.flushedAddresses, std::vector<std::uint32_t>{0x7F000001u});
        socket->Accept();
        ASSERT_NE(unit->GetLink(), nullptr);
        EXPECT_NE(unit->GetStartupChannel(), nullptr);
        EXPECT_EQ(unit->GetStatusId(), CCommInstInitBase::kConnectedStatusId);
        // A restart bounds channel 0 by 90,000 ms; a first start has no limit there.
        EXPECT_EQ(unit->GetState(), restart ? CInstInit4810::kInitialising : CInstInit4810::kIdle);
        EXPECT_EQ(unit->IsTimerArmed(), restart);
        if (restart) { EXPECT_EQ(unit->GetTimerPeriod(), 90000u); }
        EXPECT_TRUE(messages.record->shown.empty());
        delete unit->GetSystem();
    }
}

}  // namespace

namespace {

TEST_F(InstInit4810Test, ALayerFailingAfterReadinessClosesTheUnitThroughTheTimer)
{
    CInstInit4810* unit = ReadyDemoUnit();
    ASSERT_NE(unit, nullptr);
    Run(1000);
    ASSERT_EQ(GetDelayedStartupCount(), 0u);
    messages.record->shown.clear();
    // As the TCP layer calls from inside its own socket event.
    unit->OnFailed(nullptr, 0);
    EXPECT_EQ(unit->GetState(), CInstInit4810::kFailed);
    EXPECT_EQ(unit->GetTimerPeriod(), 10u);
    EXPECT_TRUE(Ready());
    Run(100);
    EXPECT_FALSE(Ready());
    ASSERT_EQ(messages.record->shown.size(), 1u);
    EXPECT_NE(messages.record->shown[0].find("has been shut down"), std::string::npos);
    // The start-up had ended: no next start-up is queued for it.
    EXPECT_EQ(GetDelayedStartupCount(), 0u);
}

}  // namespace

namespace {

TEST_F(InstInit4810Test, ATcpUnitBecomesReadyOverARealSocket)
{
    PlaceFirmware();
    DemoUnit(kSection, u"127.0.0.1", u"1234");
    CInstConfig4810 standInConfig(2);
    SocketAnalyser standIn(standInConfig);
    // The terminal ports reach a port nobody listens on.
    const std::uint16_t refused = UnusedPort();
    platform::net::ScopedNetServices use(MappedServices(probe, [&](std::uint16_t port) {
        return port == CCommPhysicalTCP::kAnalyserPort ? standIn.LinkPort() : refused;
    }));
    CInstInit4810* unit = StartUnit();
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->GetState(), CInstInit4810::kConnecting);
    RunWithSockets(bus, standIn, 800, [this] { return Ready(); });
    ASSERT_TRUE(Ready()) << "state " << unit->GetState();
    ASSERT_FALSE(probe.datagrams.empty());
    EXPECT_EQ(probe.datagrams[0], QByteArray("48501234\x7F\x00\x00\x01", 12));
    // The firmware download restarts the analyser, whose link comes back on a new connection.
    EXPECT_GE(standIn.analyser.Connections(), 1);
    EXPECT_FALSE(unit->GetLink()->IsTerminalMode());
    EXPECT_TRUE(unit->GetSystem()->GetConfig4810()->Has10Torr());
    EXPECT_TRUE(messages.record->shown.empty());

    // The analyser stops answering: the unit goes without a word and its restart waits 30 s.
    ExpectLostAndRestarted(standIn);
    ASSERT_FALSE(HasFailure());
    RunWithSockets(bus, standIn, 800, [this] { return Ready(); });
    EXPECT_TRUE(Ready());
    ShutdownAllInstruments();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
