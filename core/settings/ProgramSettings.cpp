#include "core/settings/ProgramSettings.h"

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "platform/ProgramFolder.h"

CFileSpec GetProgramSettingsFile()
{
    CFileSpec file(CStr::FromUtf8(platform::ModulePath().string()));
    file.SetExtension(CStr(u"INI"));
    return file;
}

CIniFile& GetProgramSettings()
{
    static CIniFile settings(GetProgramSettingsFile());
    return settings;
}
