#include "core/log/ArchiveAppend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/CutLineEnd.h"
#include "platform/DescriptorRead.h"
#include "platform/DescriptorWrite.h"
#include "platform/Sha256.h"

namespace fs = std::filesystem;

namespace NAuditTrail {

namespace {

constexpr std::string_view kArchiveMark("\xFF\xFE", 2);
constexpr std::string_view kFeedUnit("\n\0", 2);

// The cut's units as they are read, split into lines: a line's bytes go into its chain
// step as they come, so a line that spans pieces is hashed whole, as ExtendChain would
// hash it, without being held.
class CArchivedLines {
public:
    explicit CArchivedLines(SSeal& seal) : m_seal(seal) {}

    // A piece of whole little-endian units.
    void Add(const char* bytes, std::size_t size)
    {
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i + 1 < size; i += 2) {
            if (!m_inLine)
                BeginLine();
            if (bytes[i] == '\n' && bytes[i + 1] == '\0') {
                Hash(bytes + lineStart, i + 2 - lineStart);
                EndLine();
                lineStart = i + 2;
            }
        }
        if (m_inLine)
            Hash(bytes + lineStart, size - lineStart);
    }

    // Ends a last line that has no feed with one; false when there was none to end.
    bool EndLastLine()
    {
        if (!m_inLine)
            return false;
        Hash(kFeedUnit.data(), kFeedUnit.size());
        EndLine();
        return true;
    }

private:
    void BeginLine()
    {
        m_inLine = true;
        if (m_seal.archivedLines >= m_seal.base)
            m_step.emplace(m_seal.archivedDigest);
    }
    void Hash(const char* bytes, std::size_t size)
    {
        if (m_step)
            m_step->Add(bytes, size);
    }
    void EndLine()
    {
        if (m_step) {
            m_seal.archivedDigest = m_step->Finish();
            m_step.reset();
        }
        ++m_seal.archivedLines;
        m_inLine = false;
    }

    SSeal& m_seal;
    std::optional<platform::CChainSha256> m_step;
    bool m_inLine = false;
};

// Copies the cut from `from` to the open archive piece by piece, then the feed a last line
// lacks and the seal line of the state it leaves in next, and flushes it to the disk.
bool WriteCut(int archive, bool withMark, std::string_view ending, int from, off_t first, off_t end, SSeal& next)
{
    if (withMark && !platform::WriteAll(archive, kArchiveMark))
        return false;
    if (!platform::WriteAll(archive, ending))
        return false;
    CArchivedLines lines(next);
    std::string buffer(kArchiveChunkBytes, '\0');
    for (off_t offset = first; offset < end;) {
        const auto size = static_cast<std::size_t>(std::min<off_t>(end - offset, kArchiveChunkBytes));
        if (platform::ReadAt(from, buffer.data(), size, offset) != static_cast<ssize_t>(size))
            return false;
        lines.Add(buffer.data(), size);
        if (!platform::WriteAll(archive, std::string_view(buffer.data(), size)))
            return false;
        offset += static_cast<off_t>(size);
    }
    std::string tail;
    if (lines.EndLastLine())
        tail = kFeedUnit;
    tail += ToUtf16LE(SealLine(next.archivedLines, next.archivedDigest));
    tail += kFeedUnit;
    return platform::WriteAll(archive, tail) && ::fsync(archive) == 0;
}

int OpenArchiveForAppend(const fs::path& archive, int flags)
{
    int fd;
    do {
        fd = ::open(archive.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | flags, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

bool AppendToArchive(const fs::path& log, int from, off_t first, off_t end, SSeal& seal)
{
    // Whole units only: an odd last byte is no character.
    if (end > first)
        end -= (end - first) % 2;
    else
        end = first;

    const fs::path archive = ArchivePath(log);
    std::error_code ec;
    const bool existed = fs::exists(archive, ec);
    if (existed)
        ::chmod(archive.c_str(), 0644);
    // Made here (not merely found) is what a failed append removes again.
    bool created = false;
    int fd = OpenArchiveForAppend(archive, 0);
    if (fd < 0 && errno == ENOENT) {
        fd = OpenArchiveForAppend(archive, O_CREAT | O_EXCL);
        created = fd >= 0;
    }
    if (fd < 0) {
        if (existed)
            ::chmod(archive.c_str(), 0444);
        return false;
    }
    struct stat status {};
    const bool measured = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const off_t before = measured ? status.st_size : 0;
    SSeal next = seal;
    // A cut last line (the archive damaged since the start that ended one) is ended first,
    // so that the cut's lines stay whole.
    const std::string ending = measured ? CutLineEnding(fd, before) : std::string();
    bool ok = measured && WriteCut(fd, before == 0, ending, from, first, end, next);
    if (::close(fd) != 0)
        ok = false;
    // A part of the cut in the archive would be lines that are still in the log.
    if (!ok && created) {
        ::unlink(archive.c_str());
        return false;
    }
    if (!ok && measured)
        (void)::truncate(archive.c_str(), before);
    ::chmod(archive.c_str(), 0444);
    if (ok)
        seal = next;
    return ok;
}

bool EndCutArchiveLine(const fs::path& log)
{
    const fs::path archive = ArchivePath(log);
    struct stat status {};
    if (::stat(archive.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    ::chmod(archive.c_str(), 0644);
    bool ended = false;
    const int fd = OpenArchiveForAppend(archive, 0);
    if (fd >= 0) {
        const off_t before = ::fstat(fd, &status) == 0 ? status.st_size : 0;
        const std::string ending = CutLineEnding(fd, before);
        if (!ending.empty()) {
            ended = platform::WriteAll(fd, ending) && ::fsync(fd) == 0;
            if (!ended)
                (void)::ftruncate(fd, before);
        }
        ::close(fd);
    }
    ::chmod(archive.c_str(), 0444);
    return ended;
}

}  // namespace NAuditTrail
