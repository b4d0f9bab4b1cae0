#include "app/accounts/AccountFileKey.h"

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"

namespace {

constexpr int kKeySize = 1024;

}  // namespace

std::string ReadAccountFileKeySetting()
{
    CStr key;
    GetProgramSettings().GetString(CIniFile::Private, CStr::FromUtf8(kAccountFileKeySetting), key, kKeySize);
    return key.ToUtf8();
}
