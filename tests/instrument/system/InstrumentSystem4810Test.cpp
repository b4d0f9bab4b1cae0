// The analyser's instrument system: the commands of missing options, the prep-station
// commands of a demo unit, the details of the information file, and a lost analyser, both
// by the call and through the instrument's own watchdog over the simulated analyser.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calibration/CalData4810.h"
#include "calibration/CalVolume.h"
#include "core/options/OptionFlags.h"
#include "core/settings/ProgramSettings.h"
#include "degas/GasAdsOxbelChain.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/system/ScriptLogItemText.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "instrument/unit/Instrument.h"
#include "sample/log/SampleLog.h"
#include "scripts/editing/unit/ScrLogItem.h"
#include "operation/degas/DegasBase.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/instrument/system/FakeInstrumentShell.h"
#include "tests/instrument/system/SystemTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace systemtest;

// The single line it writes stands apart from the rest of the information file, so the details
// test can see exactly where the start-up object's part begins.
class BoardStartup : public TestStartup {
public:
    using TestStartup::TestStartup;
    void WriteDetails(std::wostream& out) override { out << L"boards\n"; }
};

class InstrumentSystem4810Test : public ::testing::Test {
protected:
    // The start-up type and the schedule outlive a test, so both are reset here before a test adds
    // systems. Capacity 2 leaves room for units 1 and 2 and makes a unit 3 out of range.
    InstrumentSystem4810Test()
    {
        ClearSchedule();
        shell.closes.clear();
        GetInitStartupType(0).SetCapacity(2);
        GetInitStartupType(0).SetSchedule(nullptr, 1020);
    }
    ~InstrumentSystem4810Test() override { ClearSchedule(); }

    FakeInstrumentShell shell;
    // Filled through the pointer the tests hand to RecordingStartConfig. It is still there while
    // the destructor's body clears the schedule, as members go only after that body has run.
    std::vector<RecordingStartConfig::Start> starts;
};

TEST_F(InstrumentSystem4810Test, MissingOptionsAnswerTheirCommandsWithNotInstalled)
{
    // A command is handled here only when its option is missing: 4031 hangs on the 10 Torr option
    // alone, 4033 on having either 1 Torr or 100 mT. With only 100 mT, for example, 4031 is
    // answered and 4033 is not.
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
            // The options must be set in the configuration before this call, because Setup decides
            // from them which commands get a handler.
            system.Setup(new CInstrument(&loop.link, loop.config));
            EXPECT_EQ(shell.Choose(4031), c.handled31);
            EXPECT_EQ(shell.Choose(4033), c.handled33);
            std::vector<unsigned> expected;
            if (c.handled31) expected.push_back(30083);
            // Each handled command reports 30083 once, so a unit with none of the options expects
            // the error twice and a unit with all of them expects none.
            if (c.handled33) expected.push_back(30083);
            EXPECT_EQ(shell.errors, expected);
            if (c.handled31 || c.handled33) {
                shell.ShowMenu();
                EXPECT_EQ(shell.enabled[4031], c.has10Torr);
                EXPECT_EQ(shell.enabled[4033], (c.has1Torr || c.has100mT));
                // A busy unit grays what it has as well.
                loop.config->SetAnalysisPortInUse(0);
                shell.ShowMenu();
                // 4033 turns gray even in the rows where its option is present, because the menu
                // state is worked out anew from the shared configuration each time the menu is
                // shown.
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
    // The two null arguments are where other tests pass their start-up object; a system works
    // without one as far as Setup is concerned.
    CInstrumentSystem4810 system(nullptr, nullptr, loop.config);
    EXPECT_EQ(shell.analyserWindows, 0);
    system.Setup(nullptr);  // no instrument: no windows
    EXPECT_EQ(shell.analyserWindows, 0);
    // The call without an instrument must not use up the set-up: a later call with one still makes
    // the windows, and makes them once.
    system.Setup(new CInstrument(&loop.link, loop.config));
    EXPECT_EQ(shell.analyserWindows, 1);
    EXPECT_EQ(shell.evacControllers, 1);
}

// The steps the shell sees, with what each finds done: the log monitors made before the
// windows and started last, the service tests after the windows, the calibrations after
// them and before the
// evacuation, the options' commands and the prep station's chain after it.
TEST_F(InstrumentSystem4810Test, SetupRunsItsStepsInOrder)
{
    demotest::UnitLoop loop(1, false);
    SetOption(CInstrumentSystem4810::kPrepStationOption);
    std::vector<std::string> steps;
    CInstrumentSystem4810 system(nullptr, nullptr, loop.config);
    // Looks for a command's own handler and passes over the update handlers, which may be
    // registered under the same number.
    const auto has = [this](unsigned id) {
        for (const auto& h : shell.handlers)
            if (!h.update && h.first == id) return true;
        return false;
    };
    // Builds one line per step: the step's name, then a word for each part that exists at that
    // moment. "evacuation monitors volume" thus means that both monitors and the volume
    // calibration are made, while the monitors are not started and neither the option commands nor
    // the chain exist yet.
    shell.onStep = [&](const char* step, CInstrumentSystem4810& s) {
        std::string line = step;
        line += s.GetLogMonitor(0) && s.GetLogMonitor(1) ? " monitors" : "";
        line += s.GetLogMonitor(0) && s.GetLogMonitor(0)->IsAttached() ? " started" : "";
        line += s.GetVolumeCalibration() ? " volume" : "";
        line += has(4031) ? " options" : "";
        line += s.GetPrepStationChain() ? " chain" : "";
        steps.push_back(line);
    };
    // Taking the option away is what makes Setup register a handler for 4031, and so lets the test
    // see when the option commands are added.
    loop.config->SetHas10Torr(false);
    system.Setup(new CInstrument(&loop.link, loop.config));
    // The callback refers to locals of this test, while the shell belongs to the fixture and lives
    // longer, so it is taken out before those locals go.
    shell.onStep = nullptr;
    ClearOption(CInstrumentSystem4810::kPrepStationOption);
    EXPECT_EQ(steps, (std::vector<std::string>{"windows monitors", "service monitors", "calibrations monitors",
                                               "evacuation monitors volume", "analysis monitors volume"}));
    EXPECT_TRUE(has(4031));
    EXPECT_NE(system.GetPrepStationChain(), nullptr);
    for (int i : {0, 1}) {
        ASSERT_NE(system.GetLogMonitor(i), nullptr);
        EXPECT_TRUE(system.GetLogMonitor(i)->IsAttached());
        EXPECT_EQ(system.GetLogMonitor(i)->GetBlockId(), 1056 + i);
    }
    ASSERT_NE(system.GetVolumeCalibration(), nullptr);
    // The volume calibration works on the system's own instrument and calibration data, not on
    // copies; the pointers compared here must be the same.
    EXPECT_EQ(system.GetVolumeCalibration()->GetInstrument(), system.GetInstrument());
    EXPECT_EQ(system.GetVolumeCalibration()->GetCalibration(), &system.GetCalibration());
}

// The operation channel hands both monitors the sample logs of the running ports: a log
// item for port 2 lands in the log announced for port 2, and nowhere once it is cleared.
TEST_F(InstrumentSystem4810Test, LogItemsOfAPortGoIntoTheSampleLogTheOperationChannelAnnounced)
{
    RegisterAnalyserLogTexts();
    demotest::UnitLoop loop(1, false);
    auto* instrument = new CInstrument(&loop.link, loop.config);
    CCommOperation* operation = instrument->GetOperation();
    ASSERT_NE(operation, nullptr);
    // A port that already runs when the monitors come.
    auto port3 = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    // Announced before Setup attaches the monitors, so they have to pick up logs the channel
    // already holds as well as later announcements.
    operation->SetPortLog(3, port3);
    CInstrumentSystem4810 system(nullptr, nullptr, loop.config);
    system.Setup(instrument);

    auto port2 = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    operation->SetPortLog(2, port2);
    // Event 3 ("Analyser reset.") for the line of the item's port.
    const auto item = [](std::uint16_t port) {
        std::vector<std::uint8_t> bytes(16, 0);
        bytes[0] = 16;
        bytes[8] = 3;
        bytes[11] = 0x20;
        bytes[12] = 1;
        // The port is stored in this one byte, so the helper serves port numbers up to 255.
        bytes[14] = static_cast<std::uint8_t>(port);
        return bytes;
    };
    const auto write = [&](int monitor, std::uint16_t port) {
        const auto bytes = item(port);
        // Formatting is also what files the entry: the monitor supplies the sample log for the
        // item's port and the text is added there. The returned text is therefore not needed.
        FormatScriptLogItem(CScrLogItem(bytes.data(), 16), *system.GetLogMonitor(monitor), loop.config);
    };
    write(0, 2);
    write(1, 2);
    write(0, 3);
    // Port 2 got one item through each monitor, which makes two entries; port 3 got one, through
    // monitor 0 only.
    ASSERT_EQ(port2->GetCount(), 2u);
    EXPECT_EQ(port2->GetEntries()[0].GetText(), CStr(30283u));
    EXPECT_EQ(port3->GetCount(), 1u);

    operation->ClearPortLog(2);
    write(0, 2);
    write(1, 2);
    // The test still holds the log after the channel let go of it, so it can see that the two
    // further items did not arrive and the count stayed at 2.
    EXPECT_EQ(port2->GetCount(), 2u);
}

TEST_F(InstrumentSystem4810Test, ThePrepStationOptionGivesAUnitThatIsNoDemoItsChain)
{
    // A missing address key gives the default address, whereas a key that is present but empty is
    // taken as it is. The command number moves by 100 per unit: 4016 for unit 1, 4116 for unit 2.
    const struct {
        int unit;
        bool option, demo;
        const char16_t* address;  // null: no key
        bool chain;
        int command;
        const char* expected;
    } cases[] = {
        {1, true, false, u"10.1.2.3", true, 4016, "10.1.2.3"},
        {2, true, false, u"10.1.2.3", true, 4116, "10.1.2.3"},
        {1, true, false, nullptr, true, 4016, "192.168.77.20"},
        {1, true, false, u"", true, 4016, ""},
        {1, true, true, nullptr, false, 0, ""},
        {1, false, false, u"10.1.2.3", false, 0, ""},
    };
    for (const auto& c : cases) {
        demotest::UnitLoop loop(c.unit, c.demo);
        if (c.address) GetProgramSettings().WriteString(loop.settings.section, u"TCPAddr", c.address);
        if (c.option) SetOption(CInstrumentSystem4810::kPrepStationOption);
        CInstrumentSystem4810 system(nullptr, nullptr, loop.config);
        system.Setup(new CInstrument(&loop.link, loop.config));
        // Option flags outlast the test, so the flag is cleared before an assertion can leave the
        // function. The chain made during Setup stays.
        ClearOption(CInstrumentSystem4810::kPrepStationOption);
        const auto& chain = system.GetPrepStationChain();
        ASSERT_EQ(chain != nullptr, c.chain) << c.unit << " " << c.option << " " << c.demo;
        if (!chain) continue;
        EXPECT_EQ(chain->GetCommandId(), c.command);
        EXPECT_EQ(chain->GetUnit(), c.unit);
        EXPECT_EQ(chain->GetPort(), 52000);
        EXPECT_EQ(chain->GetAddress().ToUtf8(), c.expected);
    }
}

// The degas system goes after the calibration and the log monitors, while the instrument
// and the prep station's chain are still there; the chain goes last.
TEST_F(InstrumentSystem4810Test, TheDestructorDeletesInItsOrder)
{
    // Runs its callback while the system's destructor is under way, which gives a view of what is
    // left at that point.
    struct Degas : CDegasBase {
        explicit Degas(std::function<void()> onDelete) : onDelete(std::move(onDelete)) {}
        ~Degas() override { onDelete(); }
        std::function<void()> onDelete;
    };
    demotest::UnitLoop loop(1, false);
    GetProgramSettings().WriteString(loop.settings.section, u"TCPAddr", u"10.1.2.3");
    SetOption(CInstrumentSystem4810::kPrepStationOption);
    auto* system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
    system->Setup(new CInstrument(&loop.link, loop.config));
    ClearOption(CInstrumentSystem4810::kPrepStationOption);
    // A weak pointer, as a shared one would keep the chain alive and hide whether the destructor
    // let it go.
    std::weak_ptr<CGasAdsOxbelChain> chain = system->GetPrepStationChain();
    ASSERT_FALSE(chain.expired());
    std::string seen;
    // Each word is added only for a part that still exists. The getters are called on a system in
    // mid-destruction, so parts already deleted must read as null by then.
    system->SetDegasSystem(std::make_unique<Degas>([&] {
        seen += system->GetLogMonitor(0) || system->GetLogMonitor(1) ? "monitors " : "";
        seen += system->GetVolumeCalibration() ? "volume " : "";
        seen += system->GetInstrument() ? "instrument " : "";
        seen += chain.expired() ? "" : "chain";
    }));
    delete system;
    EXPECT_EQ(seen, "instrument chain");
    EXPECT_TRUE(chain.expired());
}

TEST_F(InstrumentSystem4810Test, ADemoUnitGraysThePrepStationCommands)
{
    for (bool demo : {true, false}) {
        demotest::UnitSettings settings(1, demo);
        auto config = std::make_shared<CInstConfig4810>(1);
        CInstrumentSystem4810 system(nullptr, nullptr, config);
        shell.enabled.clear();
        system.UpdateMenus();
        // The count is checked first, because looking up an absent item would read as grayed. On a
        // unit that is no demo, the items may be enabled or left untouched.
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
    // The degas manifold's window (4038) too: without degas ports nothing opens it.
    for (unsigned id : {4034u, 4035u, 4037u, 4038u, 4039u})
        EXPECT_TRUE(shell.enabled.count(id) == 1 && !shell.enabled[id]) << id;
    // The update leaves 4036 alone: it is neither grayed nor enabled.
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
        // Written on its own first, so the expected text below follows whatever the calibration
        // prints and the test fixes only the order of the parts.
        system.GetCalibration().WriteDetails(calibration);
        std::wostringstream details;
        system.WriteInstrumentDetails(details);
        const std::wstring hyphens(80, L'-');
        EXPECT_EQ(details.str(),
                  calibration.str() + hyphens + L"\n" + CStr(2603u).ToWide() + L"\n" + hyphens + L"\nboards\n");
        EXPECT_EQ(calibration.str().substr(0, CStr(LoadFormat(33903) % 0).ToWide().size() + 1),
                  CStr(LoadFormat(33903) % 0).ToWide() + L"\n");
    }
    // The same object was passed for two arguments, yet it must be deleted once, together with the
    // system.
    EXPECT_EQ(deleted, 1);
}

TEST_F(InstrumentSystem4810Test, ALostUnitTwoLeavesUnitOneAndItsMenu)
{
    demotest::UnitSettings settings1(1, false);
    demotest::UnitSettings settings2(2, false);
    // Records a due start in the list instead of starting a real unit.
    SetDelayedStartupConfig(new RecordingStartConfig(&starts));
    int deleted1 = 0;
    int deleted2 = 0;
    auto* startup1 = new TestStartup(&deleted1);
    auto* startup2 = new TestStartup(&deleted2);
    auto* system1 = new CInstrumentSystem4810(startup1, startup1, std::make_shared<CInstConfig4810>(1));
    auto* system2 = new CInstrumentSystem4810(startup2, startup2, std::make_shared<CInstConfig4810>(2));
    // Positions count from 0 and units from 1, so unit 1 sits at position 0.
    GetInitStartupType(0).AddSystemAt(0, system1);
    GetInitStartupType(0).AddSystemAt(1, system2);
    const std::size_t unit1Handlers = shell.HandlerCount(system1);
    // Makes sure the later comparison means something: unit 1 must own handlers that unit 2's
    // removal could have taken away.
    ASSERT_GT(unit1Handlers, 0u);
    shell.events.clear();

    Messages messages;
    // Units 0 and 3 lie outside the two positions and must change nothing; the single removal and
    // the single queued restart checked below both belong to unit 2.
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
    // Stands at the analyser's end of the link and records what arrives without replying, which is
    // what the instrument's watchdog takes for a lost analyser.
    linktest::RecordingTransport silent(&loop.demo.GetFarLink(), 2, true);
    SetDelayedStartupConfig(new RecordingStartConfig(&starts));
    Messages messages;
    int deleted = 0;
    auto* startup = new TestStartup(&deleted);
    auto* system = new CInstrumentSystem4810(startup, startup, loop.config);
    system->Setup(new CInstrument(&loop.link, loop.config));
    GetInitStartupType(0).AddSystemAt(0, system);
    shell.events.clear();

    // Brackets the watchdog's limit in virtual time: the unit is still there after 16,000 ms and
    // gone by 16,500 ms.
    loop.Run(16000);
    EXPECT_EQ(GetInitStartupType(0).GetSystem(0), system);
    loop.Run(500);
    // Read at the end of the 500 ms slice, so it may be up to 500 ms later than the removal
    // itself. From here on the system and its start-up object are deleted, and only the counter
    // and the start-up type may be asked.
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
    // If the unit went at 16,200 ms, its restart comes at 46,200 ms, which is 29,700 ms after the
    // reading at 16,500 ms. The difference therefore lies between 29,500 and 30,000 ms.
    EXPECT_GT(starts[0].at - lost, 29500u);
    EXPECT_EQ(silent.messages.size(), 1u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
