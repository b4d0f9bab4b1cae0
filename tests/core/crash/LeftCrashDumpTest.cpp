/*
 * Checks that a start after a crashed run reports the dump which that run left behind, and does so
 * once. The crash is a real one: CrashedRun forks a child that installs the crash handlers and
 * aborts. The child inherits the temporary program folder set in SetUp, so its dump lands where
 * the parent looks for it. The parent then calls ReportLeftCrashDump and reads the shown messages
 * from a record shared with the fake log UI.
 */
#include "core/crash/LeftCrashDump.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/log/Logger.h"
#include "platform/CrashHandler.h"
#include "platform/ProgramFolder.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// Each test runs in its own program folder with its own logger, both put back afterwards.
class LeftCrashDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedLogger = CLogger::Replace();
        ASSERT_TRUE(CLogger::Get()->AttachUI(
            std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, m_record)));
        platform::SetProgramFolder(m_folder.Path(), "vestra");
    }
    void TearDown() override {
        platform::SetProgramFolder(m_savedFolder, "vestra");
        CLogger::Replace(m_savedLogger);
    }

    // A run of the program that crashes: a child process with the crash handler that aborts.
    bool CrashedRun() {
        pid_t pid = ::fork();
        if (pid == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) ::dup2(null, STDERR_FILENO);
            CCrashHandler handler;
            handler.InstallProcessHandlers();
            handler.InstallThreadHandlers();
            // The handler is expected to catch the abort and end the child with exit status 1. A
            // child killed by the signal itself fails the WIFEXITED test below.
            std::abort();
        }
        if (pid < 0) return false;
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child still runs, so a hanging child can be
        // given up after 30 seconds, then killed and reaped.
        if (!WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(30))) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 1;
    }

    TempFolder m_folder;
    // Initialised when the fixture is constructed, which is before SetUp changes the folder.
    fs::path m_savedFolder = platform::ProgramFolder();
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_savedLogger;
};

TEST_F(LeftCrashDumpTest, NothingToReportAfterANormalRun) {
    EXPECT_FALSE(ReportLeftCrashDump());
    EXPECT_TRUE(m_record->shown.empty());
}

TEST_F(LeftCrashDumpTest, StartAfterACrashNamesTheDumpOnce) {
    ASSERT_TRUE(CrashedRun());
    fs::path dump;
    for (const auto& entry : fs::directory_iterator(m_folder / "Log")) {
        if (entry.path().extension() == ".dmp") dump = entry.path();
    }
    ASSERT_FALSE(dump.empty());

    EXPECT_TRUE(ReportLeftCrashDump());
    ASSERT_EQ(m_record->shown.size(), 1u);
    EXPECT_EQ(m_record->shown[0].text,
              "The program ended after a fatal error during its last run. A crash dump was written to " +
                  dump.string() + ".");
    // The same dump must not be announced at a second start.
    EXPECT_FALSE(ReportLeftCrashDump());
    EXPECT_EQ(m_record->shown.size(), 1u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
