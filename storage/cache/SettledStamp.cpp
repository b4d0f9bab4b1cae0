#include "storage/cache/SettledStamp.h"

#include <chrono>

namespace {

// Generous against a file system's coarse clock (a timer tick is 1-16 ms).
constexpr std::int64_t kClockSlackMs = 100;
// A file server's clock may run somewhat ahead of ours, so a stamp a little in
// the future may still be given again; one far ahead (a file from a machine
// with a wrong date) will not be met by a write.
constexpr std::int64_t kFarAheadMs = 24LL * 3600 * 1000;

}  // namespace

std::int64_t LookMoment()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

bool IsSettledStamp(std::int64_t stampSeconds, std::int64_t lookedAt)
{
    const std::int64_t stampMs = stampSeconds * 1000;
    const bool secondOverBeforeLook = stampMs + 1000 + kClockSlackMs <= lookedAt;
    return secondOverBeforeLook || stampMs > lookedAt + kFarAheadMs;
}
