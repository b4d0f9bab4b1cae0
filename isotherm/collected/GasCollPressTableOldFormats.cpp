// CGasCollPressTable: the points of older sample formats, with their per-report
// selections turned into exclusion bits (the selections become report ranges later,
// ConvertSelectionsToRanges).
#include <algorithm>
#include <cmath>

#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/OldSamplePoints.h"

namespace {

bool HoldsItsPoints(const SOldSamplePoints& record)
{
    const std::size_t count = record.pointCount;
    return record.pressures.size() >= count && record.quantities.size() >= count && record.minutes.size() >= count &&
           record.flags.size() >= count;
}

std::uint16_t CountWithin(std::int64_t count, std::uint16_t points)
{
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(count, 0, points));
}

// The first point at which both the pressure and the quantity fall below those of
// the point before ends the adsorption branch.
std::uint16_t ScannedAdsorptionCount(const SOldSamplePoints& record)
{
    for (std::uint16_t index = 1; index < record.pointCount; ++index) {
        if (record.pressures[index] < record.pressures[index - 1] &&
            record.quantities[index] < record.quantities[index - 1])
            return index;
    }
    return record.pointCount;
}

}  // namespace

// Quantities are stored per gram. A record without a usable sample mass leaves them
// 0 rather than filling the table with infinities that every reduction would carry.
bool CGasCollPressTable::FillFromOldPoints(const SOldSamplePoints& record, double pressureFactor)
{
    if (!HoldsItsPoints(record))
        return false;
    const double mass = record.sampleMass;
    const bool massUsable = std::isfinite(mass) && mass > 0.0;
    m_points.Clear();
    m_points.SetSize(record.pointCount);
    for (std::uint16_t index = 0; index < record.pointCount; ++index) {
        const double pressure = static_cast<double>(record.pressures[index]) * pressureFactor;
        const double adsorbed = massUsable ? static_cast<double>(record.quantities[index]) / mass : 0.0;
        m_points.GetRow(index) = CPressureData(pressure, 0.0, adsorbed, 0.0, record.minutes[index]);
    }
    return true;
}

bool CGasCollPressTable::LoadFromOldSample(const SOldSamplePoints& record, double po)
{
    const bool relative = record.pressureKind == SOldSamplePoints::kRelativePressures;
    if (!FillFromOldPoints(record, relative ? po : 1.0))
        return false;
    if (relative)
        m_enteredType = NGasCollPressTable::kRelativeEntered;
    m_adsorptionCount = CountWithin(record.adsorptionCount, record.pointCount);
    m_points.SetSelectionsFromOldFlags(record.flags);
    return true;
}

bool CGasCollPressTable::LoadFromOldSampleAbsolute(const SOldSamplePoints& record)
{
    if (!FillFromOldPoints(record, 1.0))
        return false;
    m_adsorptionCount = CountWithin(record.adsorptionCount, record.pointCount);
    m_points.SetSelectionsFromOldFlags(record.flags);
    return true;
}

bool CGasCollPressTable::LoadFromOldSampleAdsorptionOnly(const SOldSamplePoints& record, double po)
{
    const bool relative = record.pressureKind == SOldSamplePoints::kRelativePressures;
    if (!FillFromOldPoints(record, relative ? po : 1.0))
        return false;
    if (relative)
        m_enteredType = NGasCollPressTable::kRelativeEntered;
    m_adsorptionCount = record.pointCount;
    m_points.SetSelectionsFromOldFlagsMicropore(record.flags);
    return true;
}

bool CGasCollPressTable::LoadFromOldSampleScanned(const SOldSamplePoints& record)
{
    if (!FillFromOldPoints(record, 1.0))
        return false;
    m_adsorptionCount = ScannedAdsorptionCount(record);
    m_points.SetSelectionsFromOldPoints(record.flags, record.saturationPressure, record.flagMode);
    return true;
}
