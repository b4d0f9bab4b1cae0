/*
 * Supplies the shared statistics view with a title and a callback through which the 1-D item fills
 * the report table.
 */
#include "service/gui/ScrRpt1DStatView.h"

#include "service/stats/ScrRpt1DStat.h"

CScrRpt1DStatView::CScrRpt1DStatView(CVXViewFrame* frame, const QRect& rect, const CScrRpt1DStat& item,
                                     const ScrColumnList* columns, CScrCollTableData* table)
    : CScrStatView(frame, rect, CStr(u"SVT 1-D Stat Report Model"), item.GetTitle(), columns, table,
                   [&item](CReportParamTable& out, const ScrColumnList* list, CScrCollTableData* rows) {
                       // The item is captured by reference, so it must outlive this view.
                       item.FillTable(out, list, rows);
                   })
{
}
