#pragma once
// Akima's local cubic interpolant through a table of points: the isotherm smoothing
// derives from it, and report types interpolate isotherm and reference curves with
// it. Either coordinate of the points can serve as the abscissa. Past the last
// segment the curve is extended linearly, between two nodes the cubic is held
// between their ordinates, and outside the accepted points the end ordinates hold.

#include <cstdint>

#include "core/data/DynamicTable.h"
#include "storage/reflection/VXPoint.h"

class CAkima {
public:
    // What every caller passes as the most nodes a build keeps.
    static constexpr std::uint16_t DefaultMaxNodes = 2500;

    CAkima() = default;
    virtual ~CAkima() = default;
    CAkima(const CAkima&) = default;
    CAkima& operator=(const CAkima&) = default;

    // Builds the curve through the first count points, which must come in the order
    // of the abscissa (coordinate abscissaIndex). A point whose abscissa does not
    // exceed the last accepted one is skipped; long tables are thinned to at most
    // maxNodes - 1 points. Non-zero on success; fails (not built) when the table is
    // shorter than count, count is 0 or maxNodes is below 3.
    std::uint16_t Build(const TDynamicTableBase<CVXPoint, 0>& points, std::uint16_t count,
                        std::uint16_t abscissaIndex, std::uint16_t maxNodes);

    // The interpolated ordinate at x; 0 when not built. Sweeps over increasing or
    // decreasing x walk only the nodes in between.
    double Evaluate(double x) const;

    bool IsBuilt() const { return m_built != 0; }

protected:
    double X(std::uint16_t node) const { return *m_nodes[node].At(m_abscissaIndex); }
    double Y(std::uint16_t node) const { return *m_nodes[node].At(m_ordinateIndex); }

    // The evaluation cache: it changes no answer.
    mutable double m_cachedX = -308.0;
    mutable std::uint16_t m_cachedInterval = 0;
    std::uint16_t m_nodeCount = 0;  // index of the last node
    std::uint16_t m_built = 0;
    std::uint16_t m_abscissaIndex = 0;
    std::uint16_t m_ordinateIndex = 1;
    // Node 0 is a placeholder before the first point, the last two continue the
    // last segment. slopes[k + 2] is the slope from node k to node k + 1.
    TDynamicTableBase<CVXPoint, 0> m_nodes;
    TDynamicTableBase<double, 0> m_slopes;
    TDynamicTableBase<double, 0> m_derivatives;
    std::uint16_t m_inputCount = 0;
    std::uint16_t m_maxNodes = DefaultMaxNodes;
    std::uint16_t m_step = 1;
};
