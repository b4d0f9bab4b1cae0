/*
 * Collects the reference lines of a graph in a fixed array and pulls one isotherm's points into
 * two tables, from which quantities can be scaled to standard pressure.
 */
#include "reports/micropore/ReferenceGraph.h"

#include "conditions/points/PressureData.h"
#include "reports/framework/isodata/GAD.h"

namespace {

constexpr double kStandardPressure = 760.0;  // mmHg

}  // namespace

bool SReferenceGraph::AddLine(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4)
{
    if (lineCount >= kMaxLines)
        return false;
    SReferenceLine& line = lines[static_cast<std::size_t>(lineCount++)];
    // Clears the slot first, because pointCount is counted up from 0 below.
    line = SReferenceLine();
    line.color = kBlue;
    const double xs[] = {x0, x1, x2, x3, x4};
    const double ys[] = {y0, y1, y2, y3, y4};
    for (int k = 0; k < SReferenceLine::kMaxPoints; ++k) {
        // The first point is stored without this test, so a line has at least one point.
        // AddLine(0, 0, 1, 5) stops at k = 2 with pointCount 2.
        if (k > 0 && xs[k] == kEnd)
            break;
        line.x[static_cast<std::size_t>(k)] = xs[k];
        line.y[static_cast<std::size_t>(k)] = ys[k];
        ++line.pointCount;
    }
    return true;
}

SReferenceLine* SReferenceGraph::LastLine()
{
    return lineCount > 0 ? &lines[static_cast<std::size_t>(lineCount - 1)] : nullptr;
}

void SReferenceGraph::ClearLines()
{
    lineCount = 0;
    lines.fill(SReferenceLine());
}

SReferencePoints SReferencePoints::Build(const GAD& isotherm)
{
    SReferencePoints set;
    set.adsorptionCount = isotherm.AdsorptionCount;
    isotherm.Points.GetIsothermPoints(set.relative, NPressureData::relativePressure);
    isotherm.Points.GetIsothermPoints(set.pressure, NPressureData::correctedPressure);
    set.hasPoints = set.relative.GetCount() > 0 ? 1 : 0;
    return set;
}

double SReferencePoints::NormalisedQuantity(std::size_t k) const
{
    // Keeps the division below away from zero. A quantity of 50 at 380 mmHg gives 50 x 760 / 380 =
    // 100.
    if (k >= pressure.GetCount() || pressure[k].X() == 0.0)
        return 0.0;
    const double quantity = k < relative.GetCount() ? relative[k].Y() : 0.0;
    return quantity * kStandardPressure / pressure[k].X();
}
