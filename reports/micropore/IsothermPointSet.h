#pragma once
// SIsothermPointSet: the points of one data set as the isotherm report uses them,
// rebuilt on every run: relative and absolute pressure each with the quantity adsorbed,
// the same points in the same order, with the branch counts inside the report's range.

#include <cstdint>

#include "core/data/DynamicTable.h"
#include "core/files/FileSpec.h"
#include "storage/reflection/VXPoint.h"

class CPressureRange;
class GAD;

struct SIsothermPointSet {
    TDynamicTableBase<CVXPoint, 0> relative;
    TDynamicTableBase<CVXPoint, 0> absolute;
    std::uint16_t adsorptionCount = 0;
    std::uint16_t desorptionCount = 0;
    std::uint16_t desorptionStart = 0;
    std::uint8_t hasCycles = 0;
    CFileSpec file;
    std::uint8_t usable = 0;

    // All points of a data set with repeated cycles; otherwise the points of both
    // branches inside the range and not excluded from the isotherm report.
    static SIsothermPointSet Build(const GAD& isotherm, const CPressureRange& range);
};
