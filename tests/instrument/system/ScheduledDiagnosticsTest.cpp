// The unit's diagnostic schedule on virtual time: which frequencies are due when, the wait
// of the schedule timer, a busy unit, Cancel at the start prompt, a one-time schedule and the
// schedule editor's command.

#include <filesystem>

#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "service/diagnostics/DiagnosticsClock.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "storage/selection/FileSelectorInfo.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/FakeInstrumentShell.h"
#include "tests/instrument/system/SystemTestSupport.h"
#include "tests/service/diagnostics/DiagFixture.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

using Schedule = CScrScheduleDiagnosticData;

// Sunday 1 November 2026 00:00:00 UTC.
constexpr std::int64_t kSundayFirst = 1793491200;
constexpr std::int64_t kDay = 86400;

std::int64_t At(int hours, int minutes = 0, int seconds = 0) { return hours * 3600 + minutes * 60 + seconds; }

class ScheduledDiagnosticsTest : public DiagTest {
protected:
    ScheduledDiagnosticsTest()
    {
        systemtest::ClearSchedule();
        std::filesystem::create_directories(
            subsystem->GetSelectorInfo(Schedule::kRunDirectoryCategory).GetLocationSpec().GetDirectory().ToUtf8());
        config = std::make_shared<CInstConfig4810>(1);
        std::filesystem::create_directories(config->GetDirectorySpec().GetDirectory().ToUtf8());
        g_wallClock = kSundayFirst + At(12);
        system = std::make_unique<CInstrumentSystemBase>(nullptr);
        system->SetConfig(config, 0);
    }
    ~ScheduledDiagnosticsTest() override
    {
        system.reset();
        systemtest::ClearSchedule();
    }

    Schedule& Data() { return *system->GetScheduleData(); }
    void SetWindow(int kind, std::int64_t start, std::int64_t end)
    {
        Data().GetEntry(kind)->startTime = kSundayFirst - 20 * kDay + start;
        Data().GetEntry(kind)->endTime = kSundayFirst - 20 * kDay + end;
        if (Data().GetEntry(kind)->tests.empty()) Data().GetEntry(kind)->tests.push_back(CFileSpec(CStr(u"/t/A.SVT")));
    }
    // Moves the wall clock and the shared tick together, firing the timers that fall due.
    void Pass(std::int64_t seconds)
    {
        for (std::int64_t s = 0; s < seconds; ++s) {
            ++g_wallClock;
            Tick(1000);
        }
    }
    std::uint32_t ArmedFor() const
    {
        const CTimeOneShot& timer = system->GetScheduleTimer();
        return timer.IsArmed() ? timer.GetDue() - g_ticks : 0;
    }

    UtcTimeZone utc;
    demotest::UnitSettings settings{1, false, u"17"};
    systemtest::FakeInstrumentShell shell;
    std::shared_ptr<CInstConfig4810> config;
    std::unique_ptr<CInstrumentSystemBase> system;
};

}  // namespace

TEST_F(ScheduledDiagnosticsTest, WhenAFrequencyIsDue)
{
    SetWindow(Schedule::Daily, At(22), At(2));
    SetWindow(Schedule::Weekly, At(0), At(23, 59, 59));
    SetWindow(Schedule::Monthly, At(0), At(23, 59, 59));
    struct Case {
        int kind;
        std::uint16_t dayIndex;
        std::int64_t time;
        bool due;
    };
    // 2026: 1 November a Sunday, 30 November the month's last day, 31 December a Thursday.
    const Case cases[] = {
        {Schedule::Daily, 0, kSundayFirst + At(22), true},
        {Schedule::Daily, 0, kSundayFirst + At(23, 30), true},
        {Schedule::Daily, 0, kSundayFirst + kDay + At(1), true},
        {Schedule::Daily, 0, kSundayFirst + kDay + At(2), true},
        {Schedule::Daily, 0, kSundayFirst + kDay + At(3), false},
        {Schedule::Daily, 0, kSundayFirst + At(21, 59, 59), false},
        {Schedule::Weekly, 0, kSundayFirst + At(9), true},
        {Schedule::Weekly, 0, kSundayFirst + kDay + At(9), false},
        {Schedule::Weekly, 0, kSundayFirst + 6 * kDay + At(9), false},
        {Schedule::Weekly, 0, kSundayFirst + 7 * kDay + At(9), true},
        {Schedule::Monthly, 0, kSundayFirst + At(9), true},
        {Schedule::Monthly, 0, kSundayFirst + kDay + At(9), false},
        {Schedule::Monthly, 0, kSundayFirst + 30 * kDay + At(9), true},
        {Schedule::Monthly, 30, kSundayFirst + 29 * kDay + At(9), false},
        {Schedule::Monthly, 30, kSundayFirst + 30 * kDay + At(9), false},
        {Schedule::Monthly, 30, kSundayFirst + 60 * kDay + At(9), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        *Data().MonthDayIndexMember() = c.dayIndex;
        EXPECT_EQ(system->IsInDiagnosticWindow(c.kind, c.time), c.due);
    }
}

TEST_F(ScheduledDiagnosticsTest, ADueFrequencyIsMarkedDoneSavedAndAnnounced)
{
    SetWindow(Schedule::Daily, At(22), At(2));
    g_wallClock = kSundayFirst + At(22, 5);
    system->ScheduleNextDiagnostic();
    EXPECT_EQ(shell.startPrompts, std::vector<int>{Schedule::Daily});
    EXPECT_TRUE(Data().IsDone(Schedule::Daily));
    EXPECT_FALSE(system->GetScheduleTimer().IsArmed());
    Schedule stored(nullptr, CFileSpec(), nullptr);
    stored.SetDefaults();
    const std::string bytes = test_support::StoredBlockBytes(config->GetSchedDiagFile(), Schedule::kBlockId);
    std::istringstream in(bytes);
    ASSERT_NE(stored.Read(in), 0);
    EXPECT_TRUE(stored.IsDone(Schedule::Daily));
}

// The timer's wait: until a window's start, an hour after its end or on another day, at most
// 7,199,999 ms (a longer wait is an hour), an hour when every frequency is done.
TEST_F(ScheduledDiagnosticsTest, TheScheduleTimersWait)
{
    struct Case {
        std::int64_t now;
        std::uint32_t armedFor;
    };
    SetWindow(Schedule::Daily, At(8), At(10));
    const Case cases[] = {
        {kSundayFirst + At(6), 3600000},
        {kSundayFirst + At(6, 0, 1), 7199000},
        {kSundayFirst + At(7), 3600000},
        {kSundayFirst + At(7, 30), 1800000},
        {kSundayFirst + At(10, 0, 1), 3600000},
        {kSundayFirst + At(23), 3600000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        g_wallClock = c.now;
        system->ScheduleNextDiagnostic();
        EXPECT_EQ(ArmedFor(), c.armedFor);
    }
    EXPECT_TRUE(shell.startPrompts.empty());
    // The weekly entry on another day waits an hour; the daily one before its start decides.
    SetWindow(Schedule::Weekly, At(7, 45), At(9));
    *Data().WeekdayMember() = 3;
    g_wallClock = kSundayFirst + At(7, 30);
    system->ScheduleNextDiagnostic();
    EXPECT_EQ(ArmedFor(), 1800000u);
    *Data().WeekdayMember() = 0;
    system->ScheduleNextDiagnostic();
    EXPECT_EQ(ArmedFor(), 900000u);
    // Every frequency with tests done: an hour.
    Data().SetDone(Schedule::Daily, true);
    Data().SetDone(Schedule::Weekly, true);
    g_wallClock = kSundayFirst + At(8, 30);
    system->ScheduleNextDiagnostic();
    EXPECT_EQ(ArmedFor(), 3600000u);
    EXPECT_TRUE(shell.startPrompts.empty());
}

// A stored schedule is checked once the unit has loaded it, without waiting for a busy change.
TEST_F(ScheduledDiagnosticsTest, AStoredScheduleIsCheckedAfterLoading)
{
    SetWindow(Schedule::Daily, At(22), At(2));
    ASSERT_TRUE(Data().Save(CFileSpec()));
    system.reset();
    g_wallClock = kSundayFirst + At(23);
    system = std::make_unique<CInstrumentSystemBase>(nullptr);
    system->SetConfig(config, 0);
    EXPECT_TRUE(shell.startPrompts.empty());
    Tick(100);
    EXPECT_EQ(shell.startPrompts, std::vector<int>{Schedule::Daily});
}

TEST_F(ScheduledDiagnosticsTest, WithoutTestsNothingIsTimed)
{
    system->ScheduleNextDiagnostic();
    EXPECT_FALSE(system->GetScheduleTimer().IsArmed());
    system->DropDiagnosticData();
    system->ScheduleNextDiagnostic();
    EXPECT_FALSE(system->GetScheduleTimer().IsArmed());
}

// The timer itself brings the window's start: the prompt comes at 22:00.
TEST_F(ScheduledDiagnosticsTest, TheTimerStartsTheWindowOnTime)
{
    SetWindow(Schedule::Daily, At(22), At(2));
    g_wallClock = kSundayFirst + At(21, 30);
    system->ScheduleNextDiagnostic();
    EXPECT_EQ(ArmedFor(), 1800000u);
    Pass(At(0, 29, 59));
    EXPECT_TRUE(shell.startPrompts.empty());
    Pass(1);
    EXPECT_EQ(shell.startPrompts, std::vector<int>{Schedule::Daily});
}

// A busy unit keeps the run until its next busy change.
TEST_F(ScheduledDiagnosticsTest, ABusyUnitPostponesTheRunToItsNextBusyChange)
{
    SetWindow(Schedule::Daily, At(22), At(2));
    g_wallClock = kSundayFirst + At(22, 5);
    config->SetBusy();
    EXPECT_TRUE(shell.startPrompts.empty());
    EXPECT_FALSE(Data().IsDone(Schedule::Daily));
    EXPECT_FALSE(system->GetScheduleTimer().IsArmed());
    Pass(At(0, 30));
    EXPECT_TRUE(shell.startPrompts.empty());
    config->ClearBusy();
    EXPECT_EQ(shell.startPrompts, std::vector<int>{Schedule::Daily});
    EXPECT_TRUE(Data().IsDone(Schedule::Daily));
}

// Cancel at the prompt checks again: the frequency stays done through its window (also
// after midnight) and is asked again in the next day's window.
TEST_F(ScheduledDiagnosticsTest, CancelKeepsTheFrequencyDoneUntilItsWindowHasEnded)
{
    SetWindow(Schedule::Daily, At(22), At(2));
    g_wallClock = kSundayFirst + At(22, 5);
    system->ScheduleNextDiagnostic();
    ASSERT_EQ(shell.startPrompts.size(), 1u);
    system->ScheduleNextDiagnostic();  // what Cancel does
    system->OnStartPromptClosed(Schedule::Daily);
    EXPECT_EQ(ArmedFor(), 3600000u);
    Pass(At(4));  // to 02:05 of Monday, hourly checks on the way
    EXPECT_EQ(shell.startPrompts.size(), 1u);
    EXPECT_FALSE(Data().IsDone(Schedule::Daily));
    EXPECT_EQ(Data().GetTestCount(Schedule::Daily), 1u);
    Pass(At(20, 1));  // to 22:06 of Monday
    EXPECT_EQ(shell.startPrompts.size(), 2u);
}

TEST_F(ScheduledDiagnosticsTest, AOneTimeScheduleIsUsedOnce)
{
    SetWindow(Schedule::Once, At(9), At(11));
    Data().GetEntry(Schedule::Once)->waitEnabled = 1;
    g_wallClock = kSundayFirst + At(9, 30);
    system->ScheduleNextDiagnostic();
    ASSERT_EQ(shell.startPrompts, std::vector<int>{Schedule::Once});
    system->OnStartPromptClosed(Schedule::Once);
    EXPECT_EQ(Data().GetTestCount(Schedule::Once), 0u);
    EXPECT_FALSE(Data().IsDone(Schedule::Once));
    EXPECT_FALSE(Data().IsWaitEnabled(Schedule::Once));
    // Stored so: a reload keeps it used up.
    Data().Load(CFileSpec(), 3);
    EXPECT_TRUE(Data().HasNoTests());
    // The prompt of another frequency leaves its entry.
    SetWindow(Schedule::Daily, At(9), At(11));
    Data().SetDone(Schedule::Daily, true);
    system->OnStartPromptClosed(Schedule::Daily);
    EXPECT_EQ(Data().GetTestCount(Schedule::Daily), 1u);
}

// Command 20: the editor over the reloaded schedule; OK saves and checks at once, Cancel
// reloads and checks again.
TEST_F(ScheduledDiagnosticsTest, TheEditorCommandSavesOnOkAndReloadsOnCancel)
{
    system->AddMenu(1, 1, 1020);
    ASSERT_TRUE(Data().Save(CFileSpec()));
    shell.whileEditingSchedule = [&] { SetWindow(Schedule::Daily, At(11), At(13)); };
    shell.scheduleEditAnswer = false;
    ASSERT_TRUE(shell.Choose(4020));
    EXPECT_EQ(shell.scheduleEdits, 1);
    EXPECT_TRUE(Data().HasNoTests());
    EXPECT_FALSE(system->GetScheduleTimer().IsArmed());

    // Cancel leaves a schedule with tests timed again.
    SetWindow(Schedule::Daily, At(14), At(15));
    ASSERT_TRUE(Data().Save(CFileSpec()));
    ASSERT_TRUE(shell.Choose(4020));
    EXPECT_EQ(Schedule::TimeOfDay(Data().GetEntry(Schedule::Daily)->startTime), At(14));
    EXPECT_EQ(ArmedFor(), 3600000u);

    shell.scheduleEditAnswer = true;
    ASSERT_TRUE(shell.Choose(4020));
    EXPECT_EQ(shell.scheduleEdits, 3);
    // Saved, and due at once at noon.
    EXPECT_EQ(shell.startPrompts, std::vector<int>{Schedule::Daily});
    Data().Load(CFileSpec(), 3);
    EXPECT_EQ(Schedule::TimeOfDay(Data().GetEntry(Schedule::Daily)->startTime), At(11));
}

}  // namespace VESTRA_TEST_FILE
