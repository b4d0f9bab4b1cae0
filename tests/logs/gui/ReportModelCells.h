#pragma once
// Reading a built report model back in the log reports' tests: its items of a kind and
// the cell texts of a table column.

#include <string>
#include <vector>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace report_cells {

// The last item of the kind on the model's first page; null when none.
template <class Item>
Item* LastItemOf(CReportModel& model, EReportItemKind kind)
{
    CReportTypeData* report = model.GetReportTypeAt(0);
    if (!report)
        return nullptr;
    Item* found = nullptr;
    for (auto& node : report->GetItems())
        if (node.GetObject() && node.GetObject()->GetKind() == kind)
            found = static_cast<Item*>(node.GetObject());
    return found;
}

inline std::vector<std::string> Column(CReportTableData& table, std::size_t column)
{
    std::vector<std::string> cells;
    STableColumnInfo* info = table.GetColumn(column);
    for (std::size_t row = 0; info && row < info->GetRowCount(); ++row)
        cells.push_back(info->GetCellText(row).ToUtf8());
    return cells;
}

}  // namespace report_cells
