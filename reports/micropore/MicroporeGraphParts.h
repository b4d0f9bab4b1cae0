#pragma once
// What the graphs of the micropore report pages share: the axis ids, the legend's
// placement, the graph rectangles and the curves' draw mode by a plot's switches.

#include <cstdint>

#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/plot/PlotData.h"

namespace NMicroporeGraphs {

inline constexpr std::uint32_t kXAxis = 1;
inline constexpr std::uint32_t kYAxis = 2;
inline constexpr std::uint32_t kSecondYAxis = 3;
inline constexpr std::uint8_t kLegendPlacement = 2;

// A graph as wide as the tables; where a page keeps one below another item 20 shorter.
inline constexpr SReportRect kGraphRect{75, 0, 775, 650};
inline constexpr SReportRect kBelowGraphRect{75, 0, 775, 630};

// The curves' draw mode by the plot's curve switches: lines and points 3, the lines alone
// 1, otherwise 2.
inline std::uint8_t CurveDrawMode(const CPlotData& options)
{
    const bool lines = options.GetFlag(kPlotFirstCurves);
    const bool points = options.GetFlag(kPlotSecondCurves);
    return lines && points ? 3 : lines ? 1 : 2;
}

}  // namespace NMicroporeGraphs
