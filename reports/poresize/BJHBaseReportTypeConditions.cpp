// The three conditions the validation report lists for the BJH and Dollimore-Heal
// reports: the data reach high enough pressures (and, on adsorption, avoid the
// 0.40-0.45 step), the pore range starts at 17 Å or above, and the thickness curve is
// not the carbon-black one.
#include "core/data/DynamicTable.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "conditions/points/PressureData.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/PoreReportTextIds.h"

namespace {

constexpr unsigned int kDataRangeLabel = 32760;  // in place of 8013
constexpr unsigned int kDataRangeText = 8031;
constexpr unsigned int kDataRangeRemark = 8032;
constexpr unsigned int kStepLabel = 8039;
constexpr unsigned int kStepText = 8040;
constexpr unsigned int kStepRemark = 8041;
constexpr unsigned int kPoreRangeLabel = 5360;
using NPoreReportTexts::kWidthWord;
constexpr unsigned int kDiameterWord = 1048;
constexpr unsigned int kRadiusWord = 1050;
constexpr unsigned int kPoreRangeText = 8033;
constexpr unsigned int kPoreRangeRemark = 8034;
constexpr unsigned int kCurveLabel = 6394;
constexpr unsigned int kCurveText = 8035;
constexpr unsigned int kCurveRemark = 8036;

// A relative pressure, as are the two step limits; exactly 0.95 is enough to pass.
constexpr double kHighestNeeded = 0.95;
constexpr double kStepLow = 0.40;
constexpr double kStepHigh = 0.45;
// Compared directly with the stored minimum diameter, whatever dimension or unit is chosen for
// display.
constexpr double kSmallestPore = 17.0;
// These two are compared with the active choice of BJHPoreDim_T; any other choice is labelled as a
// radius.
constexpr std::uint16_t kWidthChoice = 29;
constexpr std::uint16_t kDiameterChoice = 31;


// Adds the row of a check and answers whether it failed.
bool Row(CReportParamTable* table, const CStr& label, bool failed, const CStr& text, unsigned int remark)
{
    // A null table means that just the answer is wanted, so callers use the same line for testing
    // and for printing.
    if (table != nullptr)
        table->AddTwoLineRow(label, failed ? text : CStr(NReportTypeTexts::kCheckPassed),
                             failed ? CStr(remark) : CStr());
    return failed;
}

}  // namespace

// True means failed. With a table it adds one row, and a second on adsorption; if the relative
// points cannot be obtained it reports no failure and adds no row.
bool CBJHBaseReportType::CheckDataRange(const GADList& isotherms, CReportParamTable* table) const
{
    TDynamicTableBase<CVXPoint, 0> points;
    if (!GetSampleRelativePoints(isotherms, points))
        return false;
    const std::uint16_t count = points.GetCount();
    // Takes the end of the branch where the pressure is highest: the last point on adsorption, the
    // first on desorption. This relies on the points being in measuring order. A highest value of
    // 0.93 fails, 0.95 passes.
    const double reach = points.GetAt(IsAdsorption() ? static_cast<std::uint16_t>(count - 1) : 0).X();
    bool failed = Row(table, CStr(kDataRangeLabel), reach < kHighestNeeded,
                      CStr(LoadFormat(kDataRangeText) % CStr(GetMethodName()).ToWide()), kDataRangeRemark);
    // Without a table the result is already settled. With one, the step row must still be written.
    if (failed && table == nullptr)
        return true;
    if (IsAdsorption()) {
        bool onStep = false;
        for (std::uint16_t i = 0; i < count; ++i) {
            const double x = points.GetAt(i).X();
            // Both limits count as on the step, and a single point there is enough: 0.40 and 0.45
            // fail, 0.39 and 0.46 do not.
            onStep = onStep || (x >= kStepLow && x <= kStepHigh);
        }
        // Row stands on the left of the || so that it runs even when the first check failed; the
        // other way round its row would be missing from the table.
        failed = Row(table, CStr(kStepLabel), onStep, CStr(kStepText), kStepRemark) || failed;
    }
    return failed;
}

bool CBJHBaseReportType::CheckPoreRange(CReportParamTable* table) const
{
    // The chosen dimension changes just the word in the label, not the comparison, which is made
    // on the diameter.
    const std::uint16_t choice = GetBaseUnits().GetActiveChoice(BJHPoreDim_T::Instance());
    const unsigned int word = choice == kWidthChoice ? kWidthWord : choice == kDiameterChoice ? kDiameterWord
                                                                                             : kRadiusWord;
    const CStr label(LoadFormat(kPoreRangeLabel) % CStr(word).ToWide());
    // A minimum of exactly 17 passes.
    return Row(table, label, m_poreDiameterMin < kSmallestPore, CStr(kPoreRangeText), kPoreRangeRemark);
}

bool CBJHBaseReportType::CheckThicknessCurve(CReportParamTable* table) const
{
    return Row(table, CStr(kCurveLabel), m_thicknessEquation == CThicknessFunction::CarbonBlack, CStr(kCurveText),
               kCurveRemark);
}

// The quick test and the printed table share these checks, so a new condition has to be added to
// both branches.
bool CBJHBaseReportType::CheckConditions(const GADList& isotherms, CReportParamTable* table) const
{
    // Stops at the first failure, since no rows are wanted.
    if (table == nullptr)
        return CheckDataRange(isotherms, nullptr) || CheckPoreRange(nullptr) || CheckThicknessCurve(nullptr);
    bool failed = CheckDataRange(isotherms, table);
    // Each check is called before the || for the same reason as the step row: all of them have to
    // print, and one failure must not be lost.
    failed = CheckPoreRange(table) || failed;
    failed = CheckThicknessCurve(table) || failed;
    return failed;
}

bool CBJHBaseReportType::ValidationFailed(GADList& isotherms)
{
    // The null table selects the test that writes nothing.
    return CheckConditions(isotherms, nullptr);
}

CReportDataItemBase* CBJHBaseReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                              GADList& isotherms, CReportDataItemBase* after)
{
    // The answer is dropped here because the rows themselves show which checks failed.
    return WriteConditionsTable(model, report, isotherms, after, CStr(m_constants.titleId),
                                [&](CReportParamTable& table) { CheckConditions(isotherms, &table); });
}
