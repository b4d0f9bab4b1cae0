#include "instrument/config/ReplyTimeout.h"

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"

namespace {

constexpr int kMaxReplyTimeoutSeconds = 3600;

}  // namespace

int GetReplyTimeoutSeconds()
{
    int seconds = kDefaultReplyTimeoutSeconds;
    GetProgramSettings().GetInt(CIniFile::Private, CStr(u"ReplyTimeout"), seconds, kDefaultReplyTimeoutSeconds);
    if (seconds < 1)
        return kDefaultReplyTimeoutSeconds;
    return seconds > kMaxReplyTimeoutSeconds ? kMaxReplyTimeoutSeconds : seconds;
}

std::uint32_t GetReplyTimeoutMs()
{
    return static_cast<std::uint32_t>(GetReplyTimeoutSeconds()) * 1000u;
}
