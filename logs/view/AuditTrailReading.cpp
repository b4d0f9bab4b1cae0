#include "logs/view/AuditTrailReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/log/AuditTrail.h"
#include "core/log/Utf16LineReader.h"
#include "logs/view/AuditTrailRows.h"

// A file open for reading, closed with its last holder.
class CAuditTrailHeldFile {
public:
    explicit CAuditTrailHeldFile(int fd) : m_fd(fd) {}
    ~CAuditTrailHeldFile() { ::close(m_fd); }
    CAuditTrailHeldFile(const CAuditTrailHeldFile&) = delete;
    CAuditTrailHeldFile& operator=(const CAuditTrailHeldFile&) = delete;

    int Descriptor() const { return m_fd; }

private:
    int m_fd;
};

namespace {

// The regular file open for reading, with its length now; null (0 bytes) when it is missing,
// cannot be opened or is no regular file.
std::shared_ptr<const CAuditTrailHeldFile> HoldFile(const std::filesystem::path& file, std::uint64_t& bytes)
{
    bytes = 0;
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return nullptr;
    auto held = std::make_shared<const CAuditTrailHeldFile>(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    bytes = static_cast<std::uint64_t>(status.st_size);
    return held;
}

}  // namespace

SAuditTrailFiles AuditTrailFilesOf(const std::filesystem::path& log)
{
    SAuditTrailFiles files;
    files.log = log;
    files.archive = NAuditTrail::ArchivePath(log);
    files.heldArchive = HoldFile(files.archive, files.archiveBytes);
    files.heldLog = HoldFile(files.log, files.logBytes);
    return files;
}

bool ReadAuditTrail(const SAuditTrailFiles& files, CAuditTrailReader& reader, NAuditTrail::CTrailChecker* checker,
                    const AuditTrailProgress& progress)
{
    const std::uint64_t total = files.Total();
    bool stopped = false;
    const auto chunk = [&](std::uint64_t base) -> NAuditTrail::ChunkDone {
        if (!progress)
            return {};
        return [&, base](std::uint64_t read) {
            stopped = !progress(base + read, total);
            return !stopped;
        };
    };
    // A missing file has no lines; its length 0 reads nothing.
    if (files.heldArchive && files.archiveBytes > 0)
        NAuditTrail::ForEachUtf16LineOfOpenFile(
            files.heldArchive->Descriptor(), files.archiveBytes,
            [&](std::u16string_view line) {
                reader.AddLine(line);
                if (checker)
                    checker->AddArchiveLine(line);
            },
            chunk(0));
    if (stopped)
        return false;
    if (files.heldLog && files.logBytes > 0)
        NAuditTrail::ForEachUtf16LineOfOpenFile(
            files.heldLog->Descriptor(), files.logBytes,
            [&](std::u16string_view line) {
                reader.AddLine(line);
                if (checker)
                    checker->AddLogLine(line);
            },
            chunk(files.archiveBytes));
    if (stopped)
        return false;
    reader.Finish();
    return true;
}
