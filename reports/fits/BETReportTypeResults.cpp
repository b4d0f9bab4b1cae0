// What the rest of the program reads of a BET run: the result map, the sample's surface
// area, the area of any isotherm, and the four result checks with their table in the
// validation report.
#include <memory>

#include "calc/BETCalculation.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/BETResultChecks.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/results/ReportResults.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

// The check table's place on the page (1/100 inch).

}  // namespace

void CBETReportType::ExportResults(SReportResults& results, int index)
{
    if (index < 0 || index >= kMaxDataItems)
        return;
    const CNumBETCalculation& calculation = GetCalculation(index);
    if (!calculation.HasResults())
        return;
    results.values["surface area"] = calculation.surfaceArea;
    results.values["bet constant"] = calculation.constantC;
    results.values["monolayer capacity"] = calculation.monolayerQuantity;
}

double CBETReportType::GetSurfaceArea() const
{
    return GetCalculation(0).surfaceArea;
}

double CBETReportType::CalcSurfaceArea(const GAD& isotherm)
{
    SBETCalcInput input;
    BuildCalcInput(input, isotherm);
    return CNumBETCalculation(input).surfaceArea;
}

void CBETReportType::SetFitRange(double lower, double upper)
{
    m_fitLower = lower;
    m_fitUpper = upper;
}

bool CBETReportType::CheckBETConstant(CReportParamTable* table) const
{
    return NBETChecks::ConstantFails(GetCalculation(0), table);
}

bool CBETReportType::CheckCorrelation(CReportParamTable* table) const
{
    return NBETChecks::CorrelationFails(GetCalculation(0), table);
}

bool CBETReportType::CheckSurfaceArea(CReportParamTable* table) const
{
    return NBETChecks::SurfaceAreaFails(GetCalculation(0), table);
}

bool CBETReportType::CheckFitRange(CReportParamTable* table) const
{
    return NBETChecks::FitRangeFails(GetCalculation(0), table);
}

CReportDataItemBase* CBETReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                          GADList& isotherms, CReportDataItemBase* after)
{
    return WriteConditionsTable(model, report, isotherms, after, GetReportName(), [&](CReportParamTable& table) {
        CheckBETConstant(&table);
        CheckCorrelation(&table);
        CheckSurfaceArea(&table);
        CheckFitRange(&table);
    });
}

bool CBETReportType::ValidationFailed(GADList& isotherms)
{
    DoInitReport(isotherms, static_cast<unsigned int>(GetDataItemCount(isotherms)));
    // Every check runs, also after one has failed.
    const bool constant = CheckBETConstant();
    const bool correlation = CheckCorrelation();
    const bool area = CheckSurfaceArea();
    const bool range = CheckFitRange();
    return constant || correlation || area || range;
}
