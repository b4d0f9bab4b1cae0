#include "core/log/Utf16LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "core/log/Utf16LineSpan.h"

namespace NAuditTrail {

namespace {

// Closes the descriptor on every way out.
struct SReadDescriptor {
    int fd = -1;
    ~SReadDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

bool ForEachUtf16Line(const std::filesystem::path& file, const LineSink& sink)
{
    SReadDescriptor in;
    do {
        in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (in.fd < 0 && errno == EINTR);
    if (in.fd < 0)
        return false;
    struct stat status {};
    if (::fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const auto bytes = static_cast<std::uint64_t>(status.st_size);
    return ForEachUtf16LineBetween(in.fd, Utf16TextOf(in.fd, bytes), 0, bytes,
                                   [&](std::uint64_t, std::u16string_view line) { sink(line); });
}

}  // namespace NAuditTrail
