#include "scripting/thread/DetachedThread.h"
#include "scripting/thread/PySemaphore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace VESTRA_TEST_FILE {

namespace {

std::atomic<bool> deleted{false};
// Outside the thread object, which is gone once its thread ends.
CPySemaphore ran{0, 1};
CPySemaphore release{0, 1};

class CCountingThread : public NThread::CDetachedThread {
public:
    ~CCountingThread() override { deleted = true; }

protected:
    std::int32_t Run() override {
        ran.Signal();
        release.Wait();
        return 0;
    }
};

}  // namespace

TEST(DetachedThread, RunsAtAnyLevelAndDeletesItsObjectAtItsEnd) {
    auto* thread = new CCountingThread();
    thread->DeleteAtEnd();
    EXPECT_EQ(thread->GetState(), 0);
    ASSERT_EQ(thread->Start(7, 0), 0);  // an unknown level is the normal priority
    ASSERT_EQ(ran.Wait(5000), 0);
    EXPECT_EQ(thread->GetState(), 1);
    release.Signal();
    for (int i = 0; i < 500 && !deleted; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(deleted);
}

}  // namespace VESTRA_TEST_FILE
