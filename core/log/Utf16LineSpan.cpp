#include "core/log/Utf16LineSpan.h"

#include <algorithm>
#include <string>

#include "platform/DescriptorRead.h"

namespace NAuditTrail {

namespace {

constexpr std::uint64_t kReadPiece = 64 * 1024;

ssize_t ReadAt(int fd, char* bytes, std::size_t count, std::uint64_t offset)
{
    return platform::ReadAt(fd, bytes, count, static_cast<off_t>(offset));
}

}  // namespace

SUtf16Text Utf16TextOf(int fd, std::uint64_t bytes)
{
    SUtf16Text text;
    unsigned char mark[2] = {0, 0};
    if (bytes < 2 || ReadAt(fd, reinterpret_cast<char*>(mark), 2, 0) != 2) {
        text.start = bytes;
        return text;
    }
    if (mark[0] == 0xFF && mark[1] == 0xFE) {
        text.bigEndian = false;
        text.start = 2;
    } else if (mark[0] == 0xFE && mark[1] == 0xFF) {
        text.start = 2;
    }
    return text;
}

bool ForEachUtf16LineBetween(int fd, const SUtf16Text& text, std::uint64_t from, std::uint64_t to,
                             const SpanLineSink& sink, const SpanReadDone& done)
{
    from = std::max(from, text.start);
    // Whole units only: an odd last byte is no character.
    if (to > from)
        to -= (to - from) % 2;
    std::string buffer(static_cast<std::size_t>(std::min<std::uint64_t>(kReadPiece, to > from ? to - from : 0)), '\0');
    std::u16string line;
    std::uint64_t lineStart = from;
    std::uint64_t at = from;
    while (at < to) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), to - at));
        const ssize_t got = ReadAt(fd, buffer.data(), want, at);
        if (got <= 0)
            break;  // unreadable, or shorter than it was: the lines up to here
        const auto count = static_cast<std::size_t>(got) & ~static_cast<std::size_t>(1);
        for (std::size_t i = 0; i < count; i += 2) {
            const auto a = static_cast<unsigned char>(buffer[i]);
            const auto b = static_cast<unsigned char>(buffer[i + 1]);
            const auto unit = static_cast<char16_t>(text.bigEndian ? (a << 8 | b) : (b << 8 | a));
            if (unit == u'\n') {
                sink(lineStart, line);
                line.clear();
                lineStart = at + i + 2;
            } else {
                line.push_back(unit);
            }
        }
        at += count;
        if (done && !done(at))
            return false;
        if (count < want)
            break;
    }
    if (!line.empty())
        sink(lineStart, line);
    return true;
}

}  // namespace NAuditTrail
