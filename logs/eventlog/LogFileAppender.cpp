#include "logs/eventlog/LogFileAppender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "logs/eventlog/LogRecords.h"
#include "platform/DescriptorWrite.h"

namespace {

constexpr unsigned int kDamagedLogFormat = 3676;  // log file, offset, side file
constexpr std::size_t kTailCopyPieceBytes = 64 * 1024;

std::string AppenderPathOf(const CFileSpec& spec)
{
    return spec.GetFullPath().ToUtf8();
}

// Opens path for reading and appending, made when missing. O_NONBLOCK keeps a pipe
// that holds the name from stopping the program; fstat then turns it away.
int OpenForAppend(const std::string& path)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

CLogFileAppender::SMark MarkOfStatus(const struct stat& status)
{
    CLogFileAppender::SMark mark;
    mark.device = static_cast<std::uint64_t>(status.st_dev);
    mark.inode = static_cast<std::uint64_t>(status.st_ino);
    mark.length = static_cast<std::uint64_t>(status.st_size);
    mark.modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    mark.modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return mark;
}

// Reads length bytes at offset, going on where a signal interrupted the read; false on
// an error or an end before them.
bool ReadWholeAt(int fd, char* buffer, std::size_t length, std::uint64_t offset)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, buffer + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Adds the bytes of fd from `from` to `to` at the end of the side file, flushed to disk;
// what a failed copy wrote of them is taken back.
bool CopyTailToSide(int fd, std::uint64_t from, std::uint64_t to, const std::string& side)
{
    const int out = OpenForAppend(side);
    if (out < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(out, &status) == 0 && S_ISREG(status.st_mode);
    const off_t before = ok ? status.st_size : 0;
    std::vector<char> piece(kTailCopyPieceBytes);
    for (std::uint64_t offset = from; ok && offset < to;) {
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), to - offset));
        ok = ReadWholeAt(fd, piece.data(), length, offset) &&
             platform::WriteAll(out, std::string_view(piece.data(), length));
        offset += length;
    }
    ok = ok && ::fsync(out) == 0;
    if (!ok && S_ISREG(status.st_mode))
        (void)::ftruncate(out, before);
    ok = (::close(out) == 0) && ok;
    return ok;
}

}  // namespace

CLogFileAppender::CLogFileAppender(const CFileSpec& logFile, const CFileSpec& sideFile)
    : m_logFile(logFile), m_sideFile(sideFile)
{
}

bool CLogFileAppender::Append(std::string_view bytes)
{
    std::uint64_t end = 0;
    const int fd = OpenWhole(end);
    if (fd < 0)
        return false;
    bool ok = platform::WriteAll(fd, bytes) && ::fsync(fd) == 0;
    struct stat status {};
    if (!ok) {
        // A record written in part is taken back: the file keeps whole records.
        (void)::ftruncate(fd, static_cast<off_t>(end));
        m_left.reset();
    } else if (::fstat(fd, &status) == 0 && static_cast<std::uint64_t>(status.st_size) == end + bytes.size()) {
        m_left = MarkOfStatus(status);
    } else {
        // Another writer added to the file meanwhile: the next append reads it again.
        m_left.reset();
    }
    if (::close(fd) != 0) {
        ok = false;
        m_left.reset();
    }
    return ok;
}

bool CLogFileAppender::MakeWhole()
{
    std::uint64_t end = 0;
    const int fd = OpenWhole(end);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void CLogFileAppender::Replaced(std::uint64_t length)
{
    struct stat status {};
    const std::string path = AppenderPathOf(m_logFile);
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uint64_t>(status.st_size) == length)
        m_left = MarkOfStatus(status);
    else
        m_left.reset();
}

int CLogFileAppender::OpenWhole(std::uint64_t& end)
{
    if (m_logFile.IsEmpty())
        return -1;
    const int fd = OpenForAppend(AppenderPathOf(m_logFile));
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        m_left.reset();
        return -1;
    }
    const SMark mark = MarkOfStatus(status);
    if (m_left && *m_left == mark) {
        end = mark.length;
        return fd;
    }
    m_left.reset();
    if (!CutDamagedTail(fd, mark, end)) {
        ::close(fd);
        return -1;
    }
    if (::fstat(fd, &status) == 0 && static_cast<std::uint64_t>(status.st_size) == end)
        m_left = MarkOfStatus(status);
    return fd;
}

bool CLogFileAppender::CutDamagedTail(int fd, const SMark& mark, std::uint64_t& end)
{
    const std::string path = AppenderPathOf(m_logFile);
    NInstLog::SLogExtent extent;
    if (!NInstLog::ForEachLogFileRecord(path, [](NInstLog::SStoredRecord&&) {}, extent))
        return false;
    // The records were read through the file's name: it must still be the file open here,
    // unchanged, or the extent found belongs to another.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || MarkOfStatus(named) != mark || extent.totalLength != mark.length)
        return false;
    if (extent.IsDamaged()) {
        // Keep the unreadable bytes before they leave the log file; without that copy
        // the log file stays as it is.
        if (!CopyTailToSide(fd, extent.validLength, extent.totalLength, AppenderPathOf(m_sideFile)))
            return false;
        CLogMessage().Log(CStr(LoadFormat(kDamagedLogFormat) % m_logFile.GetFullPath() % extent.validLength %
                               m_sideFile.GetFullPath()));
        if (::ftruncate(fd, static_cast<off_t>(extent.validLength)) != 0 || ::fsync(fd) != 0)
            return false;
    }
    end = extent.validLength;
    return true;
}
