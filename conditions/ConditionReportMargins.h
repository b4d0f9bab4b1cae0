#pragma once
// Where the condition blocks' report tables sit across the page, from 75 to 775.

#include <cstdint>

inline constexpr std::int32_t kConditionReportLeft = 75;
inline constexpr std::int32_t kConditionReportRight = 775;
