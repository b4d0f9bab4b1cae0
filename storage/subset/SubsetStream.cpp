#include "storage/subset/SubsetStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <istream>
#include <streambuf>

// Reads the file through pread from a start offset on; the stream positions it
// reports are relative to that start, as a stream over the block body expects.
class CSubsetStream::ReadBuffer : public std::streambuf {
public:
    explicit ReadBuffer(int fd) : m_fd(fd) {}

    void Reset(std::uint64_t start)
    {
        m_start = start;
        m_next = start;
        m_error = 0;
        setg(m_buffer, m_buffer, m_buffer);
    }
    int Error() const { return m_error; }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        ssize_t got;
        do {
            got = ::pread(m_fd, m_buffer, sizeof m_buffer, static_cast<off_t>(m_next));
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            if (got < 0)
                m_error = errno;
            setg(m_buffer, m_buffer, m_buffer);
            return traits_type::eof();
        }
        m_next += static_cast<std::uint64_t>(got);
        setg(m_buffer, m_buffer, m_buffer + got);
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in))
            return pos_type(off_type(-1));
        const std::uint64_t current = m_next - static_cast<std::uint64_t>(egptr() - gptr());
        std::int64_t base = 0;
        if (dir == std::ios_base::cur)
            base = static_cast<std::int64_t>(current - m_start);
        else if (dir == std::ios_base::end)
            return pos_type(off_type(-1));  // nobody needs it; the file may be growing
        return seekpos(pos_type(base + off), which);
    }

    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in) || off_type(pos) < 0)
            return pos_type(off_type(-1));
        m_next = m_start + static_cast<std::uint64_t>(off_type(pos));
        setg(m_buffer, m_buffer, m_buffer);
        return pos;
    }

private:
    int m_fd;
    std::uint64_t m_start = 0;
    std::uint64_t m_next = 0;
    int m_error = 0;
    char m_buffer[8192];
};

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
    m_readStream.reset();
    m_readBuffer.reset();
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

std::istream& CSubsetStream::StreamAt(std::uint64_t offset)
{
    if (!m_readBuffer) {
        m_readBuffer = std::make_unique<ReadBuffer>(m_fd);
        m_readStream = std::make_unique<std::istream>(m_readBuffer.get());
    }
    m_readBuffer->Reset(offset);
    m_readStream->clear();
    return *m_readStream;
}

int CSubsetStream::StreamError() const
{
    return m_readBuffer ? m_readBuffer->Error() : 0;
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
