#include "app/application/SingleInstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SInstanceLock::SInstanceLock(const std::filesystem::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = errno;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_error = errno;
        ::close(fd);
        return;
    }
    m_fd = fd;
}

SInstanceLock::~SInstanceLock() {
    // Closing the descriptor releases the lock; the file stays for the next copy.
    if (m_fd >= 0) ::close(m_fd);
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
