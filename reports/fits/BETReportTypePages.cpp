// SCAFFOLD (owner: the run and pages): replaced wholly by its owner.
#include "reports/fits/BETReportType.h"

int CBETReportType::GetPageCount() const
{
    return 0;
}

CStr CBETReportType::GetPageTitle(int page) const
{
    return CReportType::GetPageTitle(page);
}

CReportDataItemBase* CBETReportType::WritePage(int, CReportModel&, CReportTypeData*, GADList&,
                                               CReportDataItemBase* after)
{
    return after;
}

CRSGraphCurveData* CBETReportType::AddBETCurve(CReportGraphData&, CReportModel&, const CStr&, int)
{
    return nullptr;
}

CRSGraphCurveData* CBETReportType::AddIsothermCurve(CReportGraphData&, CReportModel&, const CStr&, int)
{
    return nullptr;
}
