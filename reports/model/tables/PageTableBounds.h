#pragma once
// Where a report page's full-width tables run across the page: from 75 to 775.

#include <cstdint>

namespace NPageTable {

inline constexpr std::int32_t kTableLeft = 75;
inline constexpr std::int32_t kTableRight = 775;

}  // namespace NPageTable
