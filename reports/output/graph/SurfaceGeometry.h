#pragma once
// The quadrilaterals of a graph's surface: one between each two neighbouring series over
// each two neighbouring x values, limited to the axes' scales, coloured by its highest
// corner (green through blue to red) and shifted along the depth axis by series.

#include <array>
#include <cstdint>
#include <vector>

#include "reports/output/graph/CurveShapes.h"

class CGraphAxisScale;
class CRSGraphSurfaceData;

// The colour word (red + 256 green + 65536 blue) of a highest value r on the y scale
// yMinimum .. yMaximum.
std::uint32_t SurfaceColor(double r, double yMinimum, double yMaximum);

struct SSurfaceQuad {
    std::array<SPixelPoint, 4> corners;  // back series at x0 and x1, front series at x1 and x0
    std::uint32_t color = 0;
};

// The quadrilaterals of surface on those axes (depth may be null: no depth shift). Columns
// the surface could not bind, values that are not finite numbers and corners a logarithmic
// axis cannot place are left out.
std::vector<SSurfaceQuad> SurfaceQuads(const CRSGraphSurfaceData& surface, const CGraphAxisScale& xAxis,
                                       const CGraphAxisScale& yAxis, const CGraphAxisScale* depthAxis);
