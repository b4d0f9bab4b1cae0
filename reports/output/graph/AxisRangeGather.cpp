#include "reports/output/graph/AxisRangeGather.h"

#include <algorithm>
#include <cmath>

bool CAxisRangeGather::Add(double from, double to)
{
    if (!std::isfinite(from) || !std::isfinite(to) || from > to)
        return false;
    if (!m_contributed) {
        m_from = from;
        m_to = to;
        m_contributed = true;
        return true;
    }
    m_from = std::min(m_from, from);
    m_to = std::max(m_to, to);
    return true;
}
