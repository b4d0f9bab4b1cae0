#pragma once
// The layout the fit reports' pages share: where their tables and graphs sit, how an item
// goes below the one before, and the axes, legend and curve styles of their graphs.

#include <cstdint>

#include "reports/model/items/ReportDataItemBase.h"

namespace NFitPages {

// The left and right edges of a table across the page (1/100 inch).
inline constexpr std::int32_t kLeft = 75;
inline constexpr std::int32_t kRight = 775;
// A graph across the page.
inline constexpr SReportRect kGraphRect{75, 0, 775, 650};
// The link mode that puts an item below the one before.
inline constexpr std::uint32_t kBelowLink = 6;

inline constexpr std::uint32_t kXAxis = 1;
inline constexpr std::uint32_t kYAxis = 2;
inline constexpr std::uint8_t kLegendMode = 2;
inline constexpr std::uint8_t kDrawLine = 1;
inline constexpr std::uint8_t kDrawPoints = 2;
inline constexpr std::uint8_t kFittedSymbol = 1;
// The colour saturation of a fitted line, and of the points left out of the fit.
inline constexpr double kLineShade = 0.5;
inline constexpr double kLeftOutShade = 0.4;
// The interactive editor's curves: each data set's second curve holds the points not fitted.
inline constexpr std::uint16_t kWithLeftOutPoints = 1;

}  // namespace NFitPages
