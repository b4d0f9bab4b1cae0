/*
 * Reads the steady clock in whole milliseconds and keeps only the low 32 bits.
 */
#include "platform/timers/TickCount.h"

#include <chrono>

namespace platform {

std::uint32_t GetTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace platform
