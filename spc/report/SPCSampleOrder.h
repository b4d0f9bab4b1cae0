#pragma once
// The order of the samples in the SPC charts and their x coordinates, by sort kind:
// 0 analysis time (x: sample number), 1 file path (x: sample number), 2 analysis time
// (x: decimal year), 3 analysis time (x: minutes since the first sample, plus 1),
// 4 analysis time (x: days since the first sample, plus 1). Times are seconds since 1970.

#include <cstdint>
#include <span>
#include <vector>

#include "core/text/Str.h"

namespace spc_sort {
inline constexpr int kByTime = 0;
inline constexpr int kByPath = 1;
inline constexpr int kDecimalYear = 2;
inline constexpr int kMinutes = 3;
inline constexpr int kDays = 4;
}  // namespace spc_sort

// The sample indexes in chart order: by path for kind 1, by analysis time otherwise.
// Equal keys keep the file-list order, so sample numbers stay the same between runs.
std::vector<std::uint16_t> SPCSortOrder(int sortKind, std::span<const CStr> paths, std::span<const std::int64_t> times);

// The time from which minutes and days are counted: that of the first sample in chart
// order that has one. A sample without analysis time (0) sorts first; counting from it
// would count from 1970.
std::int64_t SPCFirstTime(std::span<const std::int64_t> timesInOrder);

// The x coordinate of the sample at the position in chart order with time t; 0 for an
// unknown kind.
double SPCXValue(int sortKind, int position, std::int64_t t, std::int64_t firstTime);
