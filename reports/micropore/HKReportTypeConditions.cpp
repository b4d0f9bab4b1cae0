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


}  // namespace

// One check serves both callers: ValidationFailed passes no table and wants the answer, while
// WriteValidationTable wants the row and ignores the answer.
bool CHKReportType::CheckConditions(const GADList& isotherms, CReportParamTable* table) const
{
    TDynamicTableBase<CVXPoint, 0> points;
    GetSampleRelativePoints(isotherms, points);
    bool tooHigh = false;
    // A single point is enough, and the limit itself counts: 0.1 is too high, 0.0999 is not.
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        tooHigh = tooHigh || points.GetAt(i).X() >= kHighestAllowed;
    // Without points the row stays empty.
    CStr label;
    CStr text;
    CStr remark;
    // An empty point list leaves tooHigh false, so the validation does not fail for lack of data.
    if (points.GetCount() > 0) {
        label = CStr(kDataRangeLabel);
        text = CStr(tooHigh ? kTooHighText : NReportTypeTexts::kCheckPassed);
        if (tooHigh)
            remark = CStr(kTooHighRemark);
    }
    // The row is added even when its three texts are empty.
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
    // The callback fills in the row through the same check, so the table and ValidationFailed
    // cannot disagree on the limit.
    return WriteConditionsTable(model, report, isotherms, after, GetOptionsTitle(),
                                [&](CReportParamTable& table) { CheckConditions(isotherms, &table); });
}
