#pragma once
// A mutex that knows its owning thread, as the interpreter's jobs use it: a thread that
// already owns it is told so instead of blocking.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class CPyMutex {
public:
    static constexpr unsigned int kInfinite = 0xFFFFFFFFu;

    // 0 acquired, 1 no mutex, 2 the calling thread owns it already (nothing changes),
    // 4 time-out, 5 any other failure.
    int Lock(unsigned int timeoutMs = kInfinite);
    void Unlock();

private:
    std::mutex m_guard;
    std::condition_variable m_released;
    std::thread::id m_owner;
};

// Locks for its scope; unlocks at its end only when its own lock acquired the mutex.
class CPyLock {
public:
    explicit CPyLock(CPyMutex& mutex) : m_mutex(mutex), m_result(mutex.Lock()) {}
    ~CPyLock() {
        if (m_result == 0)
            m_mutex.Unlock();
    }
    CPyLock(const CPyLock&) = delete;
    CPyLock& operator=(const CPyLock&) = delete;
    int GetResult() const { return m_result; }

private:
    CPyMutex& m_mutex;
    int m_result;
};
