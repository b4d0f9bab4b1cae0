// The page a report type writes when it writes none of its own: nothing yet.
#include "reports/framework/ReportType.h"

CReportDataItemBase* CReportType::WritePage(int, CReportModel&, CReportTypeData*, GADList&, CReportDataItemBase* after)
{
    return after;
}
