#include "logs/view/OptionsPasswordStore.h"

#include "core/settings/IniFile.h"
#include "core/text/Str.h"

namespace NOptionsPassword {

namespace {

const CStr kKey(u"OptionPresentationPassword");
constexpr int kStoredChars = 200;

}  // namespace

bool Store(CIniFile& settings, const CStr& password, const platform::SPasswordHashLimits& limits)
{
    const auto hash = platform::HashPassword(password.ToUtf8(), limits);
    if (!hash)
        return false;
    settings.WriteString(CIniFile::Private, kKey, CStr::FromUtf8(*hash));
    return true;
}

bool Check(CIniFile& settings, const CStr& entry, const platform::SPasswordHashLimits& limits)
{
    CStr stored;
    settings.GetString(CIniFile::Private, kKey, stored, kStoredChars);
    const std::string storedText = stored.ToUtf8();
    if (platform::IsPasswordHash(storedText))
        return platform::VerifyPassword(storedText, entry.ToUtf8());
    if (stored.Text() != entry.Text())
        return false;
    Store(settings, entry, limits);
    return true;
}

}  // namespace NOptionsPassword
