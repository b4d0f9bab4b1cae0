#pragma once
// The single-instance rule: one running copy of the program per user and executable name.
// The lock is an advisory lock (flock) on a file named after the executable in the
// user's runtime folder ($XDG_RUNTIME_DIR), or in the program folder when that is unset.
// The lock dies with the process, so a crashed or killed copy never blocks the next one;
// the file holds the holder's process id, so that a lock some other process inherited
// from a copy that has ended is recognised as stale and replaced. A copy that ends
// cleanly removes the file.

#include <filesystem>
#include <string>

class SInstanceLock {
public:
    // Takes the lock; IsHeld() tells whether it was free. Never waits.
    explicit SInstanceLock(const std::filesystem::path& lockFile);
    // Releasing removes the lock file.
    ~SInstanceLock();
    SInstanceLock(const SInstanceLock&) = delete;
    SInstanceLock& operator=(const SInstanceLock&) = delete;

    bool IsHeld() const { return m_fd >= 0; }
    // The error reported when the lock could not be taken (EWOULDBLOCK: another copy runs).
    int GetLastError() const { return m_error; }

    // "TolvaneCorporation<name>ApplicationRuning" with the executable's name.
    static std::string LockName(const std::string& executableName);
    // The lock file for the executable's name: in $XDG_RUNTIME_DIR when set, else in the
    // program folder.
    static std::filesystem::path LockFileFor(const std::string& executableName,
                                             const std::filesystem::path& programFolder);

private:
    // Done: taken, or refused with m_error; Retry: the file was removed or replaced meanwhile.
    enum class Attempt { Done, Retry };
    Attempt TryOnce();

    std::filesystem::path m_file;
    int m_fd = -1;
    int m_error = 0;
};
