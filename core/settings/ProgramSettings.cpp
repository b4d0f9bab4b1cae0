#include "core/settings/ProgramSettings.h"

#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "platform/ProgramFolder.h"

CFileSpec GetProgramSettingsFile()
{
    return CFileSpec(CStr::FromUtf8(platform::ProgramSettingsPath().string()));
}

CIniFile& GetProgramSettings()
{
    // The program sets its folder once, at start. A store made earlier for another folder
    // (a test that moves the program folder) stays alive for whoever still holds it, and
    // the store of the folder now in force answers.
    static std::vector<std::unique_ptr<CIniFile>> stores;
    const CFileSpec file = GetProgramSettingsFile();
    if (stores.empty() || stores.back()->GetFileSpec().GetFullPath() != file.GetFullPath())
        stores.push_back(std::make_unique<CIniFile>(file));
    return *stores.back();
}
