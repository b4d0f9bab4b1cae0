#include "scripting/thread/PySemaphore.h"

#include <chrono>

CPySemaphore::CPySemaphore(long initialCount, long maximum)
    : m_count(initialCount), m_maximum(maximum == 0 ? 2147483647L : maximum) {}

int CPySemaphore::Signal() {
    // Notified under the lock: a waiter that owns this semaphore may free it as soon as
    // its wait returns.
    std::lock_guard lock(m_guard);
    if (m_count >= m_maximum)
        return 4;
    ++m_count;
    m_signalled.notify_one();
    return 0;
}

int CPySemaphore::Wait() {
    std::unique_lock lock(m_guard);
    m_signalled.wait(lock, [this] { return m_count > 0; });
    --m_count;
    return 0;
}

int CPySemaphore::Wait(unsigned int timeoutMs) {
    std::unique_lock lock(m_guard);
    if (!m_signalled.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_count > 0; }))
        return 4;
    --m_count;
    return 0;
}
