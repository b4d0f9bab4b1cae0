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
    // One held file's lines to the reader and to the checker's side for that file; false once
    // the progress has stopped the reading. A missing file has no lines; its length 0 reads nothing.
    using CheckLine = void (NAuditTrail::CTrailChecker::*)(std::u16string_view);
    const auto readFile = [&](const std::shared_ptr<const CAuditTrailHeldFile>& held, std::uint64_t bytes,
                              std::uint64_t base, CheckLine check) {
        if (held && bytes > 0)
            NAuditTrail::ForEachUtf16LineOfOpenFile(
                held->Descriptor(), bytes,
                [&](std::u16string_view line) {
                    reader.AddLine(line);
                    if (checker)
                        (checker->*check)(line);
                },
                chunk(base));
        return !stopped;
    };
    if (!readFile(files.heldArchive, files.archiveBytes, 0, &NAuditTrail::CTrailChecker::AddArchiveLine) ||
        !readFile(files.heldLog, files.logBytes, files.archiveBytes, &NAuditTrail::CTrailChecker::AddLogLine))
        return false;
    reader.Finish();
    return true;
}
