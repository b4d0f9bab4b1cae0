#pragma once
// The order in which the SPC editors show the 57 gas-adsorption variables: check box
// 1800 + position stands for the position's id. Ids 100 to 133, then 135 (warm free
// space) before 134, then 136 to 156; every box other than 1834 and 1835 is 1700 + id.

#include <array>
#include <cstdint>

inline constexpr int kSPCEditorPositions = 57;
inline constexpr int kSPCFirstBox = 1800;

// The working states of the editors, one flag per position.
using SPCEditorStates = std::array<std::uint16_t, kSPCEditorPositions>;

constexpr std::int16_t SPCEditorId(int position)
{
    return static_cast<std::int16_t>(position == 34 ? 135 : position == 35 ? 134 : 100 + position);
}

constexpr int SPCEditorBox(int position)
{
    return kSPCFirstBox + position;
}
