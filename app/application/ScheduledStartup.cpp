#include "app/application/ScheduledStartup.h"

#include <string>

#include "core/log/LogMessage.h"
#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Str.h"

void RunScheduledStartup(int unitType) {
    int timeout = kDefaultCommTimeoutSeconds;
    // Read afresh each time: the user may have changed it since the last start-up.
    const CIniFile settings(GetProgramSettingsFile());
    settings.GetInt(CIniFile::Private, CStr(u"CommTimeout"), timeout, kDefaultCommTimeoutSeconds);
    CLogMessage().Log(CStr::FromUtf8("No instrument start-up for unit type " + std::to_string(unitType) +
                                     " (time-out " + std::to_string(timeout) + " s)"));
}

LRESULT OnScheduledStartup(UINT message, WPARAM, LPARAM) {
    if (message < kScheduledStartupMessage || message > kLastScheduledStartupMessage) return 0;
    RunScheduledStartup(static_cast<int>(message - kScheduledStartupMessage));
    return 1;
}

