#include <gtest/gtest.h>

#include "app/FileLayerStartUp.h"
#include "core/calcqueue/CalcQueue.h"
#include "core/calcqueue/InteruptFunc.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/IdleService.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/TempFolder.h"

namespace {
// Runs `remaining` times, then finishes (deleting itself), counting its runs.
class CountingStep : public CInteruptFunc {
public:
    CountingStep(int remaining, int& runs) : m_remaining(remaining), m_runs(runs) {}
    CInteruptFunc* Run() override {
        ++m_runs;
        if (--m_remaining > 0) return this;
        delete this;
        return nullptr;
    }

private:
    int m_remaining;
    int& m_runs;
};
}  // namespace

// The started file layer advances queued calculations from idle time only: the first two
// idle calls of an idle period leave them alone, every later call runs one step, and the
// calls stop once the queue has nothing left.
TEST(CalcQueueIdle, StepsQueuedCalculationsFromTheThirdIdleCallOn) {
    TempFolder folder;
    platform::SetProgramFolder(folder.Path());
    ASSERT_TRUE(StartFileLayer());
    CFileSubsystem* files = GetFileSubsystem();
    ASSERT_NE(files, nullptr);
    CCalcQueue* queue = files->GetCalcQueue(4);
    ASSERT_NE(queue, nullptr);

    int runs = 0;
    queue->Push(new CountingStep(3, runs));
    auto& idle = platform::IdleService::Instance();
    idle.NoteMessage();
    EXPECT_TRUE(idle.RunIdleCall());  // count 0
    EXPECT_TRUE(idle.RunIdleCall());  // count 1
    EXPECT_EQ(runs, 0);

    int calls = 0;
    while (idle.RunIdleCall() && calls < 20) ++calls;
    EXPECT_EQ(runs, 3);
    EXPECT_LT(calls, 20);
    EXPECT_FALSE(idle.IsIdlePending());

    StopFileLayer();
    EXPECT_EQ(GetFileSubsystem(), nullptr);
}
