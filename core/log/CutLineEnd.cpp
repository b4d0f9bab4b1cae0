#include "core/log/CutLineEnd.h"

#include <algorithm>
#include <string_view>

#include "platform/DescriptorRead.h"
#include "platform/Sha256.h"

namespace NAuditTrail {

namespace {

constexpr off_t kTextStart = 2;  // after the mark
constexpr std::size_t kScanBytes = 64 * 1024;  // even: whole units
constexpr std::string_view kLineFeed("\n\0", 2);

}  // namespace

std::string CutLineEnding(int fd, off_t size)
{
    if (size <= kTextStart)
        return {};
    char last[2] = {};
    if (size % 2 != 0) {
        // The odd byte is the low byte of a unit: made whole, it may be the feed itself.
        if (platform::ReadAt(fd, last, 1, size - 1) != 1)
            return {};
        return last[0] == '\n' ? std::string(1, '\0') : std::string(1, '\0') + std::string(kLineFeed);
    }
    if (platform::ReadAt(fd, last, 2, size - 2) != 2)
        return {};
    return std::string_view(last, 2) == kLineFeed ? std::string() : std::string(kLineFeed);
}

off_t LastLineStart(int fd, off_t end)
{
    end -= (end - kTextStart) % 2;
    std::string buffer(kScanBytes, '\0');
    while (end > kTextStart) {
        const off_t from = std::max<off_t>(kTextStart, end - static_cast<off_t>(kScanBytes));
        const auto size = static_cast<std::size_t>(end - from);
        if (platform::ReadAt(fd, buffer.data(), size, from) != static_cast<ssize_t>(size))
            return kTextStart;
        for (std::size_t i = size; i >= 2; i -= 2)
            if (buffer[i - 2] == '\n' && buffer[i - 1] == '\0')
                return from + static_cast<off_t>(i);
        end = from;
    }
    return kTextStart;
}

std::optional<Digest> ExtendChainOverBytes(const Digest& previous, int fd, off_t start, off_t end)
{
    platform::CChainSha256 step(previous);
    std::string buffer(kScanBytes, '\0');
    for (off_t offset = start; offset < end;) {
        const auto size = static_cast<std::size_t>(std::min<off_t>(end - offset, static_cast<off_t>(kScanBytes)));
        if (platform::ReadAt(fd, buffer.data(), size, offset) != static_cast<ssize_t>(size))
            return std::nullopt;
        step.Add(buffer.data(), size);
        offset += static_cast<off_t>(size);
    }
    step.Add(kLineFeed.data(), kLineFeed.size());
    return step.Finish();
}

}  // namespace NAuditTrail
