#pragma once
// Writing a whole buffer to a file descriptor.

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace platform {

// Writes every byte, going on where a signal interrupted the write; false on an error
// (errno tells which). A write that takes nothing is an error too (EIO), rather than a
// loop without end. Safe inside a signal handler.
inline bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace platform
