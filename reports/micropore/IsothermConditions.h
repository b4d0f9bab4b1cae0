#pragma once
// The four plausibility checks of the isotherm report over the sample's measured data:
// the free-space ratio, the saturation-pressure readings, the shape of the isotherm and
// the hysteresis at low pressure. Each gives whether it warns and the status and remark
// texts of its row in the report-conditions table.

#include <cstdint>
#include <vector>

class GAD;

struct SIsothermCheck {
    bool warns = false;
    unsigned int status = 0;  // string id
    unsigned int remark = 0;  // string id; 0 for none
};

// One row of the sample's point table, base units.
struct SIsothermRow {
    double relativePressure = 0.0;
    double pressure = 0.0;  // absolute
    double quantity = 0.0;  // cm3 STP per gram
};

// What the checks read from the sample's data set.
struct SIsothermCheckInputs {
    std::vector<SIsothermRow> rows;  // adsorption rows first
    std::size_t adsorptionCount = 0;
    double warmFreeSpace = 0.0;
    double coldFreeSpace = 0.0;
    std::vector<double> saturationReadings;
    // The first and the last entry of the adsorptive's saturation-pressure table; no
    // range without entries.
    bool hasSaturationTable = false;
    double saturationMinimum = 0.0;
    double saturationMaximum = 0.0;
    double sampleMass = 0.0;
    bool freeSpaceCheckOff = false;      // flag 7179
    std::int32_t referenceMaterial = 0;  // the first of flags 1055 to 1059 that is set, else 0
};

namespace NIsothermConditions {

inline constexpr unsigned int kPassed = 32866;
inline constexpr std::int32_t kNoFreeSpaceCheckFlag = 7179;

SIsothermCheck CheckFreeSpaceRatio(double warm, double cold);
SIsothermCheck CheckSaturationPressures(const SIsothermCheckInputs& inputs);
// Pressures and quantities as a person sees them (display units).
SIsothermCheck CheckIsothermShape(const std::vector<SIsothermRow>& displayRows);
// No row and no warning when the data set has no desorption rows: answers false then.
bool CheckLowPressureHysteresis(const SIsothermCheckInputs& inputs, SIsothermCheck& check);

// The inputs of the data set from its points, collected data, adsorptive, sample
// information and sample flags.
SIsothermCheckInputs GatherCheckInputs(const GAD& isotherm);
// The rows in display units, for the shape check.
std::vector<SIsothermRow> DisplayRows(const std::vector<SIsothermRow>& rows);

}  // namespace NIsothermConditions
