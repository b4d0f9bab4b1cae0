// The BET report type's options as others see them: its rows of the options listing, its
// part of the sample's XML export, and its two editors.
#include "reports/fits/BETReportType.h"

#include <pugixml.hpp>

#include "core/quantities/QuantityTypes.h"
#include "core/xml/XmlElementWriter.h"
#include "reports/fits/BETLangmuirOptionRows.h"
#include "reports/fits/BETLangmuirTablePlace.h"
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

// Title of the page switch row; the scaling entries below it come from AddBETPlotRows.
constexpr int kBETPlotRow = 7063;
constexpr unsigned int kBETFitRangeRow = 7105;

// The rows of one plot's scaling: overlays, then each axis's autoscale switch and, when it
// is off, the axis range between the two corners (y values of the quantity Y).
template <class Y>
void AddBETPlotRows(CReportParamTable& table, std::uint16_t overlay, std::uint16_t autoX, std::uint16_t autoY,
                    const CVXPoint& min, const CVXPoint& max)
{
    table.AddYesNoRow(kOverlayRow, overlay != 0);
    // With autoX 1 and autoY 0, the x range is left out and only the y range follows its switch.
    table.AddYesNoRow(kAutoXRow, autoX != 0);
    if (autoX == 0)
        AddRange<DPressureRel>(table, kXRangeRow, min.X(), max.X());
    table.AddYesNoRow(kAutoYRow, autoY != 0);
    if (autoY == 0)
        AddRange<Y>(table, kYRangeRow, min.Y(), max.Y());
}

}  // namespace

// Lists the options in one parameter table, in page order, and returns the item that the next part
// of the report follows. The two plot blocks differ only in their flags, their scale corners and
// the quantity of their y values.
CReportDataItemBase* CBETReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                       const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The table gets the address of last, so what it leaves there is what the caller receives.
    CReportDataItemBase* last = after;
    CReportParamTable table(options.flags[kShownSwitch] != 0, report, &last, GetReportName(), kTableLeft, kTableRight,
                            model);
    table.AddYesNoRow(kResultsTableRow, m_pageFlags[Table] != 0);
    table.AddYesNoRow(kBETPlotRow, m_pageFlags[BETPlot] != 0);
    // A plot that is switched off keeps its yes/no row but loses its scaling entries.
    if (m_pageFlags[BETPlot] != 0)
        AddBETPlotRows<DBETTransform>(table, m_graphFlags[Overlay], m_graphFlags[AutoX], m_graphFlags[AutoY],
                                      m_scale[Min], m_scale[Max]);
    table.AddBlankRow();
    table.AddYesNoRow(kIsothermPlotRow, m_pageFlags[IsothermPlot] != 0);
    if (m_pageFlags[IsothermPlot] != 0)
        AddBETPlotRows<DVolumeAds>(table, m_graphFlags[Overlay2], m_graphFlags[AutoX2], m_graphFlags[AutoY2],
                                   m_scale[Min2], m_scale[Max2]);
    table.AddBlankRow();
    // The fit bounds hang on no page flag, so they are listed even when both plots are off.
    AddRange<DPressureRel>(table, kBETFitRangeRow, m_fitLower, m_fitUpper);
    table.AddBlankRow();
    return last;
}

void CBETReportType::WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const
{
    // An empty pugixml handle tests false; no report element is written then.
    if (!reportOptions)
        return;
    pugi::xml_node report = reportOptions.append_child("report");
    report.append_attribute("id") = "bet";
    const CPressureRange* range = GetPressureRange();
    // Both ranges go out under the same element name. Only the scope attribute tells them apart:
    // global for the whole pressure range, lineFit for the bounds of the straight line.
    writer.AddRange(report, "relativePressure", range->GetMin(), range->GetMax()).append_attribute("scope") = "global";
    writer.AddRange(report, "relativePressure", m_fitLower, m_fitUpper).append_attribute("scope") = "lineFit";
}
