#pragma once
// The position of a column id in a recording's column list: where a row holds that
// column's value. The list's length when the recording does not hold the column.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

inline std::size_t ScrFindColumn(const std::vector<std::uint16_t>& columns, std::uint16_t columnId)
{
    return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), columnId) - columns.begin());
}
