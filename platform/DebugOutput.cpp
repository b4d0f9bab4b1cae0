/*
 * Writes text to standard error, resuming after partial or interrupted writes and silently giving
 * up on any other failure.
 */
#include "platform/DebugOutput.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

void OutputDebugText(std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace platform
