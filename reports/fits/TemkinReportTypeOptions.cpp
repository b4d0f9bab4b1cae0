// The Temkin report type's options as others see them: its rows of the options listing
// and its editor.
#include "core/units/UnitTypes.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

constexpr int kTemkinUseCapacityRow = 7275;
constexpr unsigned int kEnteredCapacityLine = 7276;
constexpr int kUseHeatRow = 7277;
constexpr unsigned int kEnteredHeatLine = 7280;

}  // namespace

CReportDataItemBase* CTemkinReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                          const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    const bool shown = options.flags[CExportOptions::kHeadings] != 0;
    CReportDataItemBase* last = after;
    {
        CReportParamTable table(shown, report, &last, GetReportName(), NFitPages::kLeft, NFitPages::kRight, model);
        table.AddYesNoRow(kTemkinUseCapacityRow, useMonolayerCapacity != 0);
        if (useMonolayerCapacity != 0)
            AddValueLine(table, CStr(kEnteredCapacityLine), monolayerCapacity);
        table.AddYesNoRow(kUseHeatRow, useReferenceHeat != 0);
        if (useReferenceHeat != 0)
            AddValueLine(table, CStr(kEnteredHeatLine), referenceHeat);
        table.AddYesNoRow(NFitTexts::kResultsRow, showResults != 0);
        table.AddYesNoRow(NFitTexts::kFitPlotRow, showTemkinPlot != 0);
        table.AddYesNoRow(NFitTexts::kIsothermPlotRow, showIsothermPlot != 0);
    }
    // Each plot's ranges in the units its own graph page shows them in: ln of pressure on
    // the Temkin plot, pressure on the isotherm plot.
    if (showTemkinPlot != 0)
        temkinPlot.AddOptionsTable(report, model, &last, GasLnPressure_T::Instance(), GasAmountAdsorbed_T::Instance(),
                                   CStr(NFitTexts::kFitPlotOptionsTitle), true, true, shown);
    if (showIsothermPlot != 0)
        isothermPlot.AddOptionsTable(report, model, &last, GasPressure_T::Instance(), GasAmountAdsorbed_T::Instance(),
                                     CStr(NFitTexts::kIsothermPlotOptionsTitle), true, true, shown);
    return last;
}
