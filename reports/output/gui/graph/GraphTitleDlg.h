#pragma once
// CRSGraphTitleDlg: a graph's title text and font, on the same title dialog (template 1053)
// as a table's title; on OK Store puts both into the graph's title item.

#include "reports/output/gui/tables/RSTableTitleDlg.h"

class CReportTextData;

class CRSGraphTitleDlg : public CRSTableTitleDlg {
public:
    CRSGraphTitleDlg(const CReportTextData& titleItem, QWidget* parent);

    void Store(CReportTextData& titleItem) const;
};
