#include "operation/analysis/AnalyserHeldReason.h"

#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"

namespace {

constexpr unsigned kHeldByWindowText = 39605;
constexpr unsigned kHeldByCalibrationText = 39606;
constexpr unsigned kPortsInUseText = 39607;
// The titles of the high, krypton and micropore analysis windows (kinds 1 to 3), "%d" the unit.
constexpr unsigned kHolderTitles[] = {30157, 30158, 30159};

}  // namespace

CStr WhyAnalyserHeld(const CInstConfig4810& config, bool portsToo)
{
    for (int kind = 1; kind <= 3; ++kind)
        if (config.IsAnalysisWizardBusy(kind)) {
            const CStr title(LoadFormat(kHolderTitles[kind - 1]) % config.GetUnitNumber());
            return CStr(LoadFormat(kHeldByWindowText) % title);
        }
    if (config.IsAnalysisCalibrationBusy())
        return CStr(kHeldByCalibrationText);
    if (!portsToo || !config.AnyAnalysisPortInUse())
        return CStr();
    CStr ports;
    for (int port = 0; port < CInstConfig4810::kAnalysisPortCount; ++port)
        if (config.IsAnalysisPortInUse(port)) {
            if (!ports.IsEmpty())
                ports += CStr(u", ");
            ports += MakeFormat(CStr(u"%1%")) % (port + 1);
        }
    return CStr(LoadFormat(kPortsInUseText) % ports);
}
