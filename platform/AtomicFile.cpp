#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/DescriptorWrite.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// The process umask without changing it (umask() itself would, racing other threads).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 022;
}

// A symbolic link is replaced through its target, so the link survives the rename.
fs::path ResolveLink(const fs::path& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path target = fs::weakly_canonical(path, ec);
        if (!ec) return target;
    }
    return path;
}

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

int MakeTempDescriptor(const fs::path& folder, std::string_view prefix, fs::path& tempPath) {
    std::string pattern = (folder / (std::string(prefix) + "XXXXXX")).string();
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) tempPath = pattern;
    return fd;
}

// Gives the temporary file the permissions (and, where allowed, the owner) of the file
// it is about to replace.
void MatchPermissions(int fd, const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) (void)::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        ::fchmod(fd, 0666 & ~CurrentUmask());
    }
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Flushes fd (which is closed here in every case) and renames temp over target.
bool FinishReplacement(int fd, const fs::path& temp, const fs::path& target) {
    MatchPermissions(fd, target);
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(FolderOf(target));
    return true;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    fs::path target = ResolveLink(path);
    fs::path temp;
    int fd = MakeTempDescriptor(FolderOf(target), "." + target.filename().string() + ".tmp-", temp);
    if (fd < 0) return false;
    if (!WriteAll(fd, bytes)) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    return FinishReplacement(fd, temp, target);
}

fs::path MakeTempFile(const fs::path& folder, std::string_view prefix) {
    fs::path temp;
    int fd = MakeTempDescriptor(folder, prefix, temp);
    if (fd < 0) return {};
    ::close(fd);
    return temp;
}

fs::path MakeTempFileFor(const fs::path& path) {
    const fs::path target = ResolveLink(path);
    return MakeTempFile(FolderOf(target), "." + target.filename().string() + ".");
}

bool CommitTempFile(const fs::path& temp, const fs::path& path) {
    int fd = ::open(temp.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return FinishReplacement(fd, temp, ResolveLink(path));
}

}  // namespace platform
