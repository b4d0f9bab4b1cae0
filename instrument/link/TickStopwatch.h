#pragma once
// CTickStopwatch: elapsed milliseconds on the tick counter, with pause and resume. The
// tick counter is replaceable, so tests run the instrument side's timers on virtual time
// (including the wrap of the 32-bit counter).

#include <cstdint>

using TickClock = std::uint32_t (*)();

// Installs a tick counter for the scope (tests), then restores the previous one.
class CScopedTickClock {
public:
    explicit CScopedTickClock(TickClock clock);
    ~CScopedTickClock();
    CScopedTickClock(const CScopedTickClock&) = delete;
    CScopedTickClock& operator=(const CScopedTickClock&) = delete;

private:
    TickClock m_previous;
};

class CTickStopwatch {
public:
    CTickStopwatch() { Restart(); }

    // The current tick count in milliseconds (wrapping at 2^32).
    static std::uint32_t Now();

    void Restart();
    void Pause();
    void Resume();
    std::uint32_t Elapsed() const;
    bool IsPaused() const { return m_paused != 0; }

private:
    std::uint32_t m_start = 0;
    std::uint32_t m_pauseTick = 0;
    std::uint8_t m_paused = 0;
};
