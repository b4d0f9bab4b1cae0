#pragma once
// The processes of an acceptance test: the X server, the window manager, the program and the
// X tools that drive them. Each is started from an argument vector (never through a shell),
// in a process group of its own, and stopped by its process id alone. A started process also
// ends when the test process dies (a crashed or timed-out test leaves nothing behind).
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace acceptance {

// Variables set (or, with an empty value, removed) over the test process's own environment.
using EnvironmentChanges = std::map<std::string, std::string>;

class StartedProcess {
public:
    // Starts argv[0] (looked up in PATH) with its output appended to logFile. keepFd, when
    // not -1, stays open in the child under its own number (Xvfb's -displayfd).
    StartedProcess(const std::vector<std::string>& argv, const EnvironmentChanges& environment,
                   const std::filesystem::path& logFile, int keepFd = -1);
    ~StartedProcess();  // Stop()
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    const std::string& Name() const { return m_name; }
    bool Alive();
    // The exit status (128 + signal for a process a signal ended) once it has ended.
    std::optional<int> ExitStatus();
    // Waits up to limit for the process to end by itself.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);
    // SIGTERM to its process group, then SIGKILL after a grace period; reaps it.
    void Stop(std::chrono::milliseconds grace = std::chrono::seconds(10));

private:
    void Reap(bool block);

    std::string m_name;
    pid_t m_pid = -1;
    bool m_reaped = false;
    int m_status = 0;
};

struct ToolResult {
    int exitStatus = -1;  // -1: it did not end within its limit and was stopped
    std::string output;   // standard output (standard error goes to the session's tool log)
};

// Runs a tool to its end (at most limit) and returns its standard output.
ToolResult RunTool(const std::vector<std::string>& argv, const EnvironmentChanges& environment,
                   const std::filesystem::path& errorLog,
                   std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace acceptance
