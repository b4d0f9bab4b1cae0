#pragma once
// The left and right edges of the tables of the log reports.

#include <cstdint>

inline constexpr std::int32_t kLogReportTableLeft = 75;
inline constexpr std::int32_t kLogReportTableRight = 775;
