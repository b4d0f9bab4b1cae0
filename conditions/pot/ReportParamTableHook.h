#pragma once
// The name-and-value tables that the analysis-condition blocks add to the options
// report. The report builders live in a higher layer, so a block describes its table
// here and the report side installs the writer at start-up (core/hooks/HookSlot.h).
// Without an installed writer no table is added.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/text/Str.h"

class CReportModel;
class CReportItem;

struct SReportParamTable {
    CStr title;
    std::int32_t left = 75;    // column layout, 1/100 inch
    std::int32_t right = 775;
    bool visible = true;
    std::vector<std::pair<CStr, CStr>> rows;  // name, value
};

// Adds the table after the given item (the item argument handed on unchanged); returns
// the table item, or null when none was added.
using ReportParamTableWriter = std::function<CReportItem*(void* itemArgument, CReportModel* model,
                                                         CReportItem* after, const SReportParamTable& table)>;

// The installed writer (empty until the report side installs one).
ReportParamTableWriter& ReportParamTableHook();
