// The Temkin report type's options as others see them: its rows of the options listing
// and its editor.
#include "core/units/UnitTypes.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

constexpr std::int32_t kTableLeft = 75;
constexpr std::int32_t kTableRight = 775;
// The export options' switch that shows table titles and row names.
constexpr std::size_t kShownSwitch = 0;

constexpr int kUseCapacityRow = 7275;
constexpr unsigned int kCapacityLine = 7276;
constexpr int kUseHeatRow = 7277;
constexpr unsigned int kHeatLine = 7280;
constexpr int kResultsRow = 7100;
constexpr int kTemkinPlotRow = 7101;
constexpr int kIsothermPlotRow = 7102;
constexpr unsigned int kTemkinPlotTitle = 7103;
constexpr unsigned int kIsothermPlotTitle = 7104;

}  // namespace

CReportDataItemBase* CTemkinReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                          const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    const bool shown = options.flags[kShownSwitch] != 0;
    CReportDataItemBase* last = after;
    {
        CReportParamTable table(shown, report, &last, GetReportName(), kTableLeft, kTableRight, model);
        table.AddYesNoRow(kUseCapacityRow, useMonolayerCapacity != 0);
        if (useMonolayerCapacity != 0)
            AddValueLine(table, CStr(kCapacityLine), monolayerCapacity);
        table.AddYesNoRow(kUseHeatRow, useReferenceHeat != 0);
        if (useReferenceHeat != 0)
            AddValueLine(table, CStr(kHeatLine), referenceHeat);
        table.AddYesNoRow(kResultsRow, showResults != 0);
        table.AddYesNoRow(kTemkinPlotRow, showTemkinPlot != 0);
        table.AddYesNoRow(kIsothermPlotRow, showIsothermPlot != 0);
    }
    // Each plot's ranges in the units its own graph page shows them in: ln of pressure on
    // the Temkin plot, pressure on the isotherm plot.
    if (showTemkinPlot != 0)
        temkinPlot.AddOptionsTable(report, model, &last, GasLnPressure_T::Instance(), GasAmountAdsorbed_T::Instance(),
                                   CStr(kTemkinPlotTitle), true, true, shown);
    if (showIsothermPlot != 0)
        isothermPlot.AddOptionsTable(report, model, &last, GasPressure_T::Instance(), GasAmountAdsorbed_T::Instance(),
                                     CStr(kIsothermPlotTitle), true, true, shown);
    return last;
}
