#include "logs/view/AuditTrailReading.h"

#include <system_error>

#include "core/log/AuditTrail.h"
#include "core/log/Utf16LineReader.h"
#include "logs/view/AuditTrailRows.h"

namespace {

std::uint64_t RegularFileBytes(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return 0;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::uint64_t>(bytes);
}

}  // namespace

SAuditTrailFiles AuditTrailFilesOf(const std::filesystem::path& log)
{
    SAuditTrailFiles files;
    files.log = log;
    files.archive = NAuditTrail::ArchivePath(log);
    files.archiveBytes = RegularFileBytes(files.archive);
    files.logBytes = RegularFileBytes(files.log);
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
    if (files.archiveBytes > 0)
        NAuditTrail::ForEachUtf16LineUpTo(
            files.archive, files.archiveBytes,
            [&](std::u16string_view line) {
                reader.AddLine(line);
                if (checker)
                    checker->AddArchiveLine(line);
            },
            chunk(0));
    if (stopped)
        return false;
    if (files.logBytes > 0)
        NAuditTrail::ForEachUtf16LineUpTo(
            files.log, files.logBytes,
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
