// The graph pages of the BJH and Dollimore-Heal reports.
#include "reports/poresize/BJHBaseReportType.h"

// The graph pages are not drawn yet: the page keeps what came before it.
CReportDataItemBase* CBJHBaseReportType::WriteGraphPage(int, CReportModel&, CReportTypeData*, const GADList&,
                                                        CReportDataItemBase* after)
{
    return after;
}
