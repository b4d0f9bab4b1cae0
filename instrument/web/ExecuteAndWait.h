#pragma once
// Runs another program (curl) from the PATH with an argument vector, never a shell, and
// reports its end or a time-out to an observer, testing the process without waiting
// every 10 ms on the instrument timers. A runner destroyed while its process still runs
// leaves the process alone; it is reaped when it ends.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "instrument/link/TimeOneShot.h"

class CExecuteAndWait : public CTimeOneShotEvH {
public:
    class CObs {
    public:
        virtual ~CObs() = default;
        virtual void OnFinished() = 0;
        virtual void OnTimeout() = 0;
    };

    static constexpr std::uint32_t kPollMs = 10;

    // args[0] is the program, looked up on the PATH; limitMs -1 waits for the end.
    CExecuteAndWait(const std::vector<std::string>& args, int limitMs, CObs* observer);
    ~CExecuteAndWait() override;
    CExecuteAndWait(const CExecuteAndWait&) = delete;
    CExecuteAndWait& operator=(const CExecuteAndWait&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t GetPid() const { return m_pid; }
    bool HasEnded() const { return m_ended; }

    // Runs the program and waits until it ends, but no longer than limitMs: then the
    // program is stopped. True when it was started and ended within the limit.
    static bool RunAndWait(const std::vector<std::string>& args, int limitMs);

    void OnTimer() override;

private:
    void Check();
    bool TestEnded();

    CObs* m_observer;
    CTimeOneShot m_poll;
    CTickStopwatch m_start;
    int m_limitMs;
    pid_t m_pid = -1;
    bool m_ended = false;
};
