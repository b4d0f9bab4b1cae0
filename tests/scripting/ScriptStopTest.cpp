#include "scripting/python/PyManager.h"
#include "scripting/python/ScriptJobWait.h"
#include "scripting/python/ScriptWaitHook.h"
#include "scripting/udr/UDRScriptRun.h"
#include "tests/scripting/ScriptTestJob.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::shared_ptr<CTestScriptJob> Post(const char* script) {
    auto job = std::make_shared<CTestScriptJob>(std::make_shared<CUDRSubReport>(), CStr::FromUtf8(script));
    EXPECT_TRUE(CPyManager::Instance().PostJob(job));
    return job;
}

bool Returns42() {
    const SScriptRun run = RunScript("summary('S').add('s', ['a'], [6 * 7])\n");
    return run.ok && run.output->Items().size() == 1 &&
           run.output->Items()[0].summary->sections[0].rows[0].second == CStr(u"42");
}

// The pipes of a job that tells when it runs and then blocks until released; whatever
// the test's outcome, the job is released at the end.
struct SBlockingJobPipes {
    int started[2] = {-1, -1};
    int release[2] = {-1, -1};
    bool released = false;

    bool Open() { return ::pipe(started) == 0 && ::pipe(release) == 0; }
    std::string Script() const
    {
        return "import os\nos.write(" + std::to_string(started[1]) + ", b'r')\nos.read(" +
               std::to_string(release[0]) + ", 1)\n";
    }
    bool Release() { return released = released || ::write(release[1], "x", 1) == 1; }
    ~SBlockingJobPipes()
    {
        Release();
        for (int fd : {started[0], started[1], release[0], release[1]})
            if (fd >= 0)
                ::close(fd);
    }
};

}  // namespace

TEST(ScriptStop, AnEndlessLoopCancelledAfterOneSecondEndsWithItsTraceback) {
    auto job = Post("while True:\n    pass\n");
    const Clock::time_point start = Clock::now();
    Clock::time_point cancelled;
    const EScriptWait result =
        WaitForScriptJob(job, job->Completion(), SScriptTimeLimits{300.0, 5.0}, [&](double waited) {
            if (waited < 1.0)
                return false;
            if (cancelled == Clock::time_point())
                cancelled = Clock::now();
            return true;
        });
    EXPECT_EQ(result, EScriptWait::Ended);
    EXPECT_GE(Seconds(start), 1.0);
    EXPECT_LT(Seconds(cancelled), 1.0);
    EXPECT_NE(job->GetErrorText().ToUtf8().find("KeyboardInterrupt"), std::string::npos) << job->GetErrorText().ToUtf8();
    EXPECT_TRUE(Returns42());
}

TEST(ScriptStop, AStopRequestAfterItsJobEndedLeavesTheNextJobAlone) {
    auto ended = Post("x = 1\n");
    ASSERT_EQ(ended->Completion().Wait(), 0);
    auto next = Post("import time\ntime.sleep(0.3)\nsummary('S').add('s', ['a'], [42])\n");
    CPyManager::Instance().RequestStop(ended);
    ASSERT_EQ(next->Completion().Wait(), 0);
    EXPECT_TRUE(next->GetErrorText().IsEmpty()) << next->GetErrorText().ToUtf8();
}

// The job blocks in a read that no interrupt breaks, until the test writes to the pipe. The
// wait's clock is the test's, a quarter second on at each slice's pump, however slowly the
// machine runs: the limit is seen at 2 s, the stop asked after that slice's pump (2.25 s),
// and the job abandoned on the first slice 5 s after that.
TEST(ScriptStop, AJobThatDoesNotStopIsAbandonedAndPostsAreRefusedUntilItEnds) {
    SBlockingJobPipes pipes;
    ASSERT_TRUE(pipes.Open());
    auto job = Post(pipes.Script().c_str());
    // The stop request reaches only a running job: the wait begins once it runs.
    pollfd running{pipes.started[0], POLLIN, 0};
    ASSERT_EQ(::poll(&running, 1, 60000), 1) << "the job did not start";
    double now = 0.0;
    std::vector<double> pumped;
    const EScriptWait result = WaitForScriptJob(
        job, job->Completion(), SScriptTimeLimits{2.0, 5.0},
        [&](double waited) {
            pumped.push_back(waited);
            now += 0.25;
            return false;
        },
        [&] { return now; });
    EXPECT_EQ(result, EScriptWait::Abandoned);
    ASSERT_FALSE(pumped.empty());
    EXPECT_EQ(pumped.back(), 7.25);
    EXPECT_EQ(pumped.size(), 30u);
    EXPECT_TRUE(CPyManager::Instance().IsHeldByAbandonedJob());
    auto refused = std::make_shared<CTestScriptJob>(std::make_shared<CUDRSubReport>(), CStr(u"x = 1\n"));
    EXPECT_FALSE(CPyManager::Instance().PostJob(refused));
    // The read returns, the pending interrupt ends the job, and the worker takes posts again.
    ASSERT_TRUE(pipes.Release());
    ASSERT_EQ(job->Completion().Wait(), 0);
    EXPECT_NE(job->GetErrorText().ToUtf8().find("KeyboardInterrupt"), std::string::npos) << job->GetErrorText().ToUtf8();
    for (int i = 0; i < 100 && CPyManager::Instance().IsHeldByAbandonedJob(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(CPyManager::Instance().IsHeldByAbandonedJob());
    EXPECT_TRUE(Returns42());
}

// Cancelling a job that still waits (here behind another; the first job also waits for the
// interpreter to start) stops it as soon as it starts: it does not run its course.
TEST(ScriptStop, AStopRequestBeforeTheJobStartsStopsItAsItStarts) {
    SBlockingJobPipes pipes;
    ASSERT_TRUE(pipes.Open());
    auto blocking = Post(pipes.Script().c_str());
    auto waiting = Post("import time\nfor i in range(100):\n    time.sleep(0.05)\n");
    CPyManager::Instance().RequestStop(waiting);
    ASSERT_TRUE(pipes.Release());
    ASSERT_EQ(blocking->Completion().Wait(), 0);
    EXPECT_TRUE(blocking->GetErrorText().IsEmpty()) << blocking->GetErrorText().ToUtf8();
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(waiting->Completion().Wait(), 0);
    EXPECT_LT(Seconds(start), 2.5);
    EXPECT_NE(waiting->GetErrorText().ToUtf8().find("KeyboardInterrupt"), std::string::npos)
        << waiting->GetErrorText().ToUtf8();
    EXPECT_TRUE(Returns42());
}

// A package whose import is stopped half way, after its submodule took a reference to the
// half-made package (as numpy's submodules do): the next script imports it afresh.
TEST(ScriptStop, AnImportCutByAStopIsMadeAfreshByTheNextScript) {
    TempFolder folder;
    const std::filesystem::path package = folder / "halfmade";
    const std::filesystem::path looping = folder / "loop";
    std::filesystem::create_directory(package);
    SBlockingJobPipes pipes;
    ASSERT_TRUE(pipes.Open());
    std::ofstream(package / "part.py") << "import halfmade as parent\ndef Late():\n    return parent.late\n";
    std::ofstream(package / "__init__.py") << "from . import part\nimport os\nif os.path.exists(r'" << looping.string()
                                           << "'):\n    os.write(" << pipes.started[1]
                                           << ", b'r')\n    while True:\n        pass\nlate = 42\n";
    std::ofstream(looping) << "";
    const std::string path = "import sys\nsys.path.insert(0, r'" + folder.Path().string() + "')\n";

    auto cut = Post((path + "import halfmade\n").c_str());
    pollfd running{pipes.started[0], POLLIN, 0};
    ASSERT_EQ(::poll(&running, 1, 60000), 1) << "the import did not start";
    CPyManager::Instance().RequestStop(cut);
    ASSERT_EQ(cut->Completion().Wait(), 0);
    EXPECT_NE(cut->GetErrorText().ToUtf8().find("KeyboardInterrupt"), std::string::npos) << cut->GetErrorText().ToUtf8();

    std::filesystem::remove(looping);
    const SScriptRun run =
        RunScript((path + "import halfmade\nsummary('S').add('s', ['a'], [halfmade.part.Late()])\n").c_str());
    ASSERT_TRUE(run.ok) << run.error.ToUtf8();
    ASSERT_EQ(run.output->Items().size(), 1u);
    EXPECT_EQ(run.output->Items()[0].summary->sections[0].rows[0].second, CStr(u"42"));
}

TEST(ScriptStop, TheCallersRunWaitsThroughTheWindowSidesPump) {
    std::vector<double> pumped;
    ScriptWaitWindowMakerHook() = [&](const CStr& name) -> ScriptWaitPump {
        EXPECT_EQ(name, CStr(u"Loop.py"));
        return [&](double waited) {
            pumped.push_back(waited);
            return waited >= 0.2;
        };
    };
    auto job = std::make_shared<CTestScriptJob>(std::make_shared<CUDRSubReport>(), CStr(u"while True:\n    pass\n"));
    EXPECT_EQ(RunUDRScript(job, CStr(u"Loop.py")), EUDRScriptRun::Ended);
    ScriptWaitWindowMakerHook() = nullptr;
    EXPECT_GE(pumped.size(), 5u);
    EXPECT_NE(job->GetErrorText().ToUtf8().find("KeyboardInterrupt"), std::string::npos);
}

}  // namespace VESTRA_TEST_FILE
