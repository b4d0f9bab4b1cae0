/*
 * Checks the order in which the manager runs posted jobs, the integer answers of the mutex and the
 * semaphore, and the folder test for Python. Jobs and test thread share a log under one mutex, and
 * the test reads it only after both jobs have signalled. An answer of 0 is success; 4 comes from a
 * timed wait that runs out and from a signal beyond the maximum.
 */
#include "core/text/Str.h"
#include "scripting/python/PyManager.h"
#include "scripting/python/PyScriptBase.h"
#include "scripting/python/PythonInstalled.h"
#include "scripting/thread/PyMutex.h"
#include "scripting/thread/PySemaphore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

// Records its turn; the second job checks that the first one's completion came first.
class COrderJob : public CPyScriptBase {
public:
    COrderJob(int number, bool result, std::vector<int>& log, std::mutex& guard)
        : m_number(number), m_result(result), m_log(log), m_guard(guard) {}
    bool Run() override {
        std::lock_guard lock(m_guard);
        m_log.push_back(m_number);
        // The result picks the completion: job 1 answers true and logs 101 through OnSuccess, job
        // 2 answers false and logs 202 through OnFailure.
        return m_result;
    }
    void OnSuccess() override { Finish(100); }
    void OnFailure() override { Finish(200); }
    CPySemaphore done{0, 1};

private:
    void Finish(int offset) {
        {
            std::lock_guard lock(m_guard);
            m_log.push_back(offset + m_number);
        }
        // Signalled after the entry is written and the lock released, so a woken waiter finds the
        // entry in the log.
        done.Signal();
    }
    int m_number;
    bool m_result;
    // Held by reference: the log and its mutex must outlive the job's last callback.
    std::vector<int>& m_log;
    std::mutex& m_guard;
};

}  // namespace

TEST(PyManager, JobsRunInPostingOrderEachToItsCompletion) {
    std::vector<int> log;
    std::mutex guard;
    auto first = std::make_shared<COrderJob>(1, true, log, guard);
    auto second = std::make_shared<COrderJob>(2, false, log, guard);
    ASSERT_TRUE(CPyManager::Instance().PostJob(first));
    ASSERT_TRUE(CPyManager::Instance().PostJob(second));
    EXPECT_EQ(first->done.Wait(), 0);
    // A failing job still releases its waiter (through OnFailure).
    EXPECT_EQ(second->done.Wait(), 0);
    std::lock_guard lock(guard);
    // 101 before 2 shows that the first job's completion ran before the second job started.
    EXPECT_EQ(log, (std::vector<int>{1, 101, 2, 202}));
}

TEST(PyMutex, SecondLockOfTheOwnerAnswers2AndTheScopedLockLeavesItLocked) {
    CPyMutex mutex;
    ASSERT_EQ(mutex.Lock(), 0);
    {
        CPyLock again(mutex);
        // The scoped lock took nothing new, so its end must not release the outer lock.
        EXPECT_EQ(again.GetResult(), 2);
    }
    int fromOther = -1;
    // Another thread has to try, since the owner itself would be answered 2 at once.
    std::thread([&] { fromOther = mutex.Lock(10); }).join();
    EXPECT_EQ(fromOther, 4);  // still held by this thread
    mutex.Unlock();
    std::thread([&] {
        fromOther = mutex.Lock(10);
        mutex.Unlock();
    }).join();
    EXPECT_EQ(fromOther, 0);
}

TEST(PySemaphore, CountsUpToItsMaximum) {
    CPySemaphore semaphore(0, 1);
    EXPECT_EQ(semaphore.Wait(5), 4);
    EXPECT_EQ(semaphore.Signal(), 0);
    // The count already stands at its maximum of 1, so this signal adds nothing: one wait succeeds
    // and the next runs out.
    EXPECT_EQ(semaphore.Signal(), 4);
    EXPECT_EQ(semaphore.Wait(5), 0);
    EXPECT_EQ(semaphore.Wait(5), 4);
}

TEST(IsPythonInstalled, NeedsBothScipyAndNumpyFolders) {
    struct SCase {
        bool scipy;
        bool numpy;
        bool installed;
    };
    for (const SCase c : {SCase{true, true, true}, SCase{false, true, false}, SCase{true, false, false},
                          SCase{false, false, false}}) {
        TempFolder folder;
        if (c.scipy)
            std::filesystem::create_directory(folder / "scipy");
        if (c.numpy)
            std::filesystem::create_directory(folder / "numpy");
        EXPECT_EQ(IsPythonInstalled(CStr::FromUtf8(folder.Path().string())), c.installed)
            << "scipy " << c.scipy << " numpy " << c.numpy;
    }
}

TEST(IsPythonInstalled, DebiansPackageFolderHoldsBoth) {
    EXPECT_TRUE(IsPythonInstalled());
}

}  // namespace VESTRA_TEST_FILE
