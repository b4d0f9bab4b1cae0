#pragma once
// What the two SPC charts share when they write their page: the graph items stacked one
// below the other, their axes, the red centre, limit and regression lines, and the line
// of statistics under each graph.
//
// Besides title, range and grid, every axis is fixed as linear, not reversed, in black,
// with no least span: a chart of process values reads the same on every page.

#include <cstdint>
#include <initializer_list>

#include "core/text/Format.h"
#include "core/text/Str.h"

class CReportDataItemBase;
class CReportGraphData;
class CReportModel;
class CReportTypeData;
class CRSGraphAxisData;

namespace spc_chart {
inline constexpr std::uint32_t kXAxisId = 1;
inline constexpr std::uint32_t kYAxisId = 2;
inline constexpr std::uint32_t kRed = 0x0000FF;   // RGB(255, 0, 0)
inline constexpr std::uint32_t kBlue = 0xFF0000;  // RGB(0, 0, 255)
inline constexpr std::uint32_t kSolid = 0;
inline constexpr std::uint32_t kDashed = 1;
// The height all graphs of a chart page share, 1/100 inch.
inline constexpr int kPageHeight = 650;
// The symbol of a graph's points.
inline constexpr std::uint8_t kFirstSymbol = 1;
}  // namespace spc_chart

// The text of format id with its one value.
template <class T>
CStr SPCFormatted(unsigned int id, T value)
{
    return CStr(LoadFormat(id) % value);
}

// A graph item at 75, 0, 775, height, titled; linked below the item written last (link
// kind 18), or without links for the first graph.
CReportGraphData* SPCAddGraph(CReportTypeData& page, CReportDataItemBase* previous, int height, const CStr& title);

// The x axis (kind 0, id 1) or the y axis (kind 2, id 2): titled, automatic at both ends
// or fixed from minimum to maximum, with the default grid of its direction.
CRSGraphAxisData* SPCAddAxis(CReportGraphData& graph, bool xAxis, const CStr& title, bool automatic, double minimum,
                             double maximum);

// The shown line y = slope x + intercept over both axes.
void SPCAddLine(CReportGraphData& graph, double slope, double intercept, std::uint32_t colour, std::uint32_t style);

struct SSPCStatisticsCell {
    CStr text;
    std::int32_t width;
};

// The statistics under a graph: a table at 75, 0, 775, 14 linked below it (link kind 6),
// without title or column titles, one text column of one cell per entry.
CReportDataItemBase* SPCAddStatistics(CReportTypeData& page, CReportModel& model, CReportDataItemBase& graph,
                                      const CStr& title, std::initializer_list<SSPCStatisticsCell> cells);
