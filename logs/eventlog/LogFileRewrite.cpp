#include "logs/eventlog/LogFileRewrite.h"

#include <fstream>
#include <string>
#include <system_error>

#include "platform/AtomicFile.h"

namespace NInstLog {

namespace {

// The new file goes beside the file it replaces: beside a link's target, since the
// rename replaces the target and cannot cross file systems.
std::filesystem::path RewriteFolderOf(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error)
            target = std::move(resolved);
    }
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

bool RewriteLogFile(const std::filesystem::path& path, const KeepRecord& keep, std::uint64_t& length)
{
    std::uint64_t count = 0;
    SLogExtent counted;
    if (!ForEachLogFileRecord(path, [&count](SStoredRecord&&) { ++count; }, counted) || counted.IsDamaged())
        return false;

    const std::filesystem::path temp =
        platform::MakeTempFile(RewriteFolderOf(path), "." + path.filename().string() + ".tmp-");
    if (temp.empty())
        return false;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    std::uint64_t index = 0;
    const auto copy = [&](SStoredRecord&& record) {
        // A record added after the count is among the newest.
        const std::uint64_t fromNewest = index < count ? count - 1 - index : 0;
        ++index;
        if (out && keep(record, fromNewest))
            WriteLogRecord(out, record.category, record.time, record.text);
    };
    SLogExtent copied;
    const bool read = ForEachLogFileRecord(path, copy, copied);
    const std::ofstream::pos_type written = out ? out.tellp() : std::ofstream::pos_type(-1);
    out.close();
    if (!read || copied.IsDamaged() || !out || written == std::ofstream::pos_type(-1)) {
        std::error_code error;
        std::filesystem::remove(temp, error);
        return false;
    }
    if (!platform::CommitTempFile(temp, path))
        return false;
    length = static_cast<std::uint64_t>(written);
    return true;
}

}  // namespace NInstLog
