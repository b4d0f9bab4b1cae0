#pragma once
// What the graph and the histogram items share: the graph item they write into a
// report page, the look of their axes, the axis labels of recorded columns, the show-if
// record of the older versions, and the clearing of their curves before a refill.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "core/text/Str.h"

class CReportDataItemBase;
class CReportModel;
class CReportParamTable;
class CReportTypeData;
class CScrShowIfBase;
class CReportGraphData;
class CRSGraphAxisData;
class CRSGraphCurveData;
class CScrShowIfData;
struct SScrItemOutput;

// The x axis of both graphs (the y axes follow it with ids 2 on), and where their legend
// is placed.
inline constexpr std::uint32_t kScrGraphXAxisId = 1;
inline constexpr std::uint8_t kScrGraphXAxisKind = 0;
inline constexpr std::uint8_t kScrGraphLegendPlacement = 2;

// Places the item below the previous one (link kind 6), or resets its links without one.
void ScrPlaceBelow(CReportDataItemBase& item, CReportDataItemBase* previous);
// A graph item in the page: rectangle 75, 0, 775, 650, below the previous item (link
// kind 6) or with its links reset when there is none.
CReportGraphData* ScrAddGraphItem(const SScrItemOutput& output);
// Range and scale of an axis: automatic at both ends or the fixed range; logarithmic when
// linear is 0.
void ScrSetAxisRange(CRSGraphAxisData& axis, bool automatic, double minimum, double maximum, bool linear);
// Axis line and number labels in the colour, the title in the title colour.
void ScrSetAxisColours(CRSGraphAxisData& axis, std::uint32_t lineColour, std::uint32_t titleColour);
// The x axes' look: line and numbers gray, title black, the default x grid.
void ScrStyleXAxis(CRSGraphAxisData& axis);
// "name (unit)" of a recorded column of the kind.
CStr ScrColumnAxisLabel(std::uint16_t column, std::int32_t kind);
CStr ScrColumnName(std::uint16_t column, std::int32_t kind);
// "name (unit)" of two string ids.
CStr ScrAxisLabel(const CStr& name, const CStr& unit);
// The graph's curves in list order.
std::vector<CRSGraphCurveData*> ScrCurvesOf(CReportGraphData& graph);
// An item's settings description: a parameter table titled with the string, after the
// previous item, name column half the width, the item's title and show-if rows, then the
// item's own rows.
CReportDataItemBase* ScrDescribeItem(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous,
                                     unsigned int titleId, const CStr& title, const CScrShowIfBase& showIf,
                                     const std::function<void(CReportParamTable&)>& rows);
// The row of a plotted series: "Series i" with its column's name when shown, else "(none)".
void ScrAddSeriesRow(CReportParamTable& table, std::size_t series, bool shown, std::uint16_t column,
                     std::int32_t kind);
// The show-if part of an item record: the show-if record from the version that holds it,
// the legacy u32 column number in the version before, nothing (reset) in older ones.
bool ScrReadItemShowIf(std::istream& in, CScrShowIfData& showIf, std::uint8_t version,
                       std::uint8_t recordVersion);
