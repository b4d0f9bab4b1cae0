#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/application/SingleInstanceLock.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

TEST(SingleInstanceLock, OneHolderAtATimeAndFreeOnceReleased) {
    TempFolder folder;
    const auto file = folder / "lock";
    {
        SInstanceLock first(file);
        ASSERT_TRUE(first.IsHeld());
        SInstanceLock second(file);
        EXPECT_FALSE(second.IsHeld());
        EXPECT_EQ(second.GetLastError(), EWOULDBLOCK);
        EXPECT_TRUE(first.IsHeld());
    }
    SInstanceLock again(file);
    EXPECT_TRUE(again.IsHeld());
}

TEST(SingleInstanceLock, TheLockFileIsNamedAfterTheExecutableInTheRuntimeFolder) {
    TempFolder runtime;
    TempFolder program;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    EXPECT_EQ(SInstanceLock::LockFileFor("vestra", program.Path()),
              runtime / "TolvaneCorporationvestraApplicationRuning.lock");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SInstanceLock::LockFileFor("vestra", program.Path()),
              program / "TolvaneCorporationvestraApplicationRuning.lock");
}

TEST(SingleInstanceLock, AnUnopenableLockFileIsNotHeld) {
    SInstanceLock lock("/nonexistent-folder/lock");
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_EQ(lock.GetLastError(), ENOENT);
}

namespace {

// Another process holding the lock as a running copy does (the file locked, its id
// written). With keepByDescendant the holder hands its descriptor to a child of its own and
// ends at once, as when a program started by a copy outlives it. Only system calls run in
// the forked processes.
class ForeignHolder {
public:
    ForeignHolder(const std::filesystem::path& file, bool keepByDescendant) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) ::_exit(1);
            char text[24];
            int length = 0;
            for (pid_t pid = ::getpid(); pid > 0; pid /= 10) text[length++] = static_cast<char>('0' + pid % 10);
            for (int i = 0; i < length / 2; ++i) std::swap(text[i], text[length - 1 - i]);
            if (::write(fd, text, static_cast<size_t>(length)) != length) ::_exit(1);
            pid_t keeper = 0;
            if (keepByDescendant && (keeper = ::fork()) == 0) {
                ::close(ready[1]);
                for (;;) ::pause();
            }
            if (::write(ready[1], &keeper, sizeof keeper) != sizeof keeper) ::_exit(1);
            if (keepByDescendant) ::_exit(0);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        if (m_pid > 0 && ::read(ready[0], &m_keeper, sizeof m_keeper) == sizeof m_keeper) m_started = true;
        ::close(ready[0]);
        if (keepByDescendant) Reap();
    }
    ~ForeignHolder() {
        if (m_keeper > 0) ::kill(m_keeper, SIGKILL);
        End(SIGKILL);
    }
    bool Started() const { return m_started; }
    // Ends the holder as a user's kill does.
    void End(int signal) {
        if (m_pid <= 0) return;
        ::kill(m_pid, signal);
        Reap();
    }

private:
    void Reap() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    pid_t m_pid = -1;
    pid_t m_keeper = -1;
    bool m_started = false;
};

}  // namespace

TEST(SingleInstanceLock, ACleanReleaseRemovesTheLockFile) {
    TempFolder folder;
    const auto file = folder / "lock";
    {
        SInstanceLock lock(file);
        ASSERT_TRUE(lock.IsHeld());
        ASSERT_TRUE(std::filesystem::exists(file));
        std::ifstream text(file);
        std::string holder;
        text >> holder;
        EXPECT_EQ(holder, std::to_string(::getpid()));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    {
        SInstanceLock first(file);
        SInstanceLock second(file);
        EXPECT_FALSE(second.IsHeld());
    }
    // The refused one took nothing away; the holder removed its file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SingleInstanceLock, ARunningCopyRefusesAndOneEndedBySigtermDoesNot) {
    TempFolder folder;
    const auto file = folder / "lock";
    ForeignHolder running(file, false);
    ASSERT_TRUE(running.Started());
    {
        SInstanceLock refused(file);
        EXPECT_FALSE(refused.IsHeld());
        EXPECT_EQ(refused.GetLastError(), EWOULDBLOCK);
    }
    EXPECT_TRUE(std::filesystem::exists(file));  // a refused copy leaves the holder's file
    running.End(SIGTERM);
    SInstanceLock next(file);
    EXPECT_TRUE(next.IsHeld());
}

TEST(SingleInstanceLock, AStaleLockOfAnEndedCopyDoesNotBlock) {
    TempFolder folder;
    const auto file = folder / "lock";
    // Its file is left with the id of a process that has gone...
    { std::ofstream(file) << "2147483646\n"; }
    {
        SInstanceLock lock(file);
        EXPECT_TRUE(lock.IsHeld());
    }
    // ...or its lock is kept alive by a process it started.
    ForeignHolder ended(file, true);
    ASSERT_TRUE(ended.Started());
    SInstanceLock lock(file);
    EXPECT_TRUE(lock.IsHeld());
    SInstanceLock second(file);
    EXPECT_FALSE(second.IsHeld());
}

}  // namespace VESTRA_TEST_FILE
