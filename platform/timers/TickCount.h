#pragma once
// The millisecond tick counter of the instrument side's timers: a monotonic count that
// wraps at 2^32 ms (about 49.7 days), so callers compare tick counts by signed difference.

#include <cstdint>

namespace platform {

std::uint32_t GetTickCount();

} // namespace platform
