/*
 * Finds the points of a run whose relative pressure is 1 or more and words the result for two
 * places. Both text functions search afresh and share Filled, differing only in the format they
 * load.
 */
#include "isotherm/collected/PointsAbovePo.h"

#include "conditions/points/PressureData.h"
#include "conditions/tables/PressureTable.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"

namespace {

constexpr unsigned kNotePointsAbovePo = 38177;
constexpr unsigned kTextPointsAbovePo = 38176;

CStr RatioText(double ratio)
{
    return CStr(MakeFormat(CStr(u"%.4f")) % ratio);
}

CStr Filled(unsigned id, const SPointsAbovePo& found)
{
    // No such point gives an empty text, so no "0 of 40" is ever written.
    if (found.count == 0)
        return CStr();
    return CStr(LoadFormat(id) % found.count % found.of % RatioText(found.highest).ToWide());
}

}  // namespace

SPointsAbovePo FindPointsAbovePo(const CGasAdsCollectedData& data)
{
    SPointsAbovePo found;
    const CPressureTable& points = data.GetPressTable().GetPoints();
    found.of = static_cast<std::uint16_t>(points.GetCount());
    for (std::uint16_t i = 0; i < found.of; ++i) {
        const double* ratio = points.GetRow(i).GetColumn(NPressureData::relativePressure);
        // The negated comparison also skips a NaN, which "*ratio < 1.0" would let through; a row
        // without the column is passed over.
        if (ratio == nullptr || !(*ratio >= 1.0))
            continue;
        ++found.count;
        if (*ratio > found.highest)
            found.highest = *ratio;
    }
    return found;
}

CStr PointsAbovePoNote(const CGasAdsCollectedData& data)
{
    return Filled(kNotePointsAbovePo, FindPointsAbovePo(data));
}

CStr PointsAbovePoText(const CGasAdsCollectedData& data)
{
    return Filled(kTextPointsAbovePo, FindPointsAbovePo(data));
}
