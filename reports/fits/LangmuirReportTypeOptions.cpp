// The Langmuir report type's options as others see them: its rows of the options
// listing and its two editors.
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/BETLangmuirOptionRows.h"
#include "reports/fits/BETLangmuirTablePlace.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/LangmuirTexts.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NBETLangmuirOptions::AddRange;
using NBETLangmuirOptions::kAutoXRow;
using NBETLangmuirOptions::kAutoYRow;
using NBETLangmuirOptions::kIsothermPlotRow;
using NBETLangmuirOptions::kOverlayRow;
using NBETLangmuirOptions::kResultsTableRow;
using NBETLangmuirOptions::kShownSwitch;
using NBETLangmuirOptions::kXRangeRow;
using NBETLangmuirOptions::kYRangeRow;
using NBETLangmuirTables::kTableLeft;
using NBETLangmuirTables::kTableRight;

// One plot's rows: overlays, then each axis's autoscale switch and, when it is off, the
// axis range (x as absolute pressure, y as the quantity Y).
template <class Y>
void AddLangmuirPlotRows(CReportParamTable& table, const SLangmuirPlotOptions& plot)
{
    // The overlay switch and both autoscale switches are listed in all cases; the ranges come and
    // go with the switches.
    table.AddYesNoRow(kOverlayRow, plot.showOverlays != 0);
    table.AddYesNoRow(kAutoXRow, plot.xAutomatic != 0);
    // A stored range has no effect while its axis is automatic, so it is left out then. With
    // xAutomatic 0 and the default corners, the listing gains an x range from 0 to 1.
    if (plot.xAutomatic == 0)
        AddRange<DPressureAbs>(table, kXRangeRow, plot.minimum.X(), plot.maximum.X());
    table.AddYesNoRow(kAutoYRow, plot.yAutomatic != 0);
    if (plot.yAutomatic == 0)
        AddRange<Y>(table, kYRangeRow, plot.minimum.Y(), plot.maximum.Y());
}

}  // namespace

// Lists the stored options only; nothing is calculated and no result member is read.
CReportDataItemBase* CLangmuirReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                            const CExportOptions& options, CReportDataItemBase* after)
{
    // Without a report there is nowhere to add rows, and the caller's item is handed back so that
    // its chain goes on unchanged.
    if (report == nullptr)
        return after;
    CReportDataItemBase* last = after;
    // The table works on last through its address, so the item returned at the end is whatever the
    // table has left there, not necessarily the one passed in.
    CReportParamTable table(options.flags[kShownSwitch] != 0, report, &last, CStr(kCaptionText), kTableLeft,
                            kTableRight, model);
    table.AddYesNoRow(kResultsTableRow, m_showResultsPage != 0);
    table.AddYesNoRow(static_cast<int>(NLangmuirTexts::kPlotRow), m_showLangmuirPlot != 0);
    // The scaling of a plot that is switched off is not listed, though it stays stored.
    if (m_showLangmuirPlot != 0)
        AddLangmuirPlotRows<DLangmuirTransform>(table, m_langmuirPlot);
    table.AddBlankRow();
    table.AddYesNoRow(kIsothermPlotRow, m_showIsothermPlot != 0);
    if (m_showIsothermPlot != 0)
        AddLangmuirPlotRows<DVolumeAds>(table, m_isothermPlot);
    table.AddBlankRow();
    // The fit range stands outside the plot conditions, because it bounds the calculation whether
    // or not a plot is shown.
    AddRange<DPressureAbs>(table, NLangmuirTexts::kFitRangeRow, m_fitMinimum, m_fitMaximum);
    table.AddBlankRow();
    return last;
}
