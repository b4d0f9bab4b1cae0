#pragma once
// The rows the BET and Langmuir report types both write into the options listing: the
// switch that shows the table's titles, the plot options' row names, and a range row of
// two values.

#include <cstddef>

#include "core/text/Str.h"
#include "reports/model/tables/ReportValueRows.h"

namespace NBETLangmuirOptions {

// The export options' switch that shows table titles and row names.
inline constexpr std::size_t kShownSwitch = 0;

// The switch of the page of results and fitted points.
inline constexpr int kResultsTableRow = 7062;
inline constexpr int kIsothermPlotRow = 7064;
inline constexpr int kAutoXRow = 7066;
inline constexpr int kAutoYRow = 7067;
inline constexpr int kOverlayRow = 7068;
inline constexpr unsigned int kXRangeRow = 7080;
inline constexpr unsigned int kYRangeRow = 7081;

// "lower to upper unit" of two values of the quantity Q.
template <class Q>
void AddRange(CReportParamTable& table, unsigned int nameId, double lower, double upper)
{
    Q low;
    low.SetRawValue(lower);
    Q high;
    high.SetRawValue(upper);
    FormatRangeText(table, CStr(nameId), low, high);
}

}  // namespace NBETLangmuirOptions
