/*
 * Tracks ownership in a stored thread id rather than in the standard mutex itself: m_guard is held
 * only to read or change that id, and waiters sleep on m_released.
 */
#include "scripting/thread/PyMutex.h"

int CPyMutex::Lock(unsigned int timeoutMs) {
    std::unique_lock lock(m_guard);
    const std::thread::id self = std::this_thread::get_id();
    if (m_owner == self)
        return 2;
    const auto free = [this] { return m_owner == std::thread::id(); };
    if (timeoutMs == kInfinite)
        m_released.wait(lock, free);
    else if (!m_released.wait_for(lock, std::chrono::milliseconds(timeoutMs), free))
        return 4;
    m_owner = self;
    return 0;
}

void CPyMutex::Unlock() {
    std::lock_guard lock(m_guard);
    m_owner = std::thread::id();
    m_released.notify_one();
}
