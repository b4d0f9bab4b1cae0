/*
 * Interpolates a table of points with piecewise cubics whose node derivatives are weighted from
 * neighbouring slopes by Akima's method. Build thins the points to rising abscissas, stores them
 * from index 1 with helper nodes at both ends, then fills the slopes and derivatives; until it
 * succeeds, Evaluate answers 0. Evaluate remembers its last interval to shorten the next search,
 * so it writes to the object although it is const.
 */
#include "isotherm/numeric/Akima.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double UnusedAbscissa = -308.0;

// Sets a table's size; false when it cannot hold that many entries.
template <class T>
bool Size(TDynamicTableBase<T, 0>& table, unsigned count)
{
    // Checked before the cast, which would otherwise wrap a large count to a small one.
    if (count > TDynamicTableBase<T, 0>::MaxCount)
        return false;
    return table.SetSize(static_cast<std::uint16_t>(count)) == count;
}

}  // namespace

std::uint16_t CAkima::Build(const TDynamicTableBase<CVXPoint, 0>& points, std::uint16_t count,
                            std::uint16_t abscissaIndex, std::uint16_t maxNodes)
{
    // Cleared first, so that an early return leaves the object unbuilt rather than half old and
    // half new.
    m_built = 0;
    m_cachedInterval = 0;
    m_cachedX = UnusedAbscissa;
    // An index of 1 swaps the axes: the second coordinate becomes the abscissa and the first the
    // ordinate.
    m_abscissaIndex = abscissaIndex % 2;
    m_ordinateIndex = m_abscissaIndex == 0 ? 1 : 0;
    m_inputCount = count;
    m_maxNodes = maxNodes;
    // No points gives nothing to interpolate (a node from the table's default
    // element would be made up).
    if (count == 0 || points.GetCount() < count || maxNodes < 3)
        return 0;
    // Takes every m_step-th point when there are more than maxNodes: 250 points with a limit of
    // 100 give 249 / 100 + 1 = 3.
    m_step = static_cast<std::uint16_t>((count - 1) / maxNodes + 1);
    const unsigned kept = std::min(count, maxNodes);
    if (!Size(m_nodes, kept + 4))
        return 0;

    auto set = [this](unsigned node, double x, double y) {
        *m_nodes[static_cast<std::uint16_t>(node)].At(m_abscissaIndex) = x;
        *m_nodes[static_cast<std::uint16_t>(node)].At(m_ordinateIndex) = y;
    };
    set(0, 0, 0);
    m_nodes[1] = points[0];
    double previous = X(1);
    unsigned accepted = 1;
    for (unsigned i = 1; i < count; i += m_step) {
        const double x = *points[static_cast<std::uint16_t>(i)].At(m_abscissaIndex);
        // Strictly rising abscissas keep every later division by a node distance away from 0.
        // Written as a negation, the test also drops a NaN.
        if (!(x > previous))
            continue;  // a turn back (hysteresis) or a repeat
        m_nodes[static_cast<std::uint16_t>(++accepted)] = points[static_cast<std::uint16_t>(i)];
        previous = x;
        if (accepted >= unsigned{maxNodes} - 1)
            break;
    }
    if (accepted == 1) {
        // One node: its ordinate everywhere. The node count says so, whatever an
        // earlier build left.
        m_nodeCount = 1;
        m_built = 1;
        return 1;
    }

    // Two more nodes on the extension of the last segment.
    const auto last = static_cast<std::uint16_t>(accepted);
    const double kx = X(last - 1), ky = Y(last - 1);
    const double lx = X(last), ly = Y(last);
    const double dx = lx - kx;
    const double slope = (ly - ky) / dx;
    set(accepted + 1, lx + dx, ky + slope * (lx + dx - kx));
    set(accepted + 2, lx + 2 * dx, ky + slope * (lx + 2 * dx - kx));
    // Nodes 1 to m_nodeCount - 2 come from the data; the last two are extrapolated and only shape
    // the curve near the end.
    m_nodeCount = static_cast<std::uint16_t>(accepted + 2);
    set(0, 2 * X(1) - X(2), 0);

    const unsigned c = m_nodeCount;
    if (!Size(m_nodes, c + 1) || !Size(m_slopes, c + 4) || !Size(m_derivatives, c + 1))
        return 0;
    for (unsigned k = 1; k + 1 <= c; ++k) {
        const auto n = static_cast<std::uint16_t>(k);
        // The slope from node k to node k + 1 sits at k + 2, which leaves room below for the two
        // extrapolated slopes that node 1 needs.
        m_slopes[static_cast<std::uint16_t>(k + 2)] = (Y(n + 1) - Y(n)) / (X(n + 1) - X(n));
    }
    auto m = [this](unsigned k) -> double& { return m_slopes[static_cast<std::uint16_t>(k)]; };
    m(c + 2) = 2 * m(c + 1) - m(c);
    m(c + 3) = 2 * m(c + 2) - m(c + 1);
    m(2) = 2 * m(3) - m(4);
    m(1) = 2 * m(2) - m(3);
    m(0) = 0;
    m_derivatives[0] = 0;
    for (unsigned k = 1; k <= c; ++k) {
        // Each side's slope is weighted by how much the slopes change on the other side, so the
        // derivative leans towards the smoother side. For slopes 1, 1, 3, 5 at k to k + 3, w1 is 2
        // and w2 is 0, giving 1. With both weights 0 the plain mean avoids 0 / 0.
        const double w1 = std::fabs(m(k + 3) - m(k + 2));
        const double w2 = std::fabs(m(k + 1) - m(k));
        m_derivatives[static_cast<std::uint16_t>(k)] =
            w1 + w2 == 0 ? (m(k + 1) + m(k + 2)) / 2 : (m(k + 2) * w2 + m(k + 1) * w1) / (w1 + w2);
    }
    m_built = 1;
    return 1;
}

double CAkima::Evaluate(double x) const
{
    if (!m_built)
        return 0.0;
    // Two accepted points already make four nodes, so this is the single-node table.
    if (m_nodeCount < 4)
        return Y(1);
    // Outside the data the end ordinates are held; the curve is not extrapolated.
    const auto lastPoint = static_cast<std::uint16_t>(m_nodeCount - 2);
    if (x < X(1))
        return Y(1);
    if (x > X(lastPoint))
        return Y(lastPoint);

    // The search starts at the last interval and moves up or down, so evaluations at neighbouring
    // abscissas take few steps.
    std::uint16_t i = m_cachedInterval;
    if (x >= m_cachedX) {
        while (i <= m_nodeCount && !(x < X(i)))
            ++i;
    } else {
        while (i > 0 && X(i - 1) > x)
            --i;
    }
    i = std::clamp<std::uint16_t>(i, 1, m_nodeCount);

    const double x0 = X(i - 1), y0 = Y(i - 1), y1 = Y(i);
    const double h = X(i) - x0;
    const double d = x - x0;
    const double s = m_slopes[static_cast<std::uint16_t>(i + 1)];
    const double t0 = m_derivatives[static_cast<std::uint16_t>(i - 1)];
    const double t1 = m_derivatives[i];
    // The cubic that meets both ordinates and both derivatives: at d = 0 it gives y0, and at d = h
    // the terms add up to y0 + s x h, which is y1.
    double v = y0 + t0 * d + (3 * s - 2 * t0 - t1) * d * d / h + (t0 + t1 - 2 * s) * d * d * d / (h * h);
    // Never past the two nodes: an overshoot is cut to the nearer ordinate.
    v = y1 > y0 ? std::max(y0, std::min(y1, v)) : std::min(y0, std::max(y1, v));
    m_cachedX = x;
    m_cachedInterval = i;
    return v;
}
