// The two conditions the validation report lists for the DFT reports: the fitted data
// begin at or below 0.1 mmHg (the kernels' smallest pores fill there), and they end at
// or below the highest pressure the model describes (0.9, 0.6 for surface energies).
#include "conditions/points/PressureData.h"
#include "core/data/DynamicTable.h"
#include "reports/fits/ResultCheckRow.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/poresize/DFTReportType.h"
#include "storage/reflection/VXPoint.h"

namespace {

constexpr unsigned int kLowRangeLabel = 8013;
constexpr unsigned int kStartsHigh = 8046;
constexpr unsigned int kStartsHighRemark = 8047;
constexpr unsigned int kEndsHigh = 8048;
constexpr unsigned int kEndsHighRemark = 8049;
constexpr unsigned int kEndsHighEnergy = 8050;
constexpr unsigned int kEndsHighEnergyRemark = 8051;

// 0.1 mmHg as a relative pressure at 760 mmHg.
constexpr double kHighestFirstPoint = 0.1 / 760.0;

}  // namespace

bool CDFTReportType::EvaluateConditions(const GADList& isotherms, CReportParamTable* table) const
{
    TDynamicTableBase<CVXPoint, 0> points;
    if (!GetSampleRelativePoints(isotherms, points))
        return false;
    const std::uint16_t count = points.GetCount();
    const bool startsHigh = AddResultCheckRow(table, kLowRangeLabel, points.GetAt(0).X() > kHighestFirstPoint,
                                              CStr(kStartsHigh), CStr(kStartsHighRemark));
    const bool endsHigh = AddResultCheckRow(
        table, CStr(u" "), points.GetAt(static_cast<std::uint16_t>(count - 1)).X() > GetUpperDataLimit(),
        CStr(IsPoreWidthType() ? kEndsHigh : kEndsHighEnergy),
        CStr(IsPoreWidthType() ? kEndsHighRemark : kEndsHighEnergyRemark));
    return startsHigh || endsHigh;
}

CReportDataItemBase* CDFTReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                          GADList& isotherms, CReportDataItemBase* after)
{
    return WriteConditionsTable(model, report, isotherms, after, GetOptionsTitle(),
                                [&](CReportParamTable& table) { EvaluateConditions(isotherms, &table); });
}
