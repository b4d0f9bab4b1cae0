#pragma once
// Writing a whole buffer to a file descriptor.

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace platform {

// Writes every byte, going on where a signal interrupted the write; false on an error
// (errno tells which).
inline bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace platform
