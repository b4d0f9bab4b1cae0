/*
 * Merges a preset set of relative pressures into the rising rows at the top of a pressure table.
 * InsertSurfaceAreaSet finds the end of that run once with LeadingRunEnd and then moves runEnd
 * along with each inserted row, so rows after the run are shifted down but keep their order.
 */
#include "reports/framework/SurfaceAreaPresets.h"

#include <cmath>
#include <vector>

#include "conditions/tables/PressureTableBase.h"

namespace {

using NPressureData::relativePressure;

// Values this close count as the same pressure; also the placeholder of an empty grid.
constexpr double kSamePressure = 1e-9;

std::vector<double> SetValues(std::uint16_t set)
{
    switch (set) {
    case kSurfaceAreaSinglePoint:
        return {0.3};
    case kSurfaceAreaThreePoints:
        return {0.08, 0.14, 0.2};
    case kSurfaceAreaFivePoints:
        return {0.06, 0.08, 0.12, 0.16, 0.2};
    case kSurfaceAreaLowPoints:
        return {0.01, 0.03, 0.06, 0.08, 0.1};
    default:
        return {};
    }
}

double Relative(const CPressureTableBase& table, int row)
{
    return *table.GetRow(static_cast<std::uint16_t>(row)).GetColumn(relativePressure);
}

void InsertAt(CPressureTableBase& table, int row, double value)
{
    table.InsertRow(CPressureData(0.0, value, 0.0, 0.0, 0), static_cast<std::uint16_t>(row));
}

}  // namespace

int LeadingRunEnd(const CPressureTableBase& table)
{
    const int rows = table.GetCount();
    if (rows < 2)
        return rows - 1;
    // Equal neighbours do not end the run; only a drop does. For 0.1, 0.2, 0.15 the drop is seen
    // at i = 2 and the result is 1.
    for (int i = 1; i < rows; ++i)
        if (Relative(table, i - 1) > Relative(table, i))
            return i - 1;
    return rows - 1;
}

void InsertSurfaceAreaSet(CPressureTableBase& table, std::uint16_t set)
{
    const std::vector<double> values = SetValues(set);
    if (values.empty())
        return;
    int runEnd = LeadingRunEnd(table);
    // Emptying the table takes runEnd from 0 to -1, as for a table that was empty from the start.
    if (table.GetCount() == 1 && Relative(table, 0) == kSamePressure) {
        table.SetSize(0);
        --runEnd;
    }
    for (const double value : values) {
        const int rows = table.GetCount();
        if (rows == 0) {
            InsertAt(table, 0, value);
            runEnd = 0;
            continue;
        }
        if (rows == 1) {
            const double only = Relative(table, 0);
            if (std::fabs(value - only) <= kSamePressure)
                continue;
            InsertAt(table, value > only ? 1 : 0, value);
            ++runEnd;
            continue;
        }
        // With rows 0.05, 0.2, 0.1 and the three-point set, runEnd starts at 1; 0.08 and 0.14 go
        // in before 0.2, which is already there, giving 0.05, 0.08, 0.14, 0.2, 0.1.
        bool placed = false;
        for (int row = 0; row <= runEnd; ++row) {
            const double here = Relative(table, row);
            if (std::fabs(value - here) <= kSamePressure) {
                placed = true;
                break;
            }
            if (here > value) {
                InsertAt(table, row, value);
                ++runEnd;
                placed = true;
                break;
            }
        }
        if (!placed) {
            ++runEnd;
            InsertAt(table, runEnd, value);
        }
    }
}
