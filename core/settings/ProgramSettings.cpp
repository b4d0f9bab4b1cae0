#include "core/settings/ProgramSettings.h"

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "platform/ProgramFolder.h"

CFileSpec GetProgramSettingsFile()
{
    return CFileSpec(CStr::FromUtf8(platform::ProgramSettingsPath().string()));
}

CIniFile& GetProgramSettings()
{
    static CIniFile settings(GetProgramSettingsFile());
    return settings;
}
