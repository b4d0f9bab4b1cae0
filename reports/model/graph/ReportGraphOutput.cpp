// The graph's XML element and spreadsheet cells.
#include <algorithm>

#include <pugixml.hpp>

#include "reports/model/graph/ReportGraphData.h"

// Both text elements are written even when an item is missing, so a reader of the XML finds title
// and subtitle each time, empty if need be. Curves follow in list order; the surface has no part
// in the XML.
void CReportGraphData::WriteXml(pugi::xml_node parent) const
{
    if (!parent)
        return;
    pugi::xml_node graph = parent.append_child("graph");
    const CReportTextData* title = GetTitleItem();
    const CReportTextData* subtitle = GetSubtitleItem();
    graph.append_child("title").text().set(title != nullptr ? title->GetText().ToUtf8().c_str() : "");
    graph.append_child("subtitle").text().set(subtitle != nullptr ? subtitle->GetText().ToUtf8().c_str() : "");
    for (const auto& node : m_curves) {
        const CRSGraphCurveData& curve = *node.GetObject();
        curve.WriteXml(graph, AxisTitle(curve.GetAxisId(kSlotX)), AxisTitle(curve.GetAxisId(kSlotY)));
    }
}

// Curve blocks stand side by side from row + 3, below the title, the subtitle and one blank row,
// and the surface block comes last.
SSheetExtent CReportGraphData::WriteCells(CSheetWriter& sheet, int row, int column) const
{
    const CReportTextData* title = GetTitleItem();
    const CReportTextData* subtitle = GetSubtitleItem();
    sheet.PutText(row, column, title != nullptr ? title->GetText() : CStr());
    sheet.PutText(row + 1, column, subtitle != nullptr ? subtitle->GetText() : CStr());
    int col = column;
    std::int32_t tallest = 0;
    std::int32_t width = 0;
    // The block is already written when this runs, because the argument is evaluated first; only
    // then does col move on. From column 1, blocks of 2 and 3 columns start at 1 and 3, and the
    // next one at 6.
    auto take = [&](SSheetExtent block) {
        tallest = std::max(tallest, block.rows);
        width += block.columns;
        col += block.columns;
    };
    for (const auto& node : m_curves) {
        const CRSGraphCurveData& curve = *node.GetObject();
        take(curve.WriteCells(sheet, row + 3, col, AxisTitle(curve.GetAxisId(kSlotX)), AxisTitle(curve.GetAxisId(kSlotY))));
    }
    if (m_surface)
        take(m_surface->WriteCells(sheet, row + 3, col));
    SSheetExtent extent;
    // Three rows above the blocks and one below: with a tallest block of 10 the extent is 14 rows.
    extent.rows = 4 + tallest;
    extent.columns = width;
    return extent;
}
