#pragma once
// Where the BET and Langmuir reports put a table: across the page (1/100 inch), in the
// options listing and on the result pages alike.

#include <cstdint>

namespace NBETLangmuirTables {

inline constexpr std::int32_t kTableLeft = 75;
inline constexpr std::int32_t kTableRight = 775;

}  // namespace NBETLangmuirTables
