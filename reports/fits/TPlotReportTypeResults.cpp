// What the rest of the program reads of a t-plot run: the results of each data item, the
// sample's three values for the summary, the result map, and the three result checks
// with their table in the validation report.
#include <memory>

#include "calc/TPlotCalc.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/results/ReportResults.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

using NFitPages::Quantity;

constexpr unsigned int kExternalAreaName = 5545;
constexpr unsigned int kMicroporeAreaName = 5574;
constexpr unsigned int kMicroporeVolumeName = 5573;
constexpr unsigned int kNegativeText = 8029;
constexpr unsigned int kNegativeRemark = 8030;


}  // namespace

// Looks the result up by data item index; index 0 is the sample. The reference points into
// m_results, which the next DoInitReport clears, so use it before another run starts.
const CTPlotCalc& CTPlotReportType::GetResult(int index) const
{
    // One shared default-built result stands in for items without one, so the getters and checks
    // can read fields without testing for null.
    static const CTPlotCalc empty;
    // The sign test must come first: cast to size_t, -1 would become a huge index. The last test
    // covers an empty slot.
    if (index >= 0 && static_cast<std::size_t>(index) < m_results.size() && m_results[index])
        return *m_results[index];
    return empty;
}

DSurfaceArea CTPlotReportType::GetExternalSurfaceArea() const
{
    return Quantity<DSurfaceArea>(GetResult(0).externalArea);
}

DSurfaceArea CTPlotReportType::GetMicroporeArea() const
{
    return Quantity<DSurfaceArea>(GetResult(0).microporeArea);
}

DPoreVolume CTPlotReportType::GetMicroporeVolume() const
{
    return Quantity<DPoreVolume>(GetResult(0).microporeVolume);
}

void CTPlotReportType::ExportResults(SReportResults& results, int index)
{
    // An index outside 0 to kMaxDataItems - 1 leaves the map untouched. An index inside it that
    // the run never reached still writes both keys, with the default result's values.
    if (index < 0 || index >= kMaxDataItems)
        return;
    const CTPlotCalc& result = GetResult(index);
    results.values["external surface area"] = result.externalArea;
    results.values["micropore volume"] = result.microporeVolume;
}

bool CTPlotReportType::CheckValue(unsigned int caption, double value, CReportParamTable* table) const
{
    // Only values below zero are flagged: -0.5 is, 0.0 passes.
    const bool flagged = value < 0.0;
    if (table != nullptr)
        table->AddTwoLineRow(CStr(caption), CStr(flagged ? kNegativeText : NReportTypeTexts::kCheckPassed),
                             flagged ? CStr(kNegativeRemark) : CStr());
    // The answer is the same with or without a table; a null table just means no row is added.
    return flagged;
}

bool CTPlotReportType::CheckExternalArea(CReportParamTable* table) const
{
    return CheckValue(kExternalAreaName, GetResult(0).externalArea, table);
}

bool CTPlotReportType::CheckMicroporeArea(CReportParamTable* table) const
{
    return CheckValue(kMicroporeAreaName, GetResult(0).microporeArea, table);
}

bool CTPlotReportType::CheckMicroporeVolume(CReportParamTable* table) const
{
    return CheckValue(kMicroporeVolumeName, GetResult(0).microporeVolume, table);
}

CReportDataItemBase* CTPlotReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                            GADList& isotherms, CReportDataItemBase* after)
{
    // The three checks run as separate statements, their answers dropped, so the table gets every
    // row even when an early check flags its value.
    return WriteConditionsTable(model, report, isotherms, after, GetReportName(), [&](CReportParamTable& table) {
        CheckExternalArea(&table);
        CheckMicroporeArea(&table);
        CheckMicroporeVolume(&table);
    });
}

bool CTPlotReportType::ValidationFailed(GADList&)
{
    // The checks judge the results of the last run; the first flagged one answers.
    return CheckExternalArea() || CheckMicroporeArea() || CheckMicroporeVolume();
}
