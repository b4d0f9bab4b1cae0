#pragma once
// Whether two point tables hold the same points, coordinate for coordinate: the fit
// reports keep what they derived from a table while it stays the same.

#include <algorithm>

#include "core/data/DynamicTable.h"
#include "storage/reflection/VXPoint.h"

// Equal counts and equal coordinates (a NaN never matches).
inline bool SamePoints(const TDynamicTableBase<CVXPoint, 0>& a, const TDynamicTableBase<CVXPoint, 0>& b)
{
    return a.GetCount() == b.GetCount() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const CVXPoint& p, const CVXPoint& q) { return p.X() == q.X() && p.Y() == q.Y(); });
}
