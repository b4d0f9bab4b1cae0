// The isotherm report type's options as others see them: its rows of the options
// listing and its options editor.
#include "core/units/UnitTypes.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/IsothermTextIds.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NIsothermTextIds::kPlotTitles;
using NMicroporePages::kShownSwitch;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

constexpr int kElapsedTimeRow = 7047;
constexpr int kTimeIncrementRow = 7050;
constexpr int kAdsorptionRow = 7044;
constexpr int kDesorptionRow = 7045;
constexpr int kBasisRow = 7053;
constexpr int kPerEnteredAreaText = 7058;
constexpr int kPerBetAreaText = 7059;
constexpr int kPerGramText = 7060;
// The page rows of the table and the plots; the log absolute plot has none.
constexpr int kPageRows[] = {7041, 7043, 7046, 7051, 0, 7055};

}  // namespace

CReportDataItemBase* CIsothermReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                            const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    const bool shown = options.flags[kShownSwitch] != 0;
    CReportDataItemBase* last = after;
    {
        CReportParamTable table(shown, report, &last, GetOptionsTitle(), kTableLeft, kTableRight, model);
        table.AddYesNoRow(kElapsedTimeRow, m_tabularOptions[ElapsedTime] != 0);
        table.AddYesNoRow(kTimeIncrementRow, m_tabularOptions[TimeIncrement] != 0);
        bool branchesUsed = m_tabularOptions[WeightPercent] != 0;
        for (int item = LinearPlot; item <= LogAbsolutePlot; ++item)
            branchesUsed = branchesUsed || m_reportItems[static_cast<std::size_t>(item)] != 0;
        if (branchesUsed) {
            table.AddYesNoRow(kAdsorptionRow, m_branches[Adsorption] != 0);
            table.AddYesNoRow(kDesorptionRow, m_branches[Desorption] != 0);
        }
        if (m_volAdsBasis == PerEnteredArea)
            AddValueLine(table, CStr(static_cast<unsigned int>(kBasisRow)), m_surfaceArea);
        const int basisText = m_volAdsBasis == PerEnteredArea ? kPerEnteredAreaText
                              : m_volAdsBasis == PerBetArea   ? kPerBetAreaText
                                                              : kPerGramText;
        table.AddRow(kBasisRow, basisText);
        table.AddBlankRow();
        for (int item = Tabular; item < IsothermReportCount; ++item) {
            if (kPageRows[item] != 0)
                table.AddYesNoRow(kPageRows[item], m_reportItems[static_cast<std::size_t>(item)] != 0);
        }
    }
    for (int plot = 0; plot < kPlotCount; ++plot) {
        if (m_reportItems[static_cast<std::size_t>(plot + 1)] == 0)
            continue;
        m_plotOptions[static_cast<std::size_t>(plot)].AddOptionsTable(
            report, model, &last, GasRelativePressure_T::Instance(), GasAmountAdsorbed_T::Instance(),
            CStr(kPlotTitles[plot]), true, true, shown);
    }
    return last;
}
