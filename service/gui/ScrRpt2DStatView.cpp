/*
 * Supplies the shared statistics view with a title and a callback through which the 2-D item fills
 * the report table.
 */
#include "service/gui/ScrRpt2DStatView.h"

#include "service/stats/ScrRpt2DStat.h"

CScrRpt2DStatView::CScrRpt2DStatView(CVXViewFrame* frame, const QRect& rect, const CScrRpt2DStat& item,
                                     const ScrColumnList* columns, CScrCollTableData* table)
    : CScrStatView(frame, rect, CStr(u"SVT 2-D Stat Report Model"), item.GetTitle(), columns, table,
                   [&item](CReportParamTable& out, const ScrColumnList* list, CScrCollTableData* rows) {
                       // The item is captured by reference, so it must outlive this view.
                       item.FillTable(out, list, rows);
                   })
{
}
