#include "scripts/editing/unit/CalRowShown.h"

#include "instrument/config/InstConfig4810.h"
#include "scripts/editing/CalDisplayRows.h"

bool IsCalRowShown(const SCalRowDesc& row, const CInstConfig4810& config)
{
    if (row.flag != 0 && !config.GetCapabilityD())
        return false;
    const std::int32_t code = row.visibility;
    if (code < 1 || code > 14)
        return true;
    if (code == 1)
        return config.Has10Torr();
    if (code == 2)
        return config.HasLowPressureGauge();
    // Two rows per port: 3 and 4 need one port, 5 and 6 two, up to 13 and 14 for six.
    const int portsNeeded = (code % 2 == 0 ? code - 4 : code - 3) / 2 + 1;
    return config.GetNumPorts() >= portsNeeded;
}
