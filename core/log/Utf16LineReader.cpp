#include "core/log/Utf16LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/DescriptorRead.h"

namespace NAuditTrail {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

// Closes the descriptor on every way out.
struct SReadDescriptor {
    int fd = -1;
    ~SReadDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Turns bytes into code units and code units into lines, across chunk boundaries.
class CUtf16LineSplitter {
public:
    explicit CUtf16LineSplitter(const LineSink& sink) : m_sink(sink) {}

    void Add(const char* bytes, std::size_t count)
    {
        std::size_t i = 0;
        if (m_atStart) {
            // The byte-order mark decides the order; it is looked for in the first two bytes only.
            while (m_pendingCount < 2 && i < count)
                m_pending[m_pendingCount++] = static_cast<unsigned char>(bytes[i++]);
            if (m_pendingCount < 2)
                return;
            m_atStart = false;
            m_pendingCount = 0;
            if (m_pending[0] == 0xFF && m_pending[1] == 0xFE)
                m_bigEndian = false;
            else if (!(m_pending[0] == 0xFE && m_pending[1] == 0xFF))
                Unit(m_pending[0], m_pending[1]);
        }
        if (m_pendingCount == 1 && i < count) {
            Unit(m_pending[0], static_cast<unsigned char>(bytes[i++]));
            m_pendingCount = 0;
        }
        for (; i + 1 < count; i += 2)
            Unit(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1]));
        if (i < count) {
            m_pending[0] = static_cast<unsigned char>(bytes[i]);
            m_pendingCount = 1;
        }
    }

    void Finish()
    {
        if (!m_line.empty())
            m_sink(m_line);
        m_line.clear();
    }

private:
    void Unit(unsigned char a, unsigned char b)
    {
        const auto unit = static_cast<char16_t>(m_bigEndian ? (a << 8 | b) : (b << 8 | a));
        if (unit == u'\n') {
            m_sink(m_line);
            m_line.clear();
            return;
        }
        m_line.push_back(unit);
    }

    const LineSink& m_sink;
    std::u16string m_line;
    unsigned char m_pending[2] = {0, 0};
    int m_pendingCount = 0;
    bool m_atStart = true;
    bool m_bigEndian = true;
};

}  // namespace

bool ForEachUtf16Line(const std::filesystem::path& file, const LineSink& sink)
{
    return ForEachUtf16LineUpTo(file, UINT64_MAX, sink, {});
}

bool ForEachUtf16LineUpTo(const std::filesystem::path& file, std::uint64_t limit, const LineSink& sink,
                          const ChunkDone& chunkDone)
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
    return ForEachUtf16LineOfOpenFile(in.fd, limit, sink, chunkDone);
}

bool ForEachUtf16LineOfOpenFile(int fd, std::uint64_t limit, const LineSink& sink, const ChunkDone& chunkDone)
{
    CUtf16LineSplitter splitter(sink);
    std::string buffer(kReadChunk, '\0');
    std::uint64_t done = 0;
    while (done < limit) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), limit - done));
        const ssize_t got = platform::ReadAt(fd, buffer.data(), want, static_cast<off_t>(done));
        if (got <= 0)
            break;
        splitter.Add(buffer.data(), static_cast<std::size_t>(got));
        done += static_cast<std::uint64_t>(got);
        if (chunkDone && !chunkDone(done))
            return false;
    }
    splitter.Finish();
    return true;
}

}  // namespace NAuditTrail
