// The header's spreadsheet cells and XML element: every sub-item's own, in list order.
#include <algorithm>

#include <pugixml.hpp>

#include "reports/model/header/ReportHeaderData.h"

// Stacks the blocks downwards, each starting where the one before ended. Blocks of 2, 0 and 5 rows
// from row 10 start at 10, 12 and 12, and 7 rows are returned with the widest block's columns. The
// flags for showing title and logo are not consulted.
SSheetExtent CReportHeaderData::WriteCells(CSheetWriter& sheet, int row, int column) const
{
    int rows = 0;
    std::int32_t columns = 0;
    for (const CPtrDListNode<CReportDataItemBase, CStr>& node : m_subItems) {
        const SSheetExtent used = node.GetObject()->WriteCells(sheet, row + rows, column);
        rows += used.rows;
        columns = std::max(columns, used.columns);
    }
    return {rows, columns};
}

void CReportHeaderData::WriteXml(pugi::xml_node parent) const
{
    if (!parent)
        return;
    pugi::xml_node header = parent.append_child("header");
    for (const CPtrDListNode<CReportDataItemBase, CStr>& node : m_subItems)
        node.GetObject()->WriteXml(header);
}
