#include "app/application/SingleInstanceLock.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the descriptor is the file the path names now (a releasing copy may have removed
// it between our open and our lock).
bool IsStillThePath(int fd, const std::filesystem::path& file) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// The process id the holder wrote; 0 when there is none yet.
pid_t ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
    if (count <= 0) return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(text, text + count, pid);
    return error == std::errc() && pid > 0 ? pid : 0;
}

void WriteHolder(int fd) {
    const std::string text = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) < 0) {
        // The id only helps to recognise a stale lock; the lock itself is taken.
    }
}

// A holder that has ended (or is a zombie, its files already closed) holds nothing: the
// lock that remains is one of its descriptors some other process inherited.
bool HolderHasEnded(pid_t pid) {
    if (pid <= 0 || pid == ::getpid()) return false;
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size()) return false;
    const char state = line[close + 2];
    return state == 'Z' || state == 'X';
}

}  // namespace

SInstanceLock::SInstanceLock(const std::filesystem::path& lockFile) : m_file(lockFile) {
    // A few rounds at most: each retry follows a file that another copy removed or replaced.
    for (int round = 0; round < 4; ++round) {
        if (TryOnce() == Attempt::Done) return;
    }
    m_error = EWOULDBLOCK;
}

SInstanceLock::Attempt SInstanceLock::TryOnce() {
    const int fd = ::open(m_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = errno;
        return Attempt::Done;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (!IsStillThePath(fd, m_file)) {
            ::close(fd);
            return Attempt::Retry;
        }
        WriteHolder(fd);
        m_fd = fd;
        m_error = 0;
        return Attempt::Done;
    }
    m_error = errno;
    if (m_error == EWOULDBLOCK && HolderHasEnded(ReadHolder(fd)) && IsStillThePath(fd, m_file)) {
        // The copy that took it has ended: a fresh file under the same name is free.
        ::unlink(m_file.c_str());
        ::close(fd);
        return Attempt::Retry;
    }
    ::close(fd);
    return Attempt::Done;
}

SInstanceLock::~SInstanceLock() {
    if (m_fd < 0) return;
    // Removed while still held, so no other copy can take the old file meanwhile; one that
    // opened it before sees that its name has gone and takes a new one.
    if (IsStillThePath(m_fd, m_file)) ::unlink(m_file.c_str());
    ::close(m_fd);
}

std::string SInstanceLock::LockName(const std::string& executableName) {
    return "TolvaneCorporation" + executableName + "ApplicationRuning";
}

std::filesystem::path SInstanceLock::LockFileFor(const std::string& executableName,
                                                 const std::filesystem::path& programFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::filesystem::path folder = programFolder;
    std::error_code ec;
    if (runtime && *runtime && std::filesystem::is_directory(runtime, ec)) folder = runtime;
    return folder / (LockName(executableName) + ".lock");
}
