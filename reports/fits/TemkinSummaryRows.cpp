// The Temkin block of the summary page.
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

constexpr unsigned int kTemkinSummaryTitle = 6192;
constexpr int kHeatConstantRow = 7244;

}  // namespace

// Nothing is added and false comes back unless the entry is a CTemkinReportType, a page is given
// and InitReportOverData succeeds. The tests run in that order, so the report is not set up when
// there is no page to write to. On success one table receives the heat constant and then constant
// A, each with its error and unit.
bool AddTemkinSummaryRows(CReportType* entry, GADList& isotherms, CReportTypeData* page, CReportModel& model,
                          CReportDataItemBase** last)
{
    auto* temkin = dynamic_cast<CTemkinReportType*>(entry);
    if (temkin == nullptr || page == nullptr || !InitReportOverData(*temkin, isotherms))
        return false;
    // Only the first sample is calculated. With an empty list this step is skipped, and the rows
    // still go in from the values the report holds.
    if (const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr)
        temkin->Calculate(*sample);
    CReportParamTable table(page, last, CStr(kTemkinSummaryTitle), NFitPages::kLeft, NFitPages::kRight, model);
    // The units the results page gives b for the scaling the report applies.
    const CStr heatUnit = temkin->HeatConstantUnitText();
    table.AddRangeRow(kHeatConstantRow, 6, temkin->GetHeatConstant(), temkin->GetHeatConstantError(), &heatUnit);
    const CStr perPressure = GetBaseUnits().GetLabel(CUnitsTypeList(GasPressureInv_T::Instance()), false);
    table.AddRangeRow(CTemkinReportType::kConstantARow, 4, temkin->GetConstantA(), temkin->GetConstantAError(),
                      &perPressure);
    return true;
}
