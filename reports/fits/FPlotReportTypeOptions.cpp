// The F-plot's options as others see them: its rows of the options listing and its editor.
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

constexpr std::int32_t kTableLeft = 75;
constexpr std::int32_t kTableRight = 775;
// The export options' switch that shows table titles and row names.
constexpr std::size_t kShownSwitch = 0;

constexpr int kReferenceRow = 7348;
constexpr int kTableRow = 7323;
constexpr int kGraphRow = 7324;
constexpr int kOverlayRow = 6380;
constexpr int kAutoXRow = 6376;
constexpr int kAutoYRow = 6377;
constexpr unsigned int kXRangeRow = 6381;
constexpr unsigned int kYRangeRow = 6382;

template <class Q>
void AddRange(CReportParamTable& table, unsigned int nameId, double lower, double upper)
{
    Q low;
    low.SetRawValue(lower);
    Q high;
    high.SetRawValue(upper);
    FormatRangeText(table, CStr(nameId), low, high);
}

}  // namespace

CReportDataItemBase* CFPlotReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                         const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    CReportDataItemBase* last = after;
    CReportParamTable table(options.flags[kShownSwitch] != 0, report, &last, GetName(), kTableLeft, kTableRight,
                            model);
    table.AddRow(kReferenceRow, m_referenceFile.GetFullPath());
    table.AddYesNoRow(kTableRow, m_showTablePage != 0);
    table.AddYesNoRow(kGraphRow, m_showFPlot != 0);
    if (m_showFPlot != 0) {
        table.AddYesNoRow(kOverlayRow, m_fPlot.GetFlag(kPlotSecondCurves));
        table.AddYesNoRow(kAutoXRow, m_fPlot.IsXAutomatic());
        if (!m_fPlot.IsXAutomatic())
            AddRange<DPressureRel>(table, kXRangeRow, m_fPlot.GetMinimum().X(), m_fPlot.GetMaximum().X());
        table.AddYesNoRow(kAutoYRow, m_fPlot.IsYAutomatic());
        if (!m_fPlot.IsYAutomatic())
            AddRange<DGeneric4>(table, kYRangeRow, m_fPlot.GetMinimum().Y(), m_fPlot.GetMaximum().Y());
    }
    return last;
}
