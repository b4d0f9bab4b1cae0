#include "isotherm/collected/AnalyserStoreEnd.h"

#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/points/PressureData.h"
#include "conditions/tables/PressureTable.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"

namespace {

// An absolute target or dose row's end is held as its pressure over 1000.
constexpr double kAbsoluteHeldScale = 1000.0;
// A dose row ends once its pressure reaches its end within this.
constexpr double kRowEndRounding = 1e-6;

double HeldPressure(double held, bool absolute, double po)
{
    return held * (absolute ? kAbsoluteHeldScale : po);
}

// The pressure table's targets after those the run went through (stored or reported not
// reached).
std::vector<double> TargetsAfter(const CGasAdsAnalysisCond& conditions, std::size_t goneThrough, double po)
{
    std::vector<DPressureAbs> absolute;
    std::vector<DPressureRel> relative;
    std::vector<DVolumeAds> doses;
    std::vector<DEquilibrationInterval> intervals;
    int adsorption = 0;
    std::vector<double> after;
    if (!conditions.PressureTable.BuildTargetList(absolute, relative, doses, intervals, adsorption))
        return after;
    for (std::size_t i = goneThrough; i < relative.size(); ++i)
        after.push_back(HeldPressure(relative[i].GetValue(), conditions.AbsolutePressure != 0, po));
    return after;
}

// The dose rows' ends the run did not come to: while it rose, the rising rows' ends above
// its last point and every falling row's; once it fell, the falling rows' ends below it.
std::vector<double> RowEndsAfter(const CGasAdsAnalysisCond& conditions, bool rising, double lastPressure, double po)
{
    const CGasAdsDoseOpt& doses = conditions.DoseOptions;
    const std::uint16_t risingRows = doses.GetRisingRowCount();
    std::vector<double> after;
    for (std::uint16_t i = 0; i < doses.GetRowCount(); ++i) {
        const CGasAdsDoseOptEntry* row = doses.GetRow(i);
        if (row == nullptr)
            continue;
        const double end = HeldPressure(row->GetPressure().GetValue(), conditions.AbsolutePressure != 0, po);
        const bool risingRow = i < risingRows;
        if (rising ? (!risingRow || end > lastPressure * (1.0 + kRowEndRounding))
                   : (!risingRow && end < lastPressure * (1.0 - kRowEndRounding)))
            after.push_back(end);
    }
    return after;
}

}  // namespace

bool FillsAnalyserStore(std::size_t points, std::size_t readings)
{
    return points >= kAnalyserStoreRoom || readings >= kAnalyserStoreRoom;
}

std::optional<SAnalyserStoreEnd> AnalyserStoreEnd(const CGasAdsCollectedData& data,
                                                  const CGasAdsAnalysisCond& conditions, std::size_t unreached)
{
    const CGasCollPressTable& table = data.GetPressTable();
    const std::uint16_t points = table.GetPointCount();
    std::vector<double> readings;
    std::vector<std::uint32_t> times;
    data.GetPoVersusTime(readings, times);
    if (points == 0 || !FillsAnalyserStore(points, readings.size()))
        return std::nullopt;
    SAnalyserStoreEnd end;
    end.points = points;
    const CPressureData& last = table.GetPoints().GetRow(static_cast<std::uint16_t>(points - 1));
    end.lastPressure = *last.GetColumn(NPressureData::correctedPressure);
    end.lastRelative = *last.GetColumn(NPressureData::relativePressure);
    // Relative targets are taken at the p° of the last point.
    const double po = end.lastRelative > 0.0 ? end.lastPressure / end.lastRelative : 0.0;
    end.notComeTo = conditions.IsoCollectType == CGasAdsAnalysisCond::EIsoCollectType::Dosing
                        ? RowEndsAfter(conditions, table.GetAdsorptionCount() >= points, end.lastPressure, po)
                        : TargetsAfter(conditions, points + unreached, po);
    if (end.notComeTo.empty())
        return std::nullopt;
    return end;
}
