#pragma once
// One-shot timers of the instrument side. Every armed timer of the process sits in one
// list sorted by due tick; one shared 100 ms tick on the user-interface thread fires the
// timers that are due. Nothing here is locked: only that thread touches timers.

#include <cstdint>

#include "instrument/link/TickStopwatch.h"

class CTimeOneShotEvH {
public:
    virtual ~CTimeOneShotEvH() = default;
    virtual void OnTimer() {}
};

class CTimeOneShot {
public:
    // The period of the shared tick.
    static constexpr std::uint32_t kTickMs = 100;

    CTimeOneShot();
    virtual ~CTimeOneShot();
    CTimeOneShot(const CTimeOneShot&) = delete;
    CTimeOneShot& operator=(const CTimeOneShot&) = delete;

    // The handler is not owned; without one an expiry only disarms the timer.
    void SetHandler(CTimeOneShotEvH* handler) { m_handler = handler; }
    // Arms the timer to expire ms milliseconds from now (moving it when already armed).
    void Start(std::uint32_t ms);
    void Stop();
    bool IsArmed() const { return m_state == kArmed; }
    virtual bool HasHandler() const { return m_handler != nullptr; }

    std::uint32_t GetPeriod() const { return m_period; }
    std::uint32_t GetDue() const { return m_due; }
    // Milliseconds since construction or the last Start.
    std::uint32_t Elapsed() const { return m_stopwatch.Elapsed(); }

    // The shared tick: fires every armed timer that is due now, earliest first. A handler
    // may stop, re-arm or destroy any timer, including the one that fired; a timer armed
    // during the tick waits for the next one (so re-arming with 0 cannot loop).
    static void RunDueTimers();

protected:
    // Called by the shared tick only: disarms the timer, then tells its handler.
    virtual void Fire();

private:
    enum : std::uint32_t { kIdle = 0, kArmed = 1 };

    void Unlink();

    CTimeOneShotEvH* m_handler = nullptr;
    CTimeOneShot* m_previous = nullptr;
    CTimeOneShot* m_next = nullptr;
    std::uint32_t m_due = 0;
    std::uint32_t m_state = kIdle;
    std::uint32_t m_period = 0;
    std::uint64_t m_armedInTick = 0;
    CTickStopwatch m_stopwatch;
};

// A timer that tells its owner which of the owner's timers expired.
template <class Owner, class Id>
class CTimeIDOneShot : public CTimeOneShot {
public:
    CTimeIDOneShot() = default;
    CTimeIDOneShot(Owner* owner, Id id) : m_owner(owner), m_id(id) {}

    void SetOwner(Owner* owner, Id id) {
        m_owner = owner;
        m_id = id;
    }
    Id GetId() const { return m_id; }
    bool HasHandler() const override { return m_owner != nullptr; }

protected:
    void Fire() override {
        Stop();
        if (m_owner != nullptr) m_owner->OnIdTimer(m_id);
    }

private:
    Owner* m_owner = nullptr;
    Id m_id{};
};
