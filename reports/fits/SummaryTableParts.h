#pragma once
// What the summary's tables share: their place across the page and the blank cell.

#include <cstdint>

#include "core/text/Str.h"

namespace NSummaryTables {

inline constexpr std::int32_t kTableLeft = 75;
inline constexpr std::int32_t kTableRight = 775;

inline const CStr kBlank(u" ");

}  // namespace NSummaryTables
