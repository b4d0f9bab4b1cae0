/*
 * Drives one-shot timers and a pausable stopwatch on a clock that the tests move by hand. Tick
 * adds one tick period and then runs the due timers, so a timer expires only on a tick, and its
 * handler logs the virtual time it saw. The cases cover the order of expiry, changes made from
 * inside a handler, destruction while armed and the wrap of the 32-bit counter. The last case uses
 * the real clock and the event loop instead.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"

namespace VESTRA_TEST_FILE {

namespace {

// Keeps its value from one test to the next, so each test on virtual time sets its own start
// before arming a timer.
std::uint32_t g_now = 0;
std::uint32_t VirtualNow() { return g_now; }

// Runs the timers on virtual time: the shared tick comes every 100 ms.
class TimeOneShotTest : public ::testing::Test {
protected:
    void SetStart(std::uint32_t now) { g_now = now; }
    // Advances by whole ticks, running the shared tick after each.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            g_now += CTimeOneShot::kTickMs;
            CTimeOneShot::RunDueTimers();
        }
    }

    CScopedTickClock m_clock{&VirtualNow};
};

// A handler that records its name and runs an action on expiry.
class Recorder : public CTimeOneShotEvH {
public:
    Recorder(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void OnTimer() override {
        m_log.push_back(m_name + "@" + std::to_string(g_now));
        // The action is optional; calling an empty std::function would throw. The log entry comes
        // first, so it is there whatever the action does.
        if (action) action();
    }
    std::function<void()> action;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(TimeOneShotTest, FiresAtTheFirstTickAtOrAfterItsDueTime) {
    SetStart(1000);
    std::vector<std::string> log;
    Recorder zero(log, "zero"), late(log, "late");
    CTimeOneShot zeroTimer, lateTimer;
    zeroTimer.SetHandler(&zero);
    lateTimer.SetHandler(&late);
    zeroTimer.Start(0);
    // Due at 1250, between two ticks, so it fires at 1300. The zero timer is due at once but has
    // to wait for the tick at 1100.
    lateTimer.Start(250);
    EXPECT_TRUE(log.empty()); // never synchronously
    EXPECT_TRUE(zeroTimer.IsArmed());
    Tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1100", "late@1300"}));
    EXPECT_FALSE(zeroTimer.IsArmed());
    EXPECT_FALSE(lateTimer.IsArmed());
    EXPECT_EQ(lateTimer.GetPeriod(), 250u);
    Tick(5); // at most once per arming
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimeOneShotTest, TimersDueAtTheSameTickFireInReverseOrderOfArming) {
    SetStart(0);
    std::vector<std::string> log;
    Recorder a(log, "a"), b(log, "b"), c(log, "c");
    CTimeOneShot ta, tb, tc;
    ta.SetHandler(&a);
    tb.SetHandler(&b);
    tc.SetHandler(&c);
    // Armed first but due last: the due time decides first, and only between equal due times does
    // the timer armed later go first.
    tc.Start(300);
    ta.Start(200);
    tb.Start(200);
    Tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b@200", "a@200", "c@300"}));
}

TEST_F(TimeOneShotTest, RestartMovesAnArmedTimerAndStopDisarmsIt) {
    SetStart(0);
    std::vector<std::string> log;
    Recorder a(log, "a");
    CTimeOneShot timer;
    timer.SetHandler(&a);
    timer.Start(100);
    // The second Start replaces the first due time, so the ticks at 100 to 400 pass silently and
    // the timer fires once, at 500.
    timer.Start(500);
    Tick(4);
    EXPECT_TRUE(log.empty());
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a@500"}));
    timer.Start(100);
    timer.Stop();
    timer.Stop(); // harmless when idle
    Tick(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TimeOneShotTest, HandlersMayRearmStopAndDestroyTimers) {
    SetStart(0);
    std::vector<std::string> log;
    Recorder a(log, "a"), b(log, "b"), c(log, "c");
    CTimeOneShot ta, tb;
    auto* tc = new CTimeOneShot;
    ta.SetHandler(&a);
    tb.SetHandler(&b);
    tc->SetHandler(&c);
    int rearms = 0;
    // "a" re-arms itself with 0 twice: that must wait for the next tick, not loop now.
    a.action = [&] {
        // Both other timers are due in this same tick, so the running pass must cope with one
        // being stopped and one destroyed under it. On later runs tc is null, and deleting null
        // does nothing.
        tb.Stop();
        delete tc;
        tc = nullptr;
        // The first two runs re-arm and the third does not, which gives expiries at 100, 200 and
        // 300.
        if (rearms++ < 2) ta.Start(0);
    };
    tb.Start(100);
    tc->Start(100);
    ta.Start(100); // armed last, fires first at 100
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a@100"}));
    EXPECT_TRUE(ta.IsArmed());
    Tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "a@200", "a@300"}));
    EXPECT_FALSE(ta.IsArmed());
}

TEST_F(TimeOneShotTest, DueTimesAcrossTheWrapOfTheTickCounterKeepTheirOrder) {
    SetStart(0xFFFFFF00u); // 256 ms before the wrap
    std::vector<std::string> log;
    Recorder before(log, "before"), across(log, "across"), after(log, "after");
    CTimeOneShot t1, t2, t3;
    t1.SetHandler(&before);
    t2.SetHandler(&across);
    t3.SetHandler(&after);
    // The due values are 444, 44 and 0xFFFFFFC8 for 700, 300 and 200 ms. Compared as plain
    // numbers, 44 would come before 0xFFFFFFC8, although it lies 100 ms later.
    t3.Start(700);
    t2.Start(300);
    t1.Start(200);
    Tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"before@" + std::to_string(0xFFFFFFC8u)}));
    Tick(1); // the counter wraps: now 44
    EXPECT_EQ(log, (std::vector<std::string>{"before@" + std::to_string(0xFFFFFFC8u), "across@44"}));
    Tick(3);
    EXPECT_EQ(log.size(), 2u);
    Tick(1);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "after@444");
}

TEST_F(TimeOneShotTest, ATimerWithoutHandlerJustBecomesIdle) {
    SetStart(0);
    CTimeOneShot timer;
    EXPECT_FALSE(timer.HasHandler());
    timer.Start(100);
    Tick();
    EXPECT_FALSE(timer.IsArmed());
}

TEST_F(TimeOneShotTest, ADestroyedTimerNeverFires) {
    SetStart(0);
    std::vector<std::string> log;
    Recorder a(log, "a");
    {
        // Leaves scope while still armed, so its destructor has to take it out of the pending
        // timers before the next tick.
        CTimeOneShot timer;
        timer.SetHandler(&a);
        timer.Start(100);
    }
    Tick(2);
    EXPECT_TRUE(log.empty());
}

struct IdOwner {
    std::vector<std::uint32_t> ids;
    // Called with the id that the expired timer was given at construction, so one owner can serve
    // several timers.
    void OnIdTimer(std::uint32_t id) { ids.push_back(id); }
};

TEST_F(TimeOneShotTest, IdTimersTellTheirOwnerWhichTimerExpired) {
    SetStart(0);
    IdOwner owner;
    // The orphan has neither owner nor id; it can still be armed and simply goes idle when due.
    CTimeIDOneShot<IdOwner, std::uint32_t> first(&owner, 7), second(&owner, 9), orphan;
    EXPECT_TRUE(first.HasHandler());
    EXPECT_FALSE(orphan.HasHandler());
    second.Start(200);
    first.Start(100);
    orphan.Start(100);
    Tick(2);
    EXPECT_EQ(owner.ids, (std::vector<std::uint32_t>{7, 9}));
    EXPECT_FALSE(orphan.IsArmed());
}

TEST_F(TimeOneShotTest, StopwatchLeavesOutThePausedTime) {
    // 4096 ms before the wrap: the counter wraps during the 5000 ms pause, so the elapsed time
    // must come out right across it.
    SetStart(0xFFFFF000u);
    CTickStopwatch watch;
    g_now += 2000;
    watch.Pause();
    watch.Pause(); // a second pause keeps the first pause tick
    g_now += 5000;
    EXPECT_EQ(watch.Elapsed(), 2000u);
    watch.Resume();
    g_now += 1000;
    EXPECT_EQ(watch.Elapsed(), 3000u); // 8 s of wall time, 5 s of it paused
    // Resuming a running watch must not subtract the pause a second time.
    watch.Resume();
    EXPECT_EQ(watch.Elapsed(), 3000u);
    watch.Restart();
    EXPECT_EQ(watch.Elapsed(), 0u);
}

} // namespace

namespace {

class Flag : public CTimeOneShotEvH {
public:
    void OnTimer() override { fired = true; }
    bool fired = false;
};

// On the real clock, the shared tick of the event loop fires the timers.
TEST(TimeOneShotOnTheEventLoop, TheSharedTickFiresArmedTimers) {
    Flag flag;
    CTimeOneShot timer;
    timer.SetHandler(&flag);
    timer.Start(150);
    EXPECT_FALSE(flag.fired);
    // Runs the event loop until the flag is set; false after 5000 ms, so a tick that never comes
    // fails the test instead of hanging it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return flag.fired; }, 5000));
    EXPECT_GE(timer.Elapsed(), 150u);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
