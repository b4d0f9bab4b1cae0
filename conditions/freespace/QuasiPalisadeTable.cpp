/*
 * Looks up reference points by minute in stored order; both value lookups share PointAt and turn
 * its null for an empty table into 0.0.
 */
#include "conditions/freespace/QuasiPalisadeTable.h"

#include <istream>

std::uint16_t CQuasiPalisadeTable::Read(std::istream& in)
{
    return ReadKeepingWholeElements(in);
}

const CQuasiPalisadePoint* CQuasiPalisadeTable::PointAt(std::uint16_t minutes) const
{
    if (m_elements.empty())
        return nullptr;
    // With points at minutes 5 and 10, minute 6 takes the second, and so does 12 through the
    // fallback below.
    for (const CQuasiPalisadePoint& point : m_elements) {
        if (point.minutes >= minutes)
            return &point;
    }
    return &m_elements.back();
}

double CQuasiPalisadeTable::PressureAt(std::uint16_t minutes) const
{
    const CQuasiPalisadePoint* point = PointAt(minutes);
    return point ? point->pressure : 0.0;
}

double CQuasiPalisadeTable::QuantityAt(std::uint16_t minutes) const
{
    const CQuasiPalisadePoint* point = PointAt(minutes);
    return point ? point->quantity : 0.0;
}
