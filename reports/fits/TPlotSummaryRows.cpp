/*
 * Runs the sample's t-plot report for the summary page and turns its three values into table rows.
 * The values are copied into a plain struct first, so the row functions need neither the report
 * nor its results. Callers must therefore get the struct before adding rows, and add none when it
 * comes back empty.
 */
#include "reports/fits/TPlotSummaryRows.h"

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"

namespace {

constexpr unsigned int kMicroporeAreaLine = 6043, kExternalAreaLine = 6044, kMicroporeVolumeRow = 6056;

}  // namespace

std::optional<STPlotSummaryValues> TPlotSummaryValues(CReportType* type, GADList& isotherms)
{
    // A null type or another kind of report gives null here and ends in an empty answer.
    auto* tPlot = dynamic_cast<CTPlotReportType*>(type);
    if (tPlot == nullptr || !InitReportOverData(*tPlot, isotherms))
        return std::nullopt;
    // The getters read the result of data item 0, the sample, whatever overlays ran.
    return STPlotSummaryValues{tPlot->GetMicroporeArea().GetValue(), tPlot->GetExternalSurfaceArea().GetValue(),
                               tPlot->GetMicroporeVolume().GetValue()};
}

void AddTPlotSummaryAreaRows(CReportParamTable& table, const STPlotSummaryValues& values, bool showMicroporeArea,
                             bool showExternalArea)
{
    // A negative micropore area (total area below the external area) is no area to show.
    if (showMicroporeArea && values.microporeArea >= 0.0) {
        DSurfaceArea area;
        // The struct holds raw values taken with GetValue, so they go back in as raw values before
        // formatting.
        area.SetRawValue(values.microporeArea);
        AddValueLine(table, CStr(kMicroporeAreaLine), area);
        table.AddBlankRow();
    }
    // No sign test here: an external area of -2 is shown, while a micropore area of -2 loses both
    // its line and its blank row.
    if (showExternalArea) {
        DSurfaceArea area;
        area.SetRawValue(values.externalArea);
        AddValueLine(table, CStr(kExternalAreaLine), area);
        table.AddBlankRow();
    }
}

void AddTPlotSummaryVolumeRow(CReportParamTable& table, const STPlotSummaryValues& values)
{
    DPoreVolume volume;
    volume.SetRawValue(values.microporeVolume);
    AddValueLine(table, CStr(kMicroporeVolumeRow), volume);
    table.AddBlankRow();
}
