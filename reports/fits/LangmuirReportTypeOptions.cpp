// The Langmuir report type's options as others see them: its rows of the options
// listing and its two editors.
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/LangmuirTexts.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

constexpr std::int32_t kTableLeft = 75;
constexpr std::int32_t kTableRight = 775;
// The export options' switch that shows table titles and row names.
constexpr std::size_t kShownSwitch = 0;

constexpr int kResultsRow = 7062;
constexpr int kIsothermPlotRow = 7064;
constexpr int kAutoXRow = 7066;
constexpr int kAutoYRow = 7067;
constexpr int kOverlayRow = 7068;
constexpr unsigned int kXRangeRow = 7080;
constexpr unsigned int kYRangeRow = 7081;

// "lower to upper unit" of two values of the quantity Q.
template <class Q>
void AddRange(CReportParamTable& table, unsigned int nameId, double lower, double upper)
{
    Q low;
    low.SetRawValue(lower);
    Q high;
    high.SetRawValue(upper);
    FormatRangeText(table, CStr(nameId), low, high);
}

// One plot's rows: overlays, then each axis's autoscale switch and, when it is off, the
// axis range (x as absolute pressure, y as the quantity Y).
template <class Y>
void AddPlotRows(CReportParamTable& table, const SLangmuirPlotOptions& plot)
{
    table.AddYesNoRow(kOverlayRow, plot.showOverlays != 0);
    table.AddYesNoRow(kAutoXRow, plot.xAutomatic != 0);
    if (plot.xAutomatic == 0)
        AddRange<DPressureAbs>(table, kXRangeRow, plot.minimum.X(), plot.maximum.X());
    table.AddYesNoRow(kAutoYRow, plot.yAutomatic != 0);
    if (plot.yAutomatic == 0)
        AddRange<Y>(table, kYRangeRow, plot.minimum.Y(), plot.maximum.Y());
}

}  // namespace

CReportDataItemBase* CLangmuirReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                            const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    CReportDataItemBase* last = after;
    CReportParamTable table(options.flags[kShownSwitch] != 0, report, &last, CStr(kCaptionText), kTableLeft,
                            kTableRight, model);
    table.AddYesNoRow(kResultsRow, m_showResultsPage != 0);
    table.AddYesNoRow(static_cast<int>(NLangmuirTexts::kPlotRow), m_showLangmuirPlot != 0);
    if (m_showLangmuirPlot != 0)
        AddPlotRows<DLangmuirTransform>(table, m_langmuirPlot);
    table.AddBlankRow();
    table.AddYesNoRow(kIsothermPlotRow, m_showIsothermPlot != 0);
    if (m_showIsothermPlot != 0)
        AddPlotRows<DVolumeAds>(table, m_isothermPlot);
    table.AddBlankRow();
    AddRange<DPressureAbs>(table, NLangmuirTexts::kFitRangeRow, m_fitMinimum, m_fitMaximum);
    table.AddBlankRow();
    return last;
}
