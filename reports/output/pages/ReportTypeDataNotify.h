#pragma once
// CReportTypeDataNotify: the receiver of a report's change hints, the part of a report
// page window that attaches to the report it shows.

#include "reports/model/items/LinkBase.h"
#include "reports/model/items/ReportTypeData.h"


class CReportTypeDataNotify : public CLinkView<CReportTypeData> {
public:
    // Shows the report (null: none); a page window rebuilds its item windows.
    void AttachReport(CReportTypeData* report) { Attach(report); }
    CReportTypeData* GetReport() const { return GetSubject(); }
};
