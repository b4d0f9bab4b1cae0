/*
 * Starts programs by fork and exec in two ways: StartedProcess keeps a long-running one whose
 * output goes to a log, and RunTool runs a short one to its end and collects its standard output
 * through a pipe. Both prepare an ExecArguments before the fork, hand it to ExecChild in the child
 * and translate the wait status with StatusOf. A StartedProcess is reaped once, in Reap, and its
 * other methods ask there whether the process still runs.
 */
#include "tests/acceptance/support/Processes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace acceptance {
namespace {

using Clock = std::chrono::steady_clock;

// argv and the environment as the child's exec takes them, made before the fork (the child
// only calls what is safe after a fork).
struct ExecArguments {
    // argv and envp point into these strings, so the string vectors must be complete before the
    // pointers are taken and must stay unchanged until the exec.
    std::vector<std::string> argvStrings;
    std::vector<std::string> environmentStrings;
    std::vector<char*> argv;
    std::vector<char*> envp;

    ExecArguments(const std::vector<std::string>& arguments, const EnvironmentChanges& changes)
        : argvStrings(arguments)
    {
        if (argvStrings.empty())
            throw std::invalid_argument("no program to start");
        // A changed variable is left out here and added below only with a value, so no name occurs
        // twice: DISPLAY=":5" replaces the inherited one, XAUTHORITY="" just drops it.
        for (char** entry = environ; *entry; ++entry) {
            const std::string variable(*entry);
            const std::string name = variable.substr(0, variable.find('='));
            if (!changes.contains(name))
                environmentStrings.push_back(variable);
        }
        for (const auto& [name, value] : changes)
            if (!value.empty())
                environmentStrings.push_back(name + "=" + value);
        for (std::string& text : argvStrings)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        for (std::string& text : environmentStrings)
            envp.push_back(text.data());
        envp.push_back(nullptr);
    }
};

// In the child: a process group of its own, ended with the test process, the given standard
// output and error, no other descriptor of the test process but keepFd; then the program.
[[noreturn]] void ExecChild(const ExecArguments& exec, pid_t parent, int outFd, int errFd, int keepFd)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before the prctl took effect, no signal will come any more; the changed
    // parent id shows it.
    if (::getppid() != parent)
        ::_exit(126);
    const int nullFd = ::open("/dev/null", O_RDONLY);
    ::dup2(nullFd, STDIN_FILENO);
    ::dup2(outFd, STDOUT_FILENO);
    ::dup2(errFd, STDERR_FILENO);
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    // This has to follow close_range, which marks every descriptor from 3 up to be closed at the
    // exec; clearing the flag exempts this one.
    if (keepFd >= 0)
        ::fcntl(keepFd, F_SETFD, 0);
    ::execvpe(exec.argv[0], exec.argv.data(), exec.envp.data());
    // Reached only when the exec failed. The reason ends up in the log, as standard error already
    // points there.
    const char* reason = std::strerror(errno);
    const ssize_t ignored1 = ::write(STDERR_FILENO, exec.argv[0], std::strlen(exec.argv[0]));
    const ssize_t ignored2 = ::write(STDERR_FILENO, ": ", 2);
    const ssize_t ignored3 = ::write(STDERR_FILENO, reason, std::strlen(reason));
    (void)ignored1, (void)ignored2, (void)ignored3;
    ::_exit(127);
}

// Appends, so that successive runs can share one log. The caller closes the descriptor; the child
// keeps its dup2 copies, which do not inherit the close-on-exec flag.
int OpenLog(const std::filesystem::path& logFile)
{
    const int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot open " + logFile.string() + ": " + std::strerror(errno));
    return fd;
}

int StatusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    // A process ended by SIGKILL (9) gives 137, one ended by SIGTERM (15) gives 143.
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return -1;
}

}  // namespace

StartedProcess::StartedProcess(const std::vector<std::string>& argv, const EnvironmentChanges& environment,
                               const std::filesystem::path& logFile, int keepFd)
    : m_name(std::filesystem::path(argv.at(0)).filename().string())
{
    const ExecArguments exec(argv, environment);
    const int logFd = OpenLog(logFile);
    const pid_t parent = ::getpid();
    // Parent and child both call setpgid, so the group exists whichever of them runs first; Stop
    // signals that group.
    m_pid = ::fork();
    if (m_pid == 0)
        ExecChild(exec, parent, logFd, logFd, keepFd);
    ::close(logFd);
    if (m_pid < 0)
        throw std::runtime_error("cannot start " + m_name + ": " + std::strerror(errno));
    ::setpgid(m_pid, m_pid);
}

StartedProcess::~StartedProcess() { Stop(); }

void StartedProcess::Reap(bool block)
{
    if (m_reaped || m_pid <= 0)
        return;
    int status = 0;
    const pid_t done = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    // ECHILD means there is no such child left to wait for: it counts as ended, with the unknown
    // status -1. With WNOHANG a result of 0 means it is still running.
    if (done == m_pid || (done < 0 && errno == ECHILD)) {
        m_reaped = true;
        m_status = done == m_pid ? StatusOf(status) : -1;
    }
}

// Also collects the status of a process that has ended, so asking can change m_reaped and
// m_status.
bool StartedProcess::Alive()
{
    Reap(false);
    return !m_reaped;
}

std::optional<int> StartedProcess::ExitStatus()
{
    Reap(false);
    return m_reaped ? std::optional<int>(m_status) : std::nullopt;
}

std::optional<int> StartedProcess::WaitForExit(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    // The process is looked at before the clock, so even a limit of zero returns the status of one
    // that has already ended.
    while (Alive()) {
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return m_status;
}

void StartedProcess::Stop(std::chrono::milliseconds grace)
{
    if (!Alive())
        return;
    // Only while unreaped is the id still ours; the group is the one it was started in.
    ::kill(-m_pid, SIGTERM);
    if (!WaitForExit(grace)) {
        ::kill(-m_pid, SIGKILL);
        Reap(true);
    }
}

ToolResult RunTool(const std::vector<std::string>& argv, const EnvironmentChanges& environment,
                   const std::filesystem::path& errorLog, std::chrono::milliseconds limit)
{
    const ExecArguments exec(argv, environment);
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
    const int errFd = OpenLog(errorLog);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        ExecChild(exec, parent, channel[1], errFd, -1);
    ::close(channel[1]);
    ::close(errFd);
    if (pid < 0) {
        ::close(channel[0]);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(errno));
    }
    ::setpgid(pid, pid);

    ToolResult result;
    const auto deadline = Clock::now() + limit;
    bool timedOut = false;
    for (;;) {
        // Taken anew each round, so a tool that writes in small pieces gets no more time than its
        // limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd readable{channel[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll that ran out of time returns 0; the check at the top of the loop then ends it.
        if (ready <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = ::read(channel[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 comes once the last write end is closed, which is why the parent closes its
        // own right after the fork.
        if (count <= 0)
            break;
        result.output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(channel[0]);
    // Killed before the waitpid below, which would otherwise block on a tool that is still
    // running.
    if (timedOut)
        ::kill(-pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // After a timeout the output read so far is still returned, with -1 as the status.
    result.exitStatus = timedOut ? -1 : StatusOf(status);
    return result;
}

}  // namespace acceptance
