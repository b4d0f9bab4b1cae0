// The start-up schedule and the start-up unit types: units started one after another, a
// restart that waits for a running start-up, the close when no analyser could start, the
// question before closing, the menu positions of the slots and the slots of a start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "scripts/steps/AnalyserSteps.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/ScriptLibraryObject.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"
#include "tests/instrument/system/FakeInstrumentShell.h"
#include "tests/instrument/system/SystemTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace systemtest;

std::vector<RecordingStartConfig::Start> g_starts;

// A degassing station's library of one step prototype.
class StationStep : public CScriptLibraryObject {
public:
    bool IsActive() const override { return false; }
};

std::vector<std::unique_ptr<CScriptLibraryObject>> StationSteps()
{
    std::vector<std::unique_ptr<CScriptLibraryObject>> steps;
    steps.push_back(std::make_unique<StationStep>());
    return steps;
}

// The analyser's start function as the model's start-up gives it: at most two units.
void StartUnits(int)
{
    int units = 0;
    GetProgramSettings().GetInt(CIniFile::Private, u"Units", units, 0);
    units = std::min(units, 2);
    if (units <= 0) return;
    SetDelayedStartupConfig(new RecordingStartConfig(&g_starts));
    GetInitStartupType(0).SetCapacity(2);
    for (int unit = 1; unit <= units; ++unit) AddPendingUnit(unit);
    QueueNextStartup();
}

class InitStartupTypeTest : public ::testing::Test {
protected:
    InitStartupTypeTest()
    {
        g_starts.clear();
        linktest::SetNow(1000);
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
        ClearSchedule();
        shell.closes.clear();
    }
    ~InitStartupTypeTest() override
    {
        ClearSchedule();
        GetProgramSettings().WriteString(CIniFile::Private, u"Units", u"0");
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }
    void SetUnits(const char16_t* value) { GetProgramSettings().WriteString(CIniFile::Private, u"Units", value); }

    CScopedTickClock clock{&linktest::VirtualNow};
    linktest::LoopbackBus bus;
    int mainWindow = 0;
    FakeInstrumentShell shell;
};

TEST_F(InitStartupTypeTest, TheUnitsSettingDecidesWhatStarts)
{
    const struct {
        const char16_t* units;
        std::vector<int> started;
    } cases[] = {{u"", {}}, {u"0", {}}, {u"1", {1}}, {u"5", {1, 2}}};
    for (const auto& c : cases) {
        ClearSchedule();
        g_starts.clear();
        shell.closes.clear();
        SetUnits(c.units);
        ScheduleStartup(0, &StartUnits, 1020, &shell);
        EXPECT_EQ(GetInitStartupType(0).GetShell(), &shell);
        ASSERT_EQ(bus.posted.size(), 1u);
        EXPECT_EQ(bus.posted.front().message, 1334u);
        bus.posted.clear();
        RunScheduledStartup(0);
        // Each start-up ends 5 s after it began; the next begins a second later.
        for (int step = 0; step < 40; ++step) {
            linktest::Advance(500);
            if (!g_starts.empty() && IsStartupRunning() && linktest::VirtualNow() == g_starts.back().at + 5000)
                QueueNextStartup();
        }
        std::vector<int> started;
        for (const auto& s : g_starts) started.push_back(s.unit);
        EXPECT_EQ(started, c.started) << CStr(c.units).ToUtf8();
        if (c.started.size() == 2) { EXPECT_EQ(g_starts[1].at - g_starts[0].at, 5000u + 1000u); }
        EXPECT_EQ(GetInitStartupType(0).GetCount(), c.started.empty() ? GetInitStartupType(0).GetCount()
                                                                       : static_cast<int>(c.started.size()));
        // Units that started but left no system: the program closes once the queue is empty.
        EXPECT_EQ(shell.closes, c.started.empty() ? std::vector<unsigned>{} : std::vector<unsigned>{1990u});
        shell.closes.clear();
    }
}

TEST_F(InitStartupTypeTest, ARestartThatFiresWhileAUnitStartsWaitsInTheQueue)
{
    SetDelayedStartupConfig(new RecordingStartConfig(&g_starts));
    AddPendingUnit(1);
    QueueNextStartup();
    linktest::Advance(1000);
    ASSERT_EQ(g_starts.size(), 1u);
    EXPECT_TRUE(IsStartupRunning());

    QueueUnitRestart(2);
    QueuePendingUnit(2, false);  // queued once, with its first flag
    linktest::Advance(30000);
    EXPECT_EQ(g_starts.size(), 1u);
    ASSERT_EQ(GetPendingUnits().size(), 1u);
    EXPECT_EQ(GetPendingUnits()[0].unit, 2);
    EXPECT_FALSE(GetPendingUnits()[0].restart);

    const std::uint32_t ended = linktest::VirtualNow();
    QueueNextStartup();
    linktest::Advance(1000);
    ASSERT_EQ(g_starts.size(), 2u);
    EXPECT_EQ(g_starts[1].unit, 2);
    EXPECT_EQ(g_starts[1].at - ended, 1000u);
    EXPECT_EQ(GetDelayedStartupCount(), 0u);
}

TEST_F(InitStartupTypeTest, ARestartWithoutARunningStartUpStartsAtOnceWithTheRestartFlag)
{
    SetDelayedStartupConfig(new RecordingStartConfig(&g_starts));
    QueueUnitRestart(1);
    linktest::Advance(29900);
    EXPECT_TRUE(g_starts.empty());
    linktest::Advance(100);
    ASSERT_EQ(g_starts.size(), 1u);
    EXPECT_EQ(g_starts[0].unit, 1);
    EXPECT_TRUE(g_starts[0].restart);
}

TEST_F(InitStartupTypeTest, APendingUnitWithoutAStartConfigurationIsDropped)
{
    AddPendingUnit(1);
    RunNextStartup();
    EXPECT_TRUE(GetPendingUnits().empty());
    EXPECT_FALSE(IsStartupRunning());
    EXPECT_TRUE(shell.closes.empty());
}

class StartupTypeSlotsTest : public InitStartupTypeTest {
protected:
    // A unit's system, configured, not yet placed.
    CInstrumentSystemBase* MakeSystem(int unit)
    {
        settings.push_back(std::make_unique<demotest::UnitSettings>(unit, false));
        auto* system = new CInstrumentSystemBase(nullptr);
        system->SetConfig(std::make_shared<CInstConfig4810>(static_cast<std::uint16_t>(unit)), 0);
        return system;
    }
    std::vector<std::unique_ptr<demotest::UnitSettings>> settings;
};

TEST_F(StartupTypeSlotsTest, AMenuStandsAfterTheMenusOfTheSlotsBeforeIt)
{
    CInitStartupType& units = GetInitStartupType(0);
    units.SetCapacity(2);
    units.SetSchedule(nullptr, 1020);
    shell.maximized = true;
    units.AddSystemAt(1, MakeSystem(2));
    shell.maximized = false;
    units.AddSystemAt(0, MakeSystem(1));
    EXPECT_EQ(shell.events, (std::vector<std::string>{"insert 2 1021 Unit &2", "insert 1 1020 Unit &1"}));
    EXPECT_EQ(units.GetSystem(6), nullptr);
    // Outside the capacity nothing is stored; the menu bar is redrawn all the same.
    const int redraws = shell.redraws;
    CInstrumentSystemBase* outside = MakeSystem(2);
    units.AddSystem(2, outside, 1020);
    EXPECT_EQ(units.GetSystem(2), nullptr);
    EXPECT_EQ(shell.redraws, redraws + 1);
    delete outside;

    shell.events.clear();
    units.RemoveSystem(units.GetSystem(1), false);
    EXPECT_EQ(shell.events, std::vector<std::string>{"remove 2"});
    EXPECT_TRUE(shell.closes.empty());
    units.RemoveSystem(units.GetSystem(0), true);
    EXPECT_EQ(shell.closes, std::vector<unsigned>{1990u});

    // Under a maximized document window the first unit's menu moves one place on.
    shell.events.clear();
    shell.maximized = true;
    units.AddSystemAt(0, MakeSystem(1));
    EXPECT_EQ(shell.events, std::vector<std::string>{"insert 2 1020 Unit &1"});
}

TEST_F(StartupTypeSlotsTest, ClosingWhileAnOperationMustSurviveARebootAsksOnce)
{
    Messages messages;
    CInitStartupType& units = GetInitStartupType(0);
    units.SetCapacity(2);
    // No system: closing is never held up.
    ++shell.runOnce;
    EXPECT_EQ(MayCloseInstruments(0), 1);
    units.AddSystemAt(0, MakeSystem(1));
    shell.runOnce = 0;
    EXPECT_EQ(MayCloseInstruments(0), 1);
    EXPECT_TRUE(messages.record->shown.empty()) << messages.record->shown[0];

    ++shell.runOnce;
    messages.record->answer = CLogMessage::No;
    EXPECT_EQ(MayCloseInstruments(0), 0);
    ASSERT_EQ(messages.record->shown.size(), 1u);
    EXPECT_EQ(messages.record->shown[0], CStr(1988u).ToUtf8());
    messages.record->answer = CLogMessage::Yes;
    EXPECT_EQ(MayCloseInstruments(2277), 1);
    EXPECT_EQ(messages.record->shown.back(), CStr(2277u).ToUtf8());

    // The program's end: the system goes without its menu being removed, the scope is
    // released, and so are the script-step libraries of both instrument kinds.
    RegisterAnalyserSteps();
    GetInstrumentFileNames(kDegasStationKind).SetScriptLibrary(u"Q38", 1, StationSteps());
    ASSERT_EQ(GetInstrumentFileNames(kAnalyserKind).GetObjectCount(), 16);
    shell.events.clear();
    ShutdownAllInstruments();
    EXPECT_EQ(units.GetSystem(0), nullptr);
    EXPECT_TRUE(shell.events.empty());
    EXPECT_EQ(shell.runOnce, 0);
    for (int kind : {kAnalyserKind, kDegasStationKind}) EXPECT_EQ(GetInstrumentFileNames(kind).GetObjectCount(), 0) << kind;
    // A program started again in the same process builds the analyser's library anew.
    RegisterAnalyserSteps();
    EXPECT_EQ(GetInstrumentFileNames(kAnalyserKind).GetObjectCount(), 16);
}

TEST_F(StartupTypeSlotsTest, AStartUpServesEightSystemsAndANinthIsNotEntered)
{
    int deleted = 0;
    auto* startup = new TestStartup(&deleted);
    std::vector<CInstrumentSystemBase*> systems;
    for (int i = 0; i < 9; ++i) systems.push_back(new CInstrumentSystemBase(startup));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(startup->GetSystem(i), systems[static_cast<std::size_t>(i)]);
    EXPECT_EQ(std::count(systems.begin(), systems.end(), systems[8]), 1);
    for (int i = 0; i < 8; ++i) EXPECT_NE(startup->GetSystem(i), systems[8]);
    // The start-up goes with the last system of its slots.
    delete systems[8];
    for (int i = 0; i < 7; ++i) delete systems[static_cast<std::size_t>(i)];
    EXPECT_EQ(deleted, 0);
    delete systems[7];
    EXPECT_EQ(deleted, 1);
}

// A unit's system whose teardown ends the process with code 7: a teardown at a moment it
// must not come shows in the exit code.
class TeardownEndsTheProcess : public CInstrumentSystemBase {
public:
    TeardownEndsTheProcess() : CInstrumentSystemBase(nullptr) {}
    ~TeardownEndsTheProcess() override { std::_Exit(7); }
};

// An end that skips the program's own (exit() when the display is lost) leaves the units
// alone: among the static objects, what their windows and timers use may be gone already.
TEST_F(StartupTypeSlotsTest, AnExitThatSkipsTheProgramsEndTearsNoUnitDown)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CInitStartupType& units = GetInitStartupType(0);
            units.SetCapacity(2);
            units.AddSystemAt(0, new TeardownEndsTheProcess);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(InitStartupTypeTest, TheTypesNameTheirSettings)
{
    EXPECT_EQ(GetInitStartupType(0).GetListKey(), CStr(u"Units"));
    EXPECT_EQ(GetInitStartupType(0).GetItemName(2), CStr(u"Unit 2"));
    EXPECT_EQ(GetInitStartupType(1).GetListKey(), CStr(u"Dravels"));
    EXPECT_EQ(GetInitStartupType(1).GetItemName(1), CStr(u"Dravel 1"));
    // Init with units configured enters the run-once scope and starts with 1.
    GetProgramSettings().WriteString(CIniFile::Private, u"Dravels", u"3");
    static int startedWith = 0;
    GetInitStartupType(1).Init([](int index) { startedWith = index; }, nullptr, 2);
    EXPECT_EQ(GetInitStartupType(1).GetCount(), 2);
    EXPECT_EQ(startedWith, 1);
    EXPECT_EQ(shell.runOnce, 1);
    GetProgramSettings().WriteString(CIniFile::Private, u"Dravels", u"0");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
