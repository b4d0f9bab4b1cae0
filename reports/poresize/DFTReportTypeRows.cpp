// The rows a DFT fit gives the tables and the summary page: the model and the fit, the
// pore summary (volume up to the largest, area down to the smallest width), the total
// surface area; and the totals and the distribution the statistics and the scripts read.
#include "calc/dft/DFTCalc.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/fits/FitPageParts.h"
#include "reports/model/results/ReportResults.h"
#include "reports/model/tables/PageTableBounds.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/PoreReportTextIds.h"

namespace {

using NBJHUnits::Filled;
using NFitPages::Quantity;

constexpr unsigned int kModelKind = 7404;
constexpr unsigned int kModelName = 7405;
constexpr unsigned int kSmoothingUsed = 7406;
using NPoreReportTexts::kDeviation;
// These two ids are prefixes that AddModelRows joins to a text with +, unlike the patterns around
// them that go through Filled.
constexpr unsigned int kDualSample = 7414;
constexpr unsigned int kDualModel = 7413;
constexpr unsigned int kTotalArea = 7481;
constexpr unsigned int kVolumeBelow = 7490;
constexpr unsigned int kTotalVolume = 7491;
constexpr unsigned int kAreaAbove = 7492;
constexpr unsigned int kTotalAreaRow = 7493;
constexpr unsigned int kAreaValue = 7494;
constexpr unsigned int kVolumeValue = 7495;

// One width for each cell of a summary row: label, relation, pore width, colon, value. They add up
// to 550, and the array must keep as many entries as there are columns.
constexpr std::uint16_t kSummaryColumns = 5;
constexpr std::int32_t kSummaryWidths[kSummaryColumns] = {225, 50, 100, 50, 125};
using NPageTable::kTableLeft;
using NPageTable::kTableRight;

void SetLayoutFlags(CReportParamTable& table)
{
    table.narrowNames = true;
    table.decimalAlignedValues = true;
}

}  // namespace

// Leaves the name cell of each row empty and puts the whole sentence in the value cell. The model
// texts come from this report's own options, while the dual test, the smoothing and the deviation
// come from the result passed in.
void CDFTReportType::AddModelRows(CReportParamTable& table, const CDFTCalc& result) const
{
    SetLayoutFlags(table);
    table.AddRow(CStr(), Filled(kModelKind, m_modelSpec.GetCategoryText(), m_modelSpec.GetTypeText()));
    table.AddRow(CStr(), Filled(kModelName, m_modelSpec.GetIdentifier()));
    if (result.IsDual()) {
        table.AddRow(CStr(), CStr(kDualSample) + m_dualSampleDescription);
        table.AddRow(CStr(), CStr(kDualModel) + m_dualModelSpec.GetIdentifier());
    }
    // Rebuilds the smoothing from the lambda of the fit itself, so the text states what the result
    // was computed with and not the current choice of the options.
    table.AddRow(CStr(), Filled(kSmoothingUsed, CDFTRegularization(result.GetLambda()).GetText()));
    const DVolumeAdsErr deviation = Quantity<DVolumeAdsErr>(result.GetFitDeviation());
    table.AddRow(CStr(), Filled(kDeviation, deviation.GetSecondText(), deviation.GetUnitText()));
}

// Writes two to four rows of five cells. The first width is taken as the smallest and the last as
// the largest, so the result must give its widths in ascending order.
void CDFTReportType::AddPoreSummaryRows(CReportColumnTable& table, const CDFTCalc& result) const
{
    for (std::uint16_t column = 0; column < kSummaryColumns; ++column) {
        table.SetColumnTitle(column, CStr());
        if (STableColumnInfo* info = table.GetColumnInfo(column)) {
            info->columnWidth = kSummaryWidths[column];
            info->SetAlignment(kColumnAlignCenter);
        }
    }
    CNumVector<double> widths;
    result.GetPoreSizes(widths);
    CStr smallest;
    CStr largest;
    // Without this test an empty distribution would be indexed at 0 and at GetCount() - 1. The two
    // width texts then stay empty, but the total rows are still written.
    if (widths.GetCount() > 0) {
        smallest = Quantity<DPoreWidth>(widths[0]).FormatWithUnits();
        largest = Quantity<DPoreWidth>(widths[widths.GetCount() - 1]).FormatWithUnits();
    }
    const auto row = [&](unsigned int label, const char16_t* relation, const CStr& width, const CStr& value) {
        table.AddText(0, CStr(label));
        table.AddText(1, CStr(relation));
        table.AddText(2, width);
        table.AddText(3, CStr(u":"));
        table.AddText(4, value);
    };
    const auto volume = [](double value) {
        return Filled(kVolumeValue, Quantity<DDFTPoreVolume>(value).FormatWithUnits());
    };
    const auto area = [](double value) {
        return Filled(kAreaValue, Quantity<DDFTSurfaceArea>(value).FormatWithUnits());
    };
    // Volume accumulates from the narrow end and area from the wide end. For widths from 2 to 50,
    // the rows read volume < 2, volume <= 50, area > 50 and area >= 2; the first and third appear
    // only if the result has such a value.
    if (result.HasVolumeBelow())
        row(kVolumeBelow, u"<", smallest, volume(result.GetVolumeBelow()));
    row(kTotalVolume, u"<=", largest, volume(result.GetTotalVolume()));
    if (result.HasAreaAbove())
        row(kAreaAbove, u">", largest, area(result.GetAreaAbove()));
    row(kTotalAreaRow, u">=", smallest, area(result.GetTotalArea()));
}

void CDFTReportType::AddSurfaceAreaRow(CReportParamTable& table, const CDFTCalc& result) const
{
    SetLayoutFlags(table);
    table.AddRow(CStr(), Filled(kTotalArea, Quantity<DDFTSurfaceArea>(result.GetTotalArea()).FormatWithUnits()));
}

CReportDataItemBase* CDFTReportType::AddSummaryBlock(CReportModel& model, CReportTypeData* page,
                                                     CReportDataItemBase* after)
{
    // GetCalculation gives an object even when there is no stored fit, so the dereferences below
    // need no null test.
    const std::shared_ptr<CDFTCalc> result = GetCalculation(0);
    CReportDataItemBase* last = after;
    if (IsPoreWidthType()) {
        CReportColumnTable table(page, &last, GetName(), kSummaryColumns, kTableLeft, kTableRight, model);
        AddPoreSummaryRows(table, *result);
    } else {
        CReportParamTable table(page, &last, CStr(), kTableLeft, kTableRight, model);
        AddSurfaceAreaRow(table, *result);
    }
    return last;
}

// Looks at the sample's own fit only; a failed overlay does not change the answer. The order of
// the tests matters, as front() must not be called on an empty list.
bool CDFTReportType::HasSampleResults() const
{
    return !m_results.empty() && m_results.front() && m_results.front()->GetStatus() == CDFTCalc::Fitted;
}

CReportDataItemBase* CDFTReportType::WriteSummaryBlock(CReportTypeData* page, CReportModel& model, std::uint32_t,
                                                       GADList&, CReportDataItemBase* after)
{
    return AddSummaryBlock(model, page, after);
}

// Index 0 is the sample and higher ones its overlays. A bad index or an empty slot leaves the
// results untouched. Values are passed as the fit holds them, without conversion to display units,
// and are appended to what the vectors already contain.
void CDFTReportType::ExportResults(SReportResults& results, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_results.size() || !m_results[static_cast<std::size_t>(index)])
        return;
    const CDFTCalc& result = *m_results[static_cast<std::size_t>(index)];
    results.name = CStr(u"incremental distribution");
    CNumVector<double> widths;
    CNumVector<double> volumes;
    result.GetPoreSizes(widths);
    result.GetIncrementalVolume(volumes);
    // Stops at the shorter list, so x and y stay paired: 40 widths with 38 volumes give 38 pairs.
    for (unsigned i = 0; i < widths.GetCount() && i < volumes.GetCount(); ++i) {
        results.xValues.push_back(widths[i]);
        results.yValues.push_back(volumes[i]);
    }
}

double CDFTReportType::GetTotalSurfaceArea() const
{
    // The returned pointer lives until the end of the statement, long enough to read the total
    // even from a temporary empty calculation.
    return GetCalculation(0)->GetTotalArea();
}

double CDFTReportType::GetTotalPoreVolume() const
{
    return GetCalculation(0)->GetTotalVolume();
}
