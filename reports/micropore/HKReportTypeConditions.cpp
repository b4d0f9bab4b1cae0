// The condition the validation report lists for the Horvath-Kawazoe report: the
// sample's points in its range stay below relative pressure 0.1.
#include "conditions/points/PressureData.h"
#include "core/data/DynamicTable.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/HKReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "storage/reflection/VXPoint.h"

namespace {

constexpr unsigned int kDataRangeLabel = 32760;  // in place of 8013
constexpr unsigned int kTooHighText = 8042;
constexpr unsigned int kTooHighRemark = 8043;
constexpr double kHighestAllowed = 0.1;

constexpr std::int32_t kTableLeft = 75;
constexpr std::int32_t kTableRight = 775;

}  // namespace

bool CHKReportType::CheckConditions(const GADList& isotherms, CReportParamTable* table) const
{
    TDynamicTableBase<CVXPoint, 0> points;
    if (const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr)
        sample->GetReportPoints(points, NPressureData::relativePressure, *this);
    bool tooHigh = false;
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        tooHigh = tooHigh || points.GetAt(i).X() >= kHighestAllowed;
    // Without points the row stays empty.
    CStr label;
    CStr text;
    CStr remark;
    if (points.GetCount() > 0) {
        label = CStr(kDataRangeLabel);
        text = CStr(tooHigh ? kTooHighText : NReportTypeTexts::kCheckPassed);
        if (tooHigh)
            remark = CStr(kTooHighRemark);
    }
    if (table != nullptr)
        table->AddTwoLineRow(label, text, remark);
    return tooHigh;
}

bool CHKReportType::ValidationFailed(GADList& isotherms)
{
    return CheckConditions(isotherms, nullptr);
}

CReportDataItemBase* CHKReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                         GADList& isotherms, CReportDataItemBase* after)
{
    CReportDataItemBase* notice = InitOrNotGenerated(isotherms, report, after);
    if (notice != after)
        return notice;
    CReportDataItemBase* last = after;
    CReportParamTable table(report, &last, GetOptionsTitle(), kTableLeft, kTableRight, model);
    CheckConditions(isotherms, &table);
    table.AddBlankRow();
    return last;
}
