#pragma once
// How the pore-size report types lay out their graphs: the ids of the axes, the place of
// a graph that opens its page, the legend's place and the draw mode of joined points.

#include <cstdint>

#include "reports/model/graph/GraphLegend.h"
#include "reports/model/items/ReportDataItemBase.h"

namespace NPoreGraphLayout {

inline constexpr std::uint32_t kXAxis = 1;
inline constexpr std::uint32_t kYAxis = 2;
inline constexpr std::uint32_t kSecondYAxis = 3;
// Across the page (75 to 775), 650 high.
inline constexpr SReportRect kGraphRect{75, 0, 775, 650};
inline constexpr std::uint8_t kLegendMode = kLegendPlacement2;
// A curve's points joined by lines.
inline constexpr std::uint8_t kLinesAndPoints = 3;

}  // namespace NPoreGraphLayout
