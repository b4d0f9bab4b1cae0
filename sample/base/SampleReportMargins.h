#pragma once
// The left and right edges of the report tables the sample's sections write.

#include <cstdint>

inline constexpr std::int32_t kSampleReportTableLeft = 75;
inline constexpr std::int32_t kSampleReportTableRight = 775;
