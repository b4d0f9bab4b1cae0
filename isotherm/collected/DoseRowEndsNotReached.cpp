#include "isotherm/collected/DoseRowEndsNotReached.h"

#include <algorithm>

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
    const CGasAdsDoseOpt& doses = conditions.DoseOptions;
    std::size_t notReached = 0;
    for (std::uint16_t i = 0; i < doses.GetRisingRowCount(); ++i) {
        const CGasAdsDoseOptEntry* row = doses.GetRow(i);
        const double end = row != nullptr ? row->GetPressure().GetValue() : 0.0;
        if (!(end > 0.0))
            continue;
        bool reached = false;
        for (std::uint16_t j = 0; j < adsorption && !reached; ++j) {
            const CPressureData& point = table.GetPoints().GetRow(j);
            const double measured = *point.GetColumn(NPressureData::measuredPressure);
            const double corrected = *point.GetColumn(NPressureData::correctedPressure);
            const double relative = *point.GetColumn(NPressureData::relativePressure);
            // The p° the point is reduced with: its pressure over its p/p°.
            const double po = relative > 0.0 ? corrected / relative : 0.0;
            const double endPressure = end * (absolute ? kAbsoluteRowEndScale : po);
            reached = endPressure > 0.0 && measured >= endPressure * (1.0 - kRowEndReadRounding);
        }
        if (!reached)
            ++notReached;
    }
    return notReached;
}
