/*
 * Sorts sample indexes for the SPC charts and turns a sample's time or position into its x
 * coordinate. The order comes first: SPCFirstTime expects the times already arranged in it, and
 * its result is the origin that SPCXValue subtracts for minutes and days.
 */
#include "spc/report/SPCSampleOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// 1970 and 1971 have 365 days each: 730 * 86400 seconds.
constexpr double kSecondsTo1972 = 63072000.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDaysPerYear = 365.25;
constexpr double kSecondsPerMinute = 60.0;

}  // namespace

std::vector<std::uint16_t> SPCSortOrder(int sortKind, std::span<const CStr> paths, std::span<const std::int64_t> times)
{
    // Only the span of the chosen key is read, so the other one may be empty.
    std::vector<std::uint16_t> order(sortKind == spc_sort::kByPath ? paths.size() : times.size());
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    if (sortKind == spc_sort::kByPath)
        std::stable_sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) { return paths[a] < paths[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) { return times[a] < times[b]; });
    return order;
}

std::int64_t SPCFirstTime(std::span<const std::int64_t> timesInOrder)
{
    const auto first = std::find_if(timesInOrder.begin(), timesInOrder.end(), [](std::int64_t t) { return t != 0; });
    // 0 also stands for an empty span or one without any time.
    return first != timesInOrder.end() ? *first : 0;
}

double SPCXValue(int sortKind, int position, std::int64_t t, std::int64_t firstTime)
{
    switch (sortKind) {
    case spc_sort::kByTime:
    case spc_sort::kByPath:
        return position + 1.0;
    case spc_sort::kDecimalYear:
        // For the start of 1973, t is 94694400: 366 days after 1972 began, 366 / 365.25 = 1.002,
        // so x is 1973.002.
        return (static_cast<double>(t) - kSecondsTo1972) / kSecondsPerDay / kDaysPerYear + 1972.0;
    case spc_sort::kMinutes:
        return static_cast<double>(t - firstTime) / kSecondsPerMinute + 1.0;
    case spc_sort::kDays:
        // A sample 36 hours after the first gets 1.5 + 1 = 2.5.
        return static_cast<double>(t - firstTime) / kSecondsPerDay + 1.0;
    default:
        return 0.0;
    }
}
