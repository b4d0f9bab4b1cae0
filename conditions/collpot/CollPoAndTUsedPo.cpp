// The report header's Po of a run: the one its reduction took, with how it was obtained,
// whatever the Po option (entered, measured, calculated), so that every report names it.
#include <algorithm>
#include <vector>

#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/collpot/PoWithUnits.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/text/Format.h"
#include "core/text/Str.h"

namespace {

// "%1% (%2%)": one Po and the option's report text; "%1% to %2% (%3%)": the lowest and the
// highest Po over the run's readings.
constexpr unsigned kTextOnePo = 39550;
constexpr unsigned kTextPoRange = 39551;

}  // namespace

CStr CGasCollPoAndT::GetUsedPoText(bool absoluteTable) const
{
    if (CStr unmeasured = GetUnmeasuredPoText(absoluteTable); !unmeasured.IsEmpty())
        return unmeasured;
    if (!GetPoModel())
        return CStr();
    std::vector<double> values;
    std::vector<std::uint32_t> times;
    GetModelPoAtReadingTimes(values, times);
    if (values.empty())
        return CStr();
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const std::wstring how = PoTypeReportText(PoType, HasDocumentFlag(kFlagMeasureIntervalWording)).ToWide();
    const CStr low = PoWithUnits(*lowest);
    const CStr high = PoWithUnits(*highest);
    if (low == high)
        return CStr(LoadFormat(kTextOnePo) % low.ToWide() % how);
    return CStr(LoadFormat(kTextPoRange) % low.ToWide() % high.ToWide() % how);
}
