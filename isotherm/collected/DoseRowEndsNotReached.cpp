#include "isotherm/collected/DoseRowEndsNotReached.h"

#include <algorithm>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/points/PressureData.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"

namespace {

// An absolute row's end is held as its pressure over 1000.
constexpr double kAbsoluteRowEndScale = 1000.0;
// A point at a row's end reads it within the rounding of single precision.
constexpr double kRowEndReadRounding = 1e-6;

}  // namespace

std::size_t DoseRowEndsNotReached(const CGasAdsCollectedData& data, const CGasAdsAnalysisCond& conditions)
{
    if (conditions.IsoCollectType != CGasAdsAnalysisCond::EIsoCollectType::Dosing)
        return 0;
    const CGasCollPressTable& table = data.GetPressTable();
    const std::uint16_t adsorption = std::min(table.GetAdsorptionCount(), table.GetPointCount());
    if (adsorption == 0)
        return 0;
    const bool absolute = conditions.AbsolutePressure != 0;
    // The p° each point is reduced with: its pressure over its p/p° (0: it has none).
    std::vector<double> pointPo(adsorption, 0.0);
    bool anyPo = false;
    for (std::uint16_t j = 0; j < adsorption; ++j) {
        const CPressureData& point = table.GetPoints().GetRow(j);
        const double relative = *point.GetColumn(NPressureData::relativePressure);
        if (relative > 0.0)
            pointPo[j] = *point.GetColumn(NPressureData::correctedPressure) / relative;
        anyPo = anyPo || pointPo[j] > 0.0;
    }
    // Without a p/p° no relative end can be set against the points.
    if (!absolute && !anyPo)
        return 0;
    const CGasAdsDoseOpt& doses = conditions.DoseOptions;
    std::size_t notReached = 0;
    for (std::uint16_t i = 0; i < doses.GetRisingRowCount(); ++i) {
        const CGasAdsDoseOptEntry* row = doses.GetRow(i);
        const double end = row != nullptr ? row->GetPressure().GetValue() : 0.0;
        if (!(end > 0.0))
            continue;
        bool reached = false;
        for (std::uint16_t j = 0; j < adsorption && !reached; ++j) {
            const double measured = *table.GetPoints().GetRow(j).GetColumn(NPressureData::measuredPressure);
            const double endPressure = end * (absolute ? kAbsoluteRowEndScale : pointPo[j]);
            reached = endPressure > 0.0 && measured >= endPressure * (1.0 - kRowEndReadRounding);
        }
        if (!reached)
            ++notReached;
    }
    return notReached;
}
