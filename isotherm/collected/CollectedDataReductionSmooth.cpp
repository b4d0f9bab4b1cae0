// CGasAdsCollectedData: smoothing the low-pressure end of the isotherm.
#include "isotherm/collected/GasAdsCollectedData.h"

#include "isotherm/collected/IsothermSmooth.h"

bool CGasAdsCollectedData::SmoothIsotherm(CNumVector<double>& correctedPressures,
                                          const CNumVector<double>& quantitiesAdsorbed)
{
    TDynamicTableBase<CVXPoint, 0> points;
    for (unsigned i = 0; i < correctedPressures.GetCount() && i < TDynamicTableBase<CVXPoint, 0>::MaxCount; ++i)
        points.Append(CVXPoint(correctedPressures[i], i < quantitiesAdsorbed.GetCount() ? quantitiesAdsorbed[i] : 0.0));
    CIsothermSmooth smoother;
    if (!smoother.Smooth(GetPo(), points))
        return false;
    // Only a smoothing that was done replaces the pressures: a failed one may still
    // have shifted the whole table, which is no result to report.
    correctedPressures.SetSize(points.GetCount());
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        correctedPressures[i] = points[i].X();
    return true;
}
