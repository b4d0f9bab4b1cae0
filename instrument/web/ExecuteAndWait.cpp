#include "instrument/web/ExecuteAndWait.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace {

// Starts the program with stdin, stdout and stderr on /dev/null; -1 when it cannot.
pid_t Spawn(const std::vector<std::string>& args) {
    if (args.empty()) return -1;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd < 3; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// True when the process has ended (and is reaped); never blocks.
bool Reaped(pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
}

}  // namespace

CExecuteAndWait::CExecuteAndWait(const std::vector<std::string>& args, int limitMs, CObs* observer)
    : m_observer(observer), m_limitMs(limitMs) {
    m_poll.SetHandler(this);
    m_pid = Spawn(args);
    if (m_pid > 0) Check();
}

CExecuteAndWait::~CExecuteAndWait() {
    m_poll.Stop();
    if (m_pid > 0 && !m_ended) {
        // The process may outlive its runner; a waiter of its own reaps it when it ends.
        const pid_t pid = m_pid;
        std::thread([pid] { int status = 0; waitpid(pid, &status, 0); }).detach();
    }
}

bool CExecuteAndWait::TestEnded() {
    if (!m_ended && m_pid > 0 && Reaped(m_pid)) m_ended = true;
    return m_ended;
}

void CExecuteAndWait::Check() {
    if (TestEnded()) {
        if (m_observer) m_observer->OnFinished();
        return;
    }
    if (m_limitMs != -1 && m_start.Elapsed() > static_cast<std::uint32_t>(m_limitMs) && m_observer)
        m_observer->OnTimeout();
    m_poll.Start(kPollMs);
}

void CExecuteAndWait::OnTimer() { Check(); }

bool CExecuteAndWait::RunAndWait(const std::vector<std::string>& args, int limitMs) {
    const pid_t pid = Spawn(args);
    if (pid <= 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!Reaped(pid)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    return true;
}
