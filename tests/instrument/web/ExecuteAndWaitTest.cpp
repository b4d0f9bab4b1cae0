/*
 * Runs real child processes under a poll timer whose clock is virtual, and counts the end and
 * time-out calls the observer gets. RunTicks moves the clock and fires the due timers until one of
 * the two is reported.
 */
#include "instrument/web/ExecuteAndWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"

namespace VESTRA_TEST_FILE {

namespace {
std::uint32_t g_now = 0;
std::uint32_t VirtualNow() { return g_now; }

struct Observer : CExecuteAndWait::CObs {
    int finished = 0;
    int timeouts = 0;
    void OnFinished() override { ++finished; }
    void OnTimeout() override { ++timeouts; }
};

// Advances the virtual clock one shared tick at a time, with real time for the process.
void RunTicks(Observer& seen, int ticks) {
    // Stops at the first report. The 5 ms sleeps let the real process run: 400 ticks last at least
    // 2 s.
    for (int i = 0; i < ticks && seen.finished == 0 && seen.timeouts == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        g_now += CTimeOneShot::kTickMs;
        CTimeOneShot::RunDueTimers();
    }
}
}  // namespace

TEST(ExecuteAndWait, ReportsTheEndOrTheTimeOutOnItsPollTimer) {
    const struct {
        std::vector<std::string> args;
        int limitMs;
        bool finishes;
    } cases[] = {
        {{"true"}, 60000, true},
        {{"sleep", "5"}, 60000, false},  // neither within a few seconds of virtual time
        {{"sleep", "5"}, 300, false},
    };
    // Installed before the runner is built, so that its time limit is measured on the virtual
    // clock from the start.
    CScopedTickClock clock(&VirtualNow);
    for (const auto& c : cases) {
        Observer seen;
        CExecuteAndWait runner(c.args, c.limitMs, &seen);
        ASSERT_TRUE(runner.Started());
        RunTicks(seen, 400);
        EXPECT_EQ(seen.finished, c.finishes ? 1 : 0) << c.args[0];
        // A time-out is expected only if the limit lies within the 400 ticks that RunTicks may
        // advance.
        const bool timedOut = !c.finishes && c.limitMs < 400 * static_cast<int>(CTimeOneShot::kTickMs);
        EXPECT_EQ(seen.timeouts > 0, timedOut) << c.args[0] << ' ' << c.limitMs;
    }
}

TEST(ExecuteAndWait, AProgramThatCannotStartReportsNothing) {
    Observer seen;
    CExecuteAndWait runner({"vestra-no-such-program-73"}, 100, &seen);
    EXPECT_FALSE(runner.Started());
    EXPECT_EQ(seen.finished + seen.timeouts, 0);
}

}  // namespace VESTRA_TEST_FILE
