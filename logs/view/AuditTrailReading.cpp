#include "logs/view/AuditTrailReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/log/AuditTrail.h"
#include "logs/view/AuditTrailRows.h"

// The two files as opened for one report; closed with its last reading.
struct SAuditTrailDescriptors {
    int archive = -1;
    int log = -1;
    ~SAuditTrailDescriptors()
    {
        if (archive >= 0)
            ::close(archive);
        if (log >= 0)
            ::close(log);
    }
};

namespace {

// A regular file opened for reading, with its length; -1 and 0 for a missing one.
int OpenRegular(const std::filesystem::path& file, std::uint64_t& bytes)
{
    bytes = 0;
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    bytes = static_cast<std::uint64_t>(status.st_size);
    return fd;
}

}  // namespace

SAuditTrailFiles AuditTrailFilesOf(const std::filesystem::path& log)
{
    SAuditTrailFiles files;
    files.log = log;
    files.archive = NAuditTrail::ArchivePath(log);
    auto open = std::make_shared<SAuditTrailDescriptors>();
    open->archive = OpenRegular(files.archive, files.archiveBytes);
    open->log = OpenRegular(files.log, files.logBytes);
    if (open->archive >= 0)
        files.archiveText = NAuditTrail::Utf16TextOf(open->archive, files.archiveBytes);
    if (open->log >= 0)
        files.logText = NAuditTrail::Utf16TextOf(open->log, files.logBytes);
    files.open = std::move(open);
    return files;
}

namespace {

// The lines of [from, to) of the trail, the log's placed after the archive's; false when
// done stopped it.
bool ReadPlaces(const SAuditTrailFiles& files, std::uint64_t from, std::uint64_t to,
                const std::function<void(std::uint64_t place, std::u16string_view line, bool archived)>& sink,
                const AuditTrailProgress& progress)
{
    if (!files.open)
        return true;
    const std::uint64_t total = files.Total();
    bool stopped = false;
    const auto done = [&](std::uint64_t base) -> NAuditTrail::SpanReadDone {
        if (!progress)
            return {};
        return [&, base](std::uint64_t reached) {
            stopped = !progress(base + reached, total);
            return !stopped;
        };
    };
    if (files.open->archive >= 0 && from < files.archiveBytes) {
        NAuditTrail::ForEachUtf16LineBetween(
            files.open->archive, files.archiveText, from, std::min(to, files.archiveBytes),
            [&](std::uint64_t offset, std::u16string_view line) { sink(offset, line, true); }, done(0));
        if (stopped)
            return false;
    }
    if (files.open->log >= 0 && to > files.archiveBytes) {
        const std::uint64_t base = files.archiveBytes;
        NAuditTrail::ForEachUtf16LineBetween(
            files.open->log, files.logText, from > base ? from - base : 0, std::min(to - base, files.logBytes),
            [&](std::uint64_t offset, std::u16string_view line) { sink(base + offset, line, false); }, done(base));
        if (stopped)
            return false;
    }
    return true;
}

}  // namespace

bool ReadAuditTrail(const SAuditTrailFiles& files, CAuditTrailReader& reader, NAuditTrail::CTrailChecker* checker,
                    const AuditTrailProgress& progress, const AuditTrailRowBegun& rowBegun)
{
    const bool whole = ReadPlaces(
        files, 0, files.Total(),
        [&](std::uint64_t place, std::u16string_view line, bool archived) {
            if (reader.AddLine(line) && rowBegun)
                rowBegun(place);
            if (!checker)
                return;
            if (archived)
                checker->AddArchiveLine(line);
            else
                checker->AddLogLine(line);
        },
        progress);
    if (!whole)
        return false;
    reader.Finish();
    return true;
}

void ReadAuditTrailRows(const SAuditTrailFiles& files, std::uint64_t from, std::uint64_t to,
                        CAuditTrailReader& reader)
{
    ReadPlaces(
        files, from, to, [&](std::uint64_t, std::u16string_view line, bool) { reader.AddLine(line); }, {});
    reader.Finish();
}
