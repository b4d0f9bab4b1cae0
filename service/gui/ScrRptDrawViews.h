#pragma once
// What the windows that draw a run's report items share: their white background, and
// the hints they send their report window when the data changed (redraw the item
// windows only, or rebuild the page).

#include <cstdint>

#include "ui/frames/ColorRef.h"

inline constexpr COLORREF kScrRptViewBackground = RGB(255, 255, 255);
inline constexpr std::uint32_t kScrRptHintItemsOnly = 5;
inline constexpr std::uint32_t kScrRptHintRebuild = 0;
