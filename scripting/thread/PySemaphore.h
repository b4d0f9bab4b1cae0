#pragma once
// A counting semaphore with a maximum, as the job queue and each job's completion use it.

#include <condition_variable>
#include <mutex>

class CPySemaphore {
public:
    // A maximum of 0 means 2,147,483,647.
    CPySemaphore(long initialCount, long maximum);

    // 0 signalled, 4 the count is at its maximum already.
    int Signal();
    // Blocks until signalled: 0.
    int Wait();
    // 0 signalled, 4 time-out.
    int Wait(unsigned int timeoutMs);

private:
    std::mutex m_guard;
    std::condition_variable m_signalled;
    long m_count;
    long m_maximum;
};
