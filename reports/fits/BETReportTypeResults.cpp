// SCAFFOLD (owner: results and checks): replaced wholly by its owner.
#include "reports/fits/BETReportType.h"

void CBETReportType::ExportResults(SReportResults&, int) {}

double CBETReportType::GetSurfaceArea() const
{
    return 0.0;
}

double CBETReportType::CalcSurfaceArea(const GAD&)
{
    return 0.0;
}

void CBETReportType::SetFitRange(double lower, double upper)
{
    m_fitLower = lower;
    m_fitUpper = upper;
}

bool CBETReportType::CheckBETConstant(CReportParamTable*) const { return false; }
bool CBETReportType::CheckCorrelation(CReportParamTable*) const { return false; }
bool CBETReportType::CheckSurfaceArea(CReportParamTable*) const { return false; }
bool CBETReportType::CheckFitRange(CReportParamTable*) const { return false; }

CReportDataItemBase* CBETReportType::WriteValidationTable(CReportModel&, CReportTypeData*, GADList&,
                                                          CReportDataItemBase* after)
{
    return after;
}

bool CBETReportType::ValidationFailed(GADList&)
{
    return false;
}
