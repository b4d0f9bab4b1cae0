#include "instrument/link/TimeOneShot.h"

#include "platform/timers/SharedTick.h"

namespace {

struct ArmedList {
    CTimeOneShot* head = nullptr;
    bool tickStarted = false;
    std::uint64_t tick = 0; // counts the runs of the shared tick
};

ArmedList& Armed() {
    static ArmedList list;
    return list;
}

// Tick counts compared across the wrap of the 32-bit counter.
std::int32_t TickDifference(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b); }

} // namespace

CTimeOneShot::CTimeOneShot() {
    ArmedList& list = Armed();
    // The shared tick needs the application's event loop; a timer made before it exists
    // leaves the start to a later one.
    if (!list.tickStarted) list.tickStarted = platform::StartSharedTick(kTickMs, &CTimeOneShot::RunDueTimers);
}

CTimeOneShot::~CTimeOneShot() { Unlink(); }

void CTimeOneShot::Unlink() {
    if (m_state != kArmed) return;
    ArmedList& list = Armed();
    if (m_previous != nullptr) m_previous->m_next = m_next;
    else list.head = m_next;
    if (m_next != nullptr) m_next->m_previous = m_previous;
    m_previous = m_next = nullptr;
    m_state = kIdle;
}

void CTimeOneShot::Start(std::uint32_t ms) {
    Unlink();
    m_state = kArmed;
    m_period = ms;
    m_stopwatch.Restart();
    m_armedInTick = Armed().tick;
    m_due = CTickStopwatch::Now() + ms;

    // A newly armed timer goes ahead of those already armed for the same tick.
    ArmedList& list = Armed();
    CTimeOneShot* before = nullptr;
    CTimeOneShot* after = list.head;
    while (after != nullptr && TickDifference(after->m_due, m_due) < 0) {
        before = after;
        after = after->m_next;
    }
    m_previous = before;
    m_next = after;
    if (before != nullptr) before->m_next = this;
    else list.head = this;
    if (after != nullptr) after->m_previous = this;
}

void CTimeOneShot::Stop() { Unlink(); }

void CTimeOneShot::Fire() {
    Unlink();
    if (m_handler != nullptr) m_handler->OnTimer();
}

void CTimeOneShot::RunDueTimers() {
    const std::uint32_t now = CTickStopwatch::Now();
    ArmedList& list = Armed();
    const std::uint64_t tick = ++list.tick;
    // The list is read again from the head after every expiry: the handler may have
    // changed it. Timers armed by this tick's handlers are passed over.
    for (;;) {
        CTimeOneShot* timer = list.head;
        while (timer != nullptr && TickDifference(now, timer->m_due) >= 0 && timer->m_armedInTick == tick) {
            timer = timer->m_next;
        }
        if (timer == nullptr || TickDifference(now, timer->m_due) < 0) return;
        timer->Fire();
    }
}
