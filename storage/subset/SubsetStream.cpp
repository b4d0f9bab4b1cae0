/*
 * Wraps one POSIX file descriptor for positioned access, whole-file locking, copying and renaming.
 * Opening and creating both begin with Close, so an object holds at most one file, and Close
 * resets the descriptor, the writable flag and the lock flag together. Most failures come back as
 * errno values, with 0 for success. Writing, flushing and renaming ask the fault seam before their
 * system calls and return its nonzero answer as the error.
 */
#include "storage/subset/SubsetStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "storage/subset/StorageFaultSeam.h"

namespace {

// "a/b.x" gives "a", "/b.x" gives "/" and a bare "b.x" gives ".", so the result can always be
// opened or prefixed to a name.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string RandomSuffix()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    // The array holds 36 characters and a terminator, so sizeof is 37; the distribution includes
    // its upper bound, and 35 is the last real character.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(6, 'a');
    for (char& c : suffix)
        c = kLetters[pick(generator)];
    return suffix;
}

// A failure here does not undo a rename that happened; it is not reported.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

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
    // A directory can be opened read-only, so the type is checked on the open descriptor; the
    // members are set only after this passes.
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
        // O_EXCL makes the existence check and the creation one step, so two programs can't both
        // create the same name. The umask still narrows 0666.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    m_fd = fd;
    m_writable = true;
    return 0;
}

int CSubsetStream::CreateBeside(const std::string& target, std::string& path)
{
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string folder = FolderOf(target);
    // A dot-name without the target's extension keeps the copy out of listings of its kind.
    constexpr int kAttempts = 16;
    int error = EEXIST;
    // Only a name collision is retried, up to 16 times; any other error ends the loop at once. For
    // target "d/a.smp" a candidate looks like "d/.a.smp.save-k3x9ab". Staying in the target's
    // folder keeps the later rename within one file system. On success this object has the new
    // file open, and path is set only then.
    for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
        const std::string candidate = folder + "/." + name + ".save-" + RandomSuffix();
        error = Create(candidate);
        if (error == 0)
            path = candidate;
    }
    return error;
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

// Loops because pread may return fewer bytes than asked. Reaching the end of the file is no error:
// the result is 0 with got below n, so callers must compare the two. After an error got still
// counts the bytes already read.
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
    // An injected failure tears the write half-way, as a disk that fills up does.
    const int injected = NStorageFaultSeam::Inject(NStorageFaultSeam::EStep::Write);
    // With n = 10 an injected failure writes 5 bytes and then returns the injected error from the
    // end of the function.
    if (injected)
        n /= 2;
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
    return injected;
}

int CSubsetStream::Sync()
{
    if (m_fd < 0)
        return EBADF;
    if (const int injected = NStorageFaultSeam::Inject(NStorageFaultSeam::EStep::Flush))
        return injected;
    if (::fdatasync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;  // EINVAL/EROFS: a file system without syncing; nothing to wait for
    return 0;
}

void CSubsetStream::Unlock()
{
    if (m_fd < 0 || !m_locked)
        return;
    // The zeroed l_start and l_len cover the whole file, matching the range taken in
    // TryLockForWriting; open-file-description locks also require l_pid to be 0.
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
        // Systems may report a conflicting lock with either code, so callers get EAGAIN for both.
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

int CSubsetStream::CopyFrom(CSubsetStream& source)
{
    constexpr std::size_t kChunk = 1 << 20;
    const std::uint64_t size = source.Size();
    std::string buffer(static_cast<std::size_t>(std::min<std::uint64_t>(size, kChunk)), '\0');
    for (std::uint64_t done = 0; done < size;) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(size - done, kChunk));
        std::size_t got = 0;
        if (const int error = source.ReadAt(done, buffer.data(), piece, got))
            return error;
        if (got != piece)
            return EIO;  // the file shrank under us
        if (const int error = WriteAt(done, buffer.data(), piece))
            return error;
        done += piece;
    }
    // Cuts off what remains of older, longer content beyond the copied size.
    return ::ftruncate(m_fd, static_cast<off_t>(size)) == 0 ? 0 : errno;
}

int CSubsetStream::TakeModeOf(CSubsetStream& original)
{
    struct stat status {};
    if (m_fd < 0 || original.m_fd < 0 || ::fstat(original.m_fd, &status) != 0)
        return EBADF;
    // The owner is changed before the mode because a change of owner can clear the set-user-ID and
    // set-group-ID bits, which fchmod then restores. A refused fchown is ignored.
    if (status.st_uid != ::geteuid() || status.st_gid != ::getegid())
        (void)::fchown(m_fd, status.st_uid, status.st_gid);  // only a privileged user may
    return ::fchmod(m_fd, status.st_mode & 07777) == 0 ? 0 : errno;
}

bool CSubsetStream::IsFileAt(const std::string& path) const
{
    struct stat mine {};
    struct stat named {};
    if (m_fd < 0 || ::fstat(m_fd, &mine) != 0 || ::stat(path.c_str(), &named) != 0)
        return true;
    // Device and inode together identify a file, so another hard link to this file also counts as
    // the same one.
    return mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

int CSubsetStream::Rename(const std::string& from, const std::string& to, bool replace)
{
    if (const int injected = NStorageFaultSeam::Inject(NStorageFaultSeam::EStep::Rename))
        return injected;
    if (replace) {
        if (::rename(from.c_str(), to.c_str()) != 0)
            return errno;
    } else if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        // Only these two codes mean the no-replace rename is unsupported; others, EEXIST among
        // them, go straight to the caller.
        if (error != EINVAL && error != ENOSYS)
            return error;
        // A file system without the no-replace rename: a hard link refuses an existing name too.
        if (::link(from.c_str(), to.c_str()) != 0)
            return errno;
        ::unlink(from.c_str());
    }
    // The new directory entry is flushed, not the file's data, so callers needing the content on
    // disk must call Sync before renaming.
    SyncFolder(FolderOf(to));
    return 0;
}
