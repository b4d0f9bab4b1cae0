#include "instrument/system/AnalyserStartup.h"

#include <algorithm>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/system/InstInit4810.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "scripts/steps/AnalyserSteps.h"

std::uint32_t CDelayedStartupConfig4810::GetRestartDelay(int /*unit*/) const { return kRestartDelayMs; }

void CDelayedStartupConfig4810::StartUnit(int unit, bool restart)
{
    // Owned by the unit's instrument system from here on.
    new CInstInit4810(static_cast<std::uint16_t>(unit), restart);
}

void StartAnalyzerUnits(int /*typeIndex*/)
{
    RegisterAnalyserLogTexts();
    // Read from the file as it stands: no unit start, no settings store made yet.
    int units = 0;
    const CIniFile settings(GetProgramSettingsFile());
    settings.GetInt(CIniFile::Private, CStr(u"Units"), units, 0);
    units = std::min(units, kMaxAnalyserUnits);
    if (units < 1) return;
    RegisterAnalyserSteps();
    SetDelayedStartupConfig(new CDelayedStartupConfig4810);
    GetInitStartupType(0).SetCapacity(kMaxAnalyserUnits);
    for (int unit = 1; unit <= units; ++unit) AddPendingUnit(unit);
    QueueNextStartup();
}
