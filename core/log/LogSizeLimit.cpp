/*
 * Reads the log's size limit in kilobytes and returns it in bytes, held between a floor and a
 * ceiling.
 */
#include "core/log/LogSizeLimit.h"

#include <filesystem>
#include <limits>

#include "core/files/FileSpec.h"
#include "platform/PrivateProfile.h"

std::uint32_t ReadLogSizeLimit(const CFileSpec& settingsFile) {
    constexpr int kDefaultKilobytes = 400;
    constexpr std::uint32_t kLargestKilobytes = std::numeric_limits<std::uint32_t>::max() / 1024;
    const std::filesystem::path file(settingsFile.GetFullPath().ToUtf8());
    const int kilobytes = platform::GetPrivateProfileInt(u"public", u"LogSize", kDefaultKilobytes, file);
    // Zero and negative values end here too, so the cast to unsigned below cannot turn one into a
    // huge limit.
    if (kilobytes < kDefaultKilobytes + 1) return kDefaultKilobytes * 1024u;
    const auto clamped = static_cast<std::uint32_t>(kilobytes) > kLargestKilobytes
                             ? kLargestKilobytes
                             : static_cast<std::uint32_t>(kilobytes);
    return clamped * 1024u;
}
