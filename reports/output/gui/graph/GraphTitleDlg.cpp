/*
 * Fills the inherited title dialog from a graph's text item, and in Store copies the edited text
 * and font back.
 */
#include "reports/output/gui/graph/GraphTitleDlg.h"

#include "reports/model/items/ReportTextData.h"

CRSGraphTitleDlg::CRSGraphTitleDlg(const CReportTextData& titleItem, QWidget* parent)
    : CRSTableTitleDlg(titleItem.GetText(), titleItem.GetFont(), parent)
{
}

void CRSGraphTitleDlg::Store(CReportTextData& titleItem) const
{
    titleItem.SetText(title);
    titleItem.SetFont(font);
}
