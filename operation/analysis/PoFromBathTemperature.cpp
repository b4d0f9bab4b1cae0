#include "operation/analysis/PoFromBathTemperature.h"

#include <algorithm>

#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/text/Format.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/PoLookups.h"
#include "isotherm/numeric/PsatVsT.h"
#include "operation/analysis/SetupBlock.h"

namespace {

// "The entered p° lies outside the adsorptive's saturation pressures (%1%), ..." and the
// same for the entered bath temperature; %1% is the pressure unit.
constexpr unsigned kPoOutsideSaturationTable = 6607;
constexpr unsigned kBathOutsideSaturationTableRefused = 6608;

bool OutsideOf(double value, double first, double last)
{
    return value < std::min(first, last) || value > std::max(first, last);
}

}  // namespace

std::optional<CStr> SaturationRangeRefusal(const PoAndTDC& po, const CPsatVsT& table)
{
    return SaturationRangeRefusal(po, table, po.enteredTemperature.GetValue());
}

std::optional<CStr> SaturationRangeRefusal(const PoAndTDC& po, const CPsatVsT& table, double bath)
{
    const int last = table.GetCount() - 1;
    if (last < 0)
        return std::nullopt;
    const auto poType = static_cast<PoEnum>(po.PoType);
    const auto temperatureType = static_cast<TempEnum>(po.temperatureType);
    const CStr unit = DPressureAbs().GetUnitText();
    // The bath temperature follows from the entered p° through the table: only within it.
    if (poType == PoEnum::Enter && temperatureType == TempEnum::CalculatedFromPo &&
        OutsideOf(po.GetPo().GetValue(), table.GetPsat(0), table.GetPsat(last)))
        return CStr(LoadFormat(kPoOutsideSaturationTable) % unit);
    // p° follows from the entered bath temperature through the table: only within it.
    if (poType == PoEnum::CalculateFromTemperature && temperatureType == TempEnum::Entered &&
        OutsideOf(bath, table.GetTemperature(0), table.GetTemperature(last)))
        return CStr(LoadFormat(kBathOutsideSaturationTableRefused) % unit);
    return std::nullopt;
}

double PoCalculatedAtBath(const CAdsorptiveDataSubset& adsorptive, double bath)
{
    const float sent = static_cast<float>(bath);
    const CGasCompressibilityTable& properties = adsorptive.GetGasTable();
    if (const double fromProperties = properties.IsEmpty() ? 0.0 : NPoLookup::PsatAtTemperature(properties, sent);
        fromProperties > 0.0)
        return fromProperties;
    return NPoLookup::PsatAtTemperature(setup_block::AnalyserPsatTable(adsorptive.GetPsatVsT()), sent);
}
