#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/timers/SharedTick.h"
#include "platform/timers/TickCount.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

int g_ticks = 0;
void CountTick() { ++g_ticks; }
void OtherTick() { g_ticks += 1000; }

TEST(SharedTick, RunsOnTheEventLoopAndKeepsTheFirstProcedure) {
    ASSERT_TRUE(StartSharedTick(20, &CountTick));
    EXPECT_TRUE(IsSharedTickRunning());
    // A second start changes nothing: the tick is shared.
    EXPECT_TRUE(StartSharedTick(5, &OtherTick));
    g_ticks = 0;
    EXPECT_TRUE(QTest::qWaitFor([] { return g_ticks >= 3; }, 5000));
    EXPECT_LT(g_ticks, 1000);
}

TEST(TickCount, CountsMillisecondsForward) {
    // The wall clock starts first, so that it spans the ticks counted even when the test is
    // held up between the two readings. The sleep is the time being measured, not a wait.
    QElapsedTimer wall;
    wall.start();
    const std::uint32_t first = GetTickCount();
    QTest::qSleep(30);
    const std::uint32_t elapsed = GetTickCount() - first;
    EXPECT_GE(elapsed, 30u);
    EXPECT_LE(elapsed, static_cast<std::uint32_t>(wall.elapsed()) + 1);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
} // namespace platform
