// The collected data as the reports receive it: one GAD per sample, recalculated first,
// its points ending with the desorption branch.

#include <algorithm>
#include <vector>

#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/TurningPoints.h"
#include "sample/reportopt/GasAdsReportOpt.h"

CPressureTable& CGasAdsCollectedData::GetCollectedTable()
{
    return m_pressTable->GetPoints();
}

int CGasAdsCollectedData::FillGAD(GAD& gad)
{
    gad.Reset();
    gad.SetCollectedPoints(this);
    const bool thermalTranspiration = m_reportOptions != nullptr && m_reportOptions->GetUseThermTransCorrection() != 0;
    const int status = Recalculate(thermalTranspiration);

    const CPressureTable& points = m_pressTable->GetPoints();
    const int rows = points.GetCount();
    const int adsorption = m_pressTable->GetAdsorptionCount();
    gad.AdsorptionCount = static_cast<std::uint16_t>(adsorption);
    gad.AnalysisTemperature = GetAnalysisTemperature();
    if (m_adsorptive != nullptr) {
        gad.AdsorptiveName = m_adsorptive->GetAdsorptiveName();
        gad.DensityFactor = m_adsorptive->GetDensityConversionFactor(gad.AnalysisTemperature,
                                                                     GetActiveCompressibilityTable());
        gad.CrossSectionalArea = m_adsorptive->GetCrossSectionalArea();
        gad.HardSphereDiameter = m_adsorptive->GetHardSphereDiameter();
    } else {
        gad.AdsorptiveName = CStr();
    }
    gad.InstrumentCode = static_cast<std::uint8_t>(GetInstrumentTypeLetter());
    gad.CopyPoints(points);

    // The isotherm ends where the desorption branch stops falling; later points (a
    // further cycle) stay in the all-points table only.
    int end = rows;
    if (adsorption < rows) {
        std::vector<double> relative(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            relative[static_cast<std::size_t>(row)] =
                *points.GetRow(static_cast<std::uint16_t>(row)).GetColumn(NPressureData::relativePressure);
        STurningPoints turns;
        if (FindIsothermTurningPoints(relative, 0, true, turns) &&
            static_cast<std::size_t>(adsorption) == turns.top + 1 && turns.top < turns.end)
            end = static_cast<int>(turns.end) + 1;
    }
    // Without a separate Po the turning point belongs to both branches. A count larger
    // than the table (a damaged file) gives no desorption points rather than a wrapped count.
    const int shared = m_poAndT->havePoOverSample == 0 ? 1 : 0;
    gad.DesorptionCount = static_cast<std::uint16_t>(std::max(end - adsorption, 0) + shared);

    // The table is cut first: the cycles take the first cycle's end from the kept rows,
    // and against the uncut table a measured Po would end it one row early.
    if (end < rows) {
        gad.Points.SetSize(static_cast<std::uint16_t>(end));
        gad.BuildCycles(points);
    }
    return status;
}
