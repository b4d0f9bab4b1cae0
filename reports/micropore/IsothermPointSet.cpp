#include "reports/micropore/IsothermPointSet.h"

#include "conditions/points/PressureData.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/IsothermReportType.h"

namespace {

constexpr ReportID kIsothermReport = CIsothermReportType::kReportNumber;

}  // namespace

SIsothermPointSet SIsothermPointSet::Build(const GAD& isotherm, const CPressureRange& range)
{
    SIsothermPointSet set;
    set.hasCycles = isotherm.HasCycles() ? 1 : 0;
    set.file = isotherm.GetFileSpec();
    set.desorptionStart = isotherm.GetBranchStart(false);
    TDynamicTableBase<CVXPoint, 0> branch;
    isotherm.GetPointsInRange(branch, NPressureData::relativePressure, kIsothermReport, range, GAD::Adsorption, false);
    set.adsorptionCount = static_cast<std::uint16_t>(branch.GetCount());
    isotherm.GetPointsInRange(branch, NPressureData::relativePressure, kIsothermReport, range, GAD::Desorption, false);
    set.desorptionCount = static_cast<std::uint16_t>(branch.GetCount());
    if (set.hasCycles != 0) {
        isotherm.GetAllPoints(set.relative, set.absolute);
    } else {
        isotherm.GetPointsInRange(set.relative, NPressureData::relativePressure, kIsothermReport, range, GAD::Both,
                                  false);
        isotherm.GetPointsInRange(set.absolute, NPressureData::correctedPressure, kIsothermReport, range, GAD::Both,
                                  false);
    }
    set.usable = set.relative.GetCount() > 0 && set.adsorptionCount != 0 ? 1 : 0;
    return set;
}
