/*
 * Answers the deferred start-up messages by logging the unit type and the current time-out, which
 * is read from the program settings on each call.
 */
#include "app/application/ScheduledStartup.h"

#include <string>

#include "core/log/LogMessage.h"
#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Str.h"

int ReadCommTimeoutSeconds() {
    int timeout = kDefaultCommTimeoutSeconds;
    const CIniFile settings(GetProgramSettingsFile());
    settings.GetInt(CIniFile::Private, CStr(u"CommTimeout"), timeout, kDefaultCommTimeoutSeconds);
    return timeout;
}

LRESULT OnScheduledStartup(UINT message, WPARAM, LPARAM) {
    if (message < kScheduledStartupMessage || message > kLastScheduledStartupMessage) return 0;
    // The unit type is the offset from the first message: 1334 gives 0 and 1344 gives 10.
    const int unitType = static_cast<int>(message - kScheduledStartupMessage);
    CLogMessage().Log(CStr::FromUtf8("No instrument start-up for unit type " + std::to_string(unitType) +
                                     " (time-out " + std::to_string(ReadCommTimeoutSeconds()) + " s)"));
    return 1;
}
