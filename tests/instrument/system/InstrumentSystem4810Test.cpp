// The analyser's instrument system: the commands of missing options, the prep-station
// commands of a demo unit, the details of the information file, and a lost analyser, both
// by the call and through the instrument's own watchdog over the simulated analyser.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calibration/CalData4810.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/instrument/system/FakeInstrumentShell.h"
#include "tests/instrument/system/SystemTestSupport.h"

namespace {

using namespace systemtest;

class BoardStartup : public TestStartup {
public:
    using TestStartup::TestStartup;
    void WriteDetails(std::wostream& out) override { out << L"boards\n"; }
};

class InstrumentSystem4810Test : public ::testing::Test {
protected:
    InstrumentSystem4810Test()
    {
        ClearSchedule();
        shell.closes.clear();
        GetInitStartupType(0).SetCapacity(2);
        GetInitStartupType(0).SetSchedule(nullptr, 1020);
    }
    ~InstrumentSystem4810Test() override { ClearSchedule(); }

    FakeInstrumentShell shell;
    std::vector<RecordingStartConfig::Start> starts;
};

TEST_F(InstrumentSystem4810Test, MissingOptionsAnswerTheirCommandsWithNotInstalled)
{
    const struct {
        bool has10Torr, has1Torr, has100mT;
        bool handled31, handled33;
    } cases[] = {
        {false, false, false, true, true},
        {true, false, false, false, true},
        {false, true, false, true, false},
        {false, false, true, true, false},
        {true, true, true, false, false},
    };
    for (const auto& c : cases) {
        demotest::UnitLoop loop(1, false);
        loop.config->SetHas10Torr(c.has10Torr);
        loop.config->SetHas1Torr(c.has1Torr);
        loop.config->SetHas100mT(c.has100mT);
        shell.errors.clear();
        shell.enabled.clear();
        {
            CInstrumentSystem4810 system(nullptr, nullptr, loop.config);
            system.Setup(new CInstrument(&loop.link, loop.config));
            EXPECT_EQ(shell.Choose(4031), c.handled31);
            EXPECT_EQ(shell.Choose(4033), c.handled33);
            std::vector<unsigned> expected;
            if (c.handled31) expected.push_back(30083);
            if (c.handled33) expected.push_back(30083);
            EXPECT_EQ(shell.errors, expected);
            if (c.handled31 || c.handled33) {
                shell.ShowMenu();
                EXPECT_EQ(shell.enabled[4031], c.has10Torr);
                EXPECT_EQ(shell.enabled[4033], (c.has1Torr || c.has100mT));
                // A busy unit grays what it has as well.
                loop.config->SetAnalysisPortInUse(0);
                shell.ShowMenu();
                EXPECT_FALSE(shell.enabled[4033]);
                loop.config->ClearAnalysisPortInUse(0);
            }
        }
        // The destructor takes its handlers away.
        EXPECT_FALSE(shell.Choose(4031));
        EXPECT_FALSE(shell.Choose(4033));
    }
}

TEST_F(InstrumentSystem4810Test, SetupMakesTheUnitsWindowsOnceTheInstrumentIsThere)
{
    demotest::UnitLoop loop(1, true);
    CInstrumentSystem4810 system(nullptr, nullptr, loop.config);
    EXPECT_EQ(shell.analyserWindows, 0);
    system.Setup(nullptr);  // no instrument: no windows
    EXPECT_EQ(shell.analyserWindows, 0);
    system.Setup(new CInstrument(&loop.link, loop.config));
    EXPECT_EQ(shell.analyserWindows, 1);
    EXPECT_EQ(shell.evacControllers, 1);
}

TEST_F(InstrumentSystem4810Test, ADemoUnitGraysThePrepStationCommands)
{
    for (bool demo : {true, false}) {
        demotest::UnitSettings settings(1, demo);
        auto config = std::make_shared<CInstConfig4810>(1);
        CInstrumentSystem4810 system(nullptr, nullptr, config);
        shell.enabled.clear();
        system.UpdateMenus();
        for (unsigned id : {4016u, 4017u, 4018u}) EXPECT_EQ(shell.enabled.count(id) == 1 && !shell.enabled[id], demo);
        EXPECT_TRUE(shell.enabled[4091]);
    }
}

TEST_F(InstrumentSystem4810Test, WithoutADegasSystemTheDegasItemsAreGrayed)
{
    auto config = std::make_shared<CInstConfig4810>(1);
    CInstrumentSystem4810 system(nullptr, nullptr, config);
    shell.enabled.clear();
    system.UpdateMenus();
    for (unsigned id : {4034u, 4035u, 4037u, 4039u})
        EXPECT_TRUE(shell.enabled.count(id) == 1 && !shell.enabled[id]) << id;
    EXPECT_EQ(shell.enabled.count(4036u), 0u);
}

TEST_F(InstrumentSystem4810Test, TheDetailsFollowTheCalibrationWithTheBoards)
{
    demotest::UnitSettings settings(1, false);
    auto config = std::make_shared<CInstConfig4810>(1);
    int deleted = 0;
    auto* startup = new BoardStartup(&deleted);
    {
        CInstrumentSystem4810 system(startup, startup, config);
        std::wostringstream calibration;
        system.GetCalibration().WriteDetails(calibration);
        std::wostringstream details;
        system.WriteInstrumentDetails(details);
        const std::wstring hyphens(80, L'-');
        EXPECT_EQ(details.str(),
                  calibration.str() + hyphens + L"\n" + CStr(2603u).ToWide() + L"\n" + hyphens + L"\nboards\n");
        EXPECT_EQ(calibration.str().substr(0, CStr(LoadFormat(33903) % 0).ToWide().size() + 1),
                  CStr(LoadFormat(33903) % 0).ToWide() + L"\n");
    }
    EXPECT_EQ(deleted, 1);
}

TEST_F(InstrumentSystem4810Test, ALostUnitTwoLeavesUnitOneAndItsMenu)
{
    demotest::UnitSettings settings1(1, false);
    demotest::UnitSettings settings2(2, false);
    SetDelayedStartupConfig(new RecordingStartConfig(&starts));
    int deleted1 = 0;
    int deleted2 = 0;
    auto* startup1 = new TestStartup(&deleted1);
    auto* startup2 = new TestStartup(&deleted2);
    auto* system1 = new CInstrumentSystem4810(startup1, startup1, std::make_shared<CInstConfig4810>(1));
    auto* system2 = new CInstrumentSystem4810(startup2, startup2, std::make_shared<CInstConfig4810>(2));
    GetInitStartupType(0).AddSystemAt(0, system1);
    GetInitStartupType(0).AddSystemAt(1, system2);
    const std::size_t unit1Handlers = shell.HandlerCount(system1);
    ASSERT_GT(unit1Handlers, 0u);
    shell.events.clear();

    Messages messages;
    InstrumentLost(0, true);
    InstrumentLost(3, true);
    InstrumentLost(2, true);
    EXPECT_EQ(GetInitStartupType(0).GetSystem(0), system1);
    EXPECT_EQ(GetInitStartupType(0).GetSystem(1), nullptr);
    EXPECT_EQ(deleted2, 1);
    EXPECT_EQ(deleted1, 0);
    EXPECT_EQ(shell.events, std::vector<std::string>{"remove 2"});
    EXPECT_EQ(shell.HandlerCount(system1), unit1Handlers);
    EXPECT_TRUE(messages.record->shown.empty());
    EXPECT_TRUE(shell.closes.empty());
    EXPECT_EQ(GetDelayedStartupCount(), 1u);
}

// The whole lost path: the watchdog's own timer call tears the system, its instrument,
// channels and start-up object down, and the unit starts again 30 s later.
TEST_F(InstrumentSystem4810Test, ASilentAnalyserIsRemovedFromTheWatchdogAndRestartedLater)
{
    demotest::UnitLoop loop(1, false);
    linktest::RecordingTransport silent(&loop.demo.GetFarLink(), 2, true);
    SetDelayedStartupConfig(new RecordingStartConfig(&starts));
    Messages messages;
    int deleted = 0;
    auto* startup = new TestStartup(&deleted);
    auto* system = new CInstrumentSystem4810(startup, startup, loop.config);
    system->Setup(new CInstrument(&loop.link, loop.config));
    GetInitStartupType(0).AddSystemAt(0, system);
    shell.events.clear();

    loop.Run(16000);
    EXPECT_EQ(GetInitStartupType(0).GetSystem(0), system);
    loop.Run(500);
    const std::uint32_t lost = linktest::VirtualNow();
    EXPECT_EQ(GetInitStartupType(0).GetSystem(0), nullptr);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(shell.events, std::vector<std::string>{"remove 1"});
    EXPECT_TRUE(messages.record->shown.empty());
    EXPECT_TRUE(shell.closes.empty());

    loop.Run(30000);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].unit, 1);
    EXPECT_TRUE(starts[0].restart);
    EXPECT_LE(starts[0].at - lost, 30000u);
    EXPECT_GT(starts[0].at - lost, 29500u);
    EXPECT_EQ(silent.messages.size(), 1u);
}

}  // namespace
