// The F-plot's options as others see them: its rows of the options listing and its editor.
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitPageParts.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NFitPages::Quantity;

// The pages use these same two ids as the titles of the table and the graph, so a changed text
// shows in both places.
constexpr int kFPlotTableRow = 7323;
constexpr int kFPlotGraphRow = 7324;

}  // namespace

CReportDataItemBase* CFPlotReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                         const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    CReportDataItemBase* last = after;
    // The table is given the address of last, so the pointer returned at the end is whatever the
    // table left there, or the unchanged one if it wrote nothing.
    CReportParamTable table(options.flags[CExportOptions::kHeadings] != 0, report, &last, GetName(), NFitPages::kLeft,
                            NFitPages::kRight, model);
    table.AddRow(kReferenceRow, m_referenceFile.GetFullPath());
    table.AddYesNoRow(kFPlotTableRow, m_showTablePage != 0);
    table.AddYesNoRow(kFPlotGraphRow, m_showFPlot != 0);
    // The rows follow the switches: without the graph its options are left out, and a range is
    // listed only for an axis that is not automatic. The bounds are stored as plain doubles, so
    // they are wrapped in quantities before they are formatted as text.
    if (m_showFPlot != 0) {
        table.AddYesNoRow(NFitTexts::kOverlayRow, m_fPlot.GetFlag(kPlotSecondCurves));
        table.AddYesNoRow(NFitTexts::kAutoXRow, m_fPlot.IsXAutomatic());
        if (!m_fPlot.IsXAutomatic())
            FormatRangeText(table, CStr(NFitTexts::kXRangeRow), Quantity<DPressureRel>(m_fPlot.GetMinimum().X()),
                            Quantity<DPressureRel>(m_fPlot.GetMaximum().X()));
        table.AddYesNoRow(NFitTexts::kAutoYRow, m_fPlot.IsYAutomatic());
        if (!m_fPlot.IsYAutomatic())
            FormatRangeText(table, CStr(NFitTexts::kYRangeRow), Quantity<DGeneric4>(m_fPlot.GetMinimum().Y()),
                            Quantity<DGeneric4>(m_fPlot.GetMaximum().Y()));
    }
    return last;
}
