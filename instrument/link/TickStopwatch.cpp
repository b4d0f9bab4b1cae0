/*
 * Times intervals as unsigned differences of a tick counter that can be swapped, process-wide, for
 * a scope; scopes must end in reverse order to restore properly.
 */
#include "instrument/link/TickStopwatch.h"

#include "platform/timers/TickCount.h"

namespace {

TickClock& Clock() {
    static TickClock clock = &platform::GetTickCount;
    return clock;
}

} // namespace

CScopedTickClock::CScopedTickClock(TickClock clock) : m_previous(Clock()) { Clock() = clock; }

CScopedTickClock::~CScopedTickClock() { Clock() = m_previous; }

std::uint32_t CTickStopwatch::Now() { return Clock()(); }

void CTickStopwatch::Restart() {
    m_start = Now();
    m_paused = 0;
}

void CTickStopwatch::Pause() {
    if (m_paused) return;
    m_pauseTick = Now();
    m_paused = 1;
}

void CTickStopwatch::Resume() {
    if (!m_paused) return;
    // Moves the start by the pause's length: started at 100, paused at 150 and resumed at 400, it
    // becomes 350, so 50 have elapsed.
    m_start += Now() - m_pauseTick;
    m_paused = 0;
}

std::uint32_t CTickStopwatch::Elapsed() const { return (m_paused ? m_pauseTick : Now()) - m_start; }
