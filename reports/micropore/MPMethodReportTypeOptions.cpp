// The MP options in the options listing: the equation, the items written, the table's
// columns and each written graph's options.
#include "core/text/Str.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/MPTextIds.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NMicroporePages::kShownSwitch;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

constexpr int kTableRow = 5960;

}  // namespace

// The options' shown switch is passed down as the visible state of the tables written here, so the
// whole summary appears or hides together.
CReportDataItemBase* CMPMethodReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                            const CExportOptions& options, CReportDataItemBase* after)
{
    return AddOptionsTable(report, model, after, options.flags[kShownSwitch] != 0);
}

// The item to link after is threaded through the tables: each table written gives the item the
// next one follows, and a null page hands the caller's item back unchanged.
CReportDataItemBase* CMPMethodReportType::AddOptionsTable(CReportTypeData* page, CReportModel& model,
                                                          CReportDataItemBase* after, bool visible) const
{
    if (page == nullptr)
        return after;
    CReportDataItemBase* last = after;
    {
        CReportParamTable table(visible, page, &last, CStr(NMPTextIds::kReportName), kTableLeft, kTableRight, model);
        // A thickness type other than Halsey lists the Harkins parameters, so a parameter block is
        // present in either case.
        if (m_thicknessType == CThicknessFunction::Halsey)
            m_halsey.WriteParameterTable(table);
        else
            m_harkins.WriteParameterTable(table);
        table.AddBlankRow();
        table.AddYesNoRow(kTableRow, m_reportItems[MPTable] != 0);
        // Graphs that are off get a row here too, answered with no. The row of graph 2 reads item
        // MPFirstGraph + 2.
        for (int graph = 0; graph < MPPlotCount; ++graph)
            table.AddYesNoRow(NMP::GetOverlayName(m_plots[static_cast<std::size_t>(graph)].graphKind),
                              m_reportItems[static_cast<std::size_t>(MPFirstGraph + graph)] != 0);
    }
    if (m_reportItems[MPTable] != 0)
        last = m_columns.AddOptionsTable(page, model, last, visible);
    for (int graph = 0; graph < MPPlotCount; ++graph) {
        // A graph that is off leaves the link item as it was, so the next written table follows
        // the last one really made.
        if (m_reportItems[static_cast<std::size_t>(MPFirstGraph + graph)] == 0)
            continue;
        const MPPlotData& plot = m_plots[static_cast<std::size_t>(graph)];
        last = plot.AddOptionsTable(page, model, last, NMP::GetOverlayName(plot.graphKind), visible);
    }
    return last;
}
