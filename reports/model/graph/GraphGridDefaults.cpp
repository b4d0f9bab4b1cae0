#include "reports/model/graph/GraphGridDefaults.h"

#include "reports/model/graph/GraphAxisData.h"

namespace {

SGraphGridDefaults& ProgramGridDefaults()
{
    static SGraphGridDefaults defaults;
    return defaults;
}

std::uint8_t LevelStyle(bool on, bool dotted)
{
    if (!on)
        return kGridNone;
    return dotted ? kGridDotted : kGridSolid;
}

}  // namespace

void SGraphGridDefaults::SetXAxisGrid(CRSGraphAxisData& axis) const
{
    const std::size_t first = axis.linear ? 2 : 0;
    axis.majorGridStyle = LevelStyle(grid[first], majorDotted);
    axis.minorGridStyle = LevelStyle(grid[first + 1], minorDotted);
}

void SGraphGridDefaults::SetYAxisGrid(CRSGraphAxisData& axis) const
{
    if (axis.kind == kAxisRightY) {
        axis.majorGridStyle = axis.minorGridStyle = kGridNone;
        return;
    }
    const std::size_t first = axis.linear ? 6 : 4;
    axis.majorGridStyle = LevelStyle(grid[first], majorDotted);
    axis.minorGridStyle = LevelStyle(grid[first + 1], minorDotted);
}

const SGraphGridDefaults& GetGraphGridDefaults()
{
    return ProgramGridDefaults();
}

void SetGraphGridDefaults(const SGraphGridDefaults& defaults)
{
    ProgramGridDefaults() = defaults;
}
