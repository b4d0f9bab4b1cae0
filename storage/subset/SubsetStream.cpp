#include "storage/subset/SubsetStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

CSubsetStream::CSubsetStream() = default;

CSubsetStream::~CSubsetStream()
{
    Close();
}

int CSubsetStream::Open(const std::string& path, Access access)
{
    Close();
    const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : EACCES;
        ::close(fd);
        return error;
    }
    m_fd = fd;
    m_writable = access == Access::ReadWrite;
    return 0;
}

int CSubsetStream::Create(const std::string& path)
{
    Close();
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    m_fd = fd;
    m_writable = true;
    return 0;
}

void CSubsetStream::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);  // also ends the lock, which belongs to this open file
    m_fd = -1;
    m_writable = false;
    m_locked = false;
}

std::uint64_t CSubsetStream::Size()
{
    struct stat status {};
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0 || status.st_size < 0)
        return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

int CSubsetStream::ReadAt(std::uint64_t offset, void* buffer, std::size_t n, std::size_t& got)
{
    got = 0;
    if (m_fd < 0)
        return EBADF;
    char* at = static_cast<char*>(buffer);
    while (got < n) {
        const ssize_t r = ::pread(m_fd, at + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return 0;
}

int CSubsetStream::WriteAt(std::uint64_t offset, const void* buffer, std::size_t n)
{
    if (m_fd < 0 || !m_writable)
        return EBADF;
    const char* at = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::pwrite(m_fd, at + done, n - done, static_cast<off_t>(offset + done));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (w == 0)
            return ENOSPC;
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

int CSubsetStream::Sync()
{
    if (m_fd < 0)
        return EBADF;
    if (::fdatasync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;  // EINVAL/EROFS: a file system without syncing; nothing to wait for
    return 0;
}

void CSubsetStream::Unlock()
{
    if (m_fd < 0 || !m_locked)
        return;
    struct flock lock {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(m_fd, F_OFD_SETLK, &lock);
    m_locked = false;
}

int CSubsetStream::TryLockForWriting()
{
    if (m_fd < 0 || !m_writable)
        return EBADF;
    if (m_locked)
        return 0;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file, however it grows
    if (::fcntl(m_fd, F_OFD_SETLK, &lock) != 0) {
        const int error = errno;
        if (error == EAGAIN || error == EACCES)
            return EAGAIN;
        if (error == EINVAL || error == ENOLCK || error == EOPNOTSUPP) {
            m_locked = true;  // a file system without locks: write unguarded
            return 0;
        }
        return error;
    }
    m_locked = true;
    return 0;
}
