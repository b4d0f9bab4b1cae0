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
    // One file's lines to the reader and to the checker's side for that file; false once the
    // progress has stopped the reading. A missing file has no lines; its length 0 reads nothing.
    using CheckLine = void (NAuditTrail::CTrailChecker::*)(std::u16string_view);
    const auto readFile = [&](const std::filesystem::path& file, std::uint64_t bytes, std::uint64_t base,
                              CheckLine check) {
        if (bytes > 0)
            NAuditTrail::ForEachUtf16LineUpTo(
                file, bytes,
                [&](std::u16string_view line) {
                    reader.AddLine(line);
                    if (checker)
                        (checker->*check)(line);
                },
                chunk(base));
        return !stopped;
    };
    if (!readFile(files.archive, files.archiveBytes, 0, &NAuditTrail::CTrailChecker::AddArchiveLine) ||
        !readFile(files.log, files.logBytes, files.archiveBytes, &NAuditTrail::CTrailChecker::AddLogLine))
        return false;
    reader.Finish();
    return true;
}
