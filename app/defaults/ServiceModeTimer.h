#pragma once
// What service mode needs of its surroundings: the main window's timer (id 12, one tick a
// minute), the clock, and the service password prompt. The program uses a Qt timer and the
// system clock; tests put a controllable timer and clock in their place.

#include <cstdint>
#include <functional>
#include <memory>

class CStr;

inline constexpr unsigned int kServiceTimerId = 12;
inline constexpr unsigned int kServiceTimerPeriodMs = 60000;
// Service mode ends by itself after 73 hours.
inline constexpr std::int64_t kServiceModeLimitSeconds = 262800;

class IServiceTimer {
public:
    virtual ~IServiceTimer() = default;
    // Starts the periodic timer; each tick calls tick. Returns the timer id (0: none started).
    virtual unsigned int Start(unsigned int id, unsigned int periodMs, std::function<void()> tick) = 0;
    virtual void Kill(unsigned int id) = 0;
};

// A timer over QTimer, ticking on the user-interface thread.
std::unique_ptr<IServiceTimer> MakeQtServiceTimer();

// Seconds since 1970.
using ServiceClock = std::function<std::int64_t()>;
std::int64_t SystemClockSeconds();

