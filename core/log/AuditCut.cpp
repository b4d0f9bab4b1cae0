#include "core/log/AuditCut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>

namespace fs = std::filesystem;

namespace NAuditTrail {

namespace {

constexpr std::string_view kCutHeader = "vestra audit cut 1\n";

CutStepObserver& Observer()
{
    static CutStepObserver observer = nullptr;
    return observer;
}

std::optional<std::uint64_t> ParseNumber(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::uint64_t SizeOf(const fs::path& file)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : static_cast<std::uint64_t>(size);
}

// Cuts the archive back to bytes (removes it when it had none), read-only again after.
bool RestoreArchive(const fs::path& log, std::uint64_t bytes)
{
    const fs::path archive = ArchivePath(log);
    std::error_code ec;
    if (!fs::exists(archive, ec))
        return true;
    if (bytes == 0)
        return fs::remove(archive, ec) || !fs::exists(archive, ec);
    if (SizeOf(archive) == bytes)
        return true;
    ::chmod(archive.c_str(), 0644);
    const bool cut = ::truncate(archive.c_str(), static_cast<off_t>(bytes)) == 0;
    ::chmod(archive.c_str(), 0444);
    return cut;
}

}  // namespace

fs::path CutMarkerPath(const fs::path& log)
{
    fs::path path = log;
    path.replace_extension(".CUT");
    return path;
}

std::string CutMarkerText(const SCutMarker& marker)
{
    std::string text(kCutHeader);
    text += std::to_string(marker.archiveBytes) + ' ' + std::to_string(marker.logBytes) + '\n';
    text += SealText(marker.seal);
    return text;
}

std::optional<SCutMarker> ParseCutMarker(std::string_view text)
{
    if (!text.starts_with(kCutHeader))
        return std::nullopt;
    text.remove_prefix(kCutHeader.size());
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view sizes = text.substr(0, lineEnd);
    const std::size_t blank = sizes.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const auto archiveBytes = ParseNumber(sizes.substr(0, blank));
    const auto logBytes = ParseNumber(sizes.substr(blank + 1));
    const auto seal = ParseSeal(text.substr(lineEnd + 1));
    if (!archiveBytes || !logBytes || !seal)
        return std::nullopt;
    return SCutMarker{*archiveBytes, *logBytes, *seal};
}

bool BeginCut(const fs::path& log, const SCutMarker& marker)
{
    return ReplaceSmallFile(CutMarkerPath(log), CutMarkerText(marker));
}

void EndCut(const fs::path& log)
{
    std::error_code ec;
    fs::remove(CutMarkerPath(log), ec);
}

bool RollBackCut(const fs::path& log, const SCutMarker& marker)
{
    if (!RestoreArchive(log, marker.archiveBytes) || !WriteSeal(log, marker.seal))
        return false;
    EndCut(log);
    return true;
}

bool RecoverInterruptedCut(const fs::path& log)
{
    const fs::path path = CutMarkerPath(log);
    std::error_code ec;
    if (!fs::exists(path, ec))
        return true;
    const auto text = ReadSmallFile(path);
    const auto marker = text ? ParseCutMarker(*text) : std::nullopt;
    // A marker that cannot be read tells nothing to act on.
    if (!marker) {
        EndCut(log);
        return true;
    }
    // The rewrite shortens the log, and nothing is written to it before the marker goes.
    if (SizeOf(log) != marker->logBytes) {
        EndCut(log);
        return true;
    }
    return RollBackCut(log, *marker);
}

void SetCutStepObserver(CutStepObserver observer) { Observer() = observer; }

void ReportCutStep(ECutStep step)
{
    if (CutStepObserver observer = Observer())
        observer(step);
}

}  // namespace NAuditTrail
