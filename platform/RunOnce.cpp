/*
 * Turns a name and an argument vector into a desktop entry file, and writes, removes or tests for
 * that file. These operations get their path from RunOnceEntryPath, which joins the checked name
 * to whatever folder AutostartFolder gives at that moment, so a redirect must be set before the
 * calls it is meant to affect. When writing, the command passes through two layers in a fixed
 * order: QuoteExecArgument for each argument, then EscapeString over the joined line.
 */
#include "platform/RunOnce.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct AutostartState {
    std::mutex mutex;
    fs::path folder;  // empty: the user's
};

// A function-local static is built on first use and only once, even when several threads arrive
// together.
AutostartState& RunOnceState() {
    static AutostartState state;
    return state;
}

fs::path UserAutostartFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // A relative value would depend on the working directory, so it counts as unset. HOME comes
    // next, and /tmp when HOME is unset or empty.
    if (configHome && *configHome == '/') return fs::path(configHome) / "autostart";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".config" / "autostart";
}

// Characters that make the Desktop Entry rules require quoting.
bool IsReserved(char c) {
    switch (c) {
    case ' ': case '"': case '\'': case '\\': case '>': case '<': case '~': case '|': case '&':
    case ';': case '$': case '*': case '?': case '#': case '(': case ')': case '`':
        return true;
    default:
        return false;
    }
}

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size())
        if (!NextUtf8CodePoint(text, pos)) return false;
    return true;
}

// A text value of the file: no control characters, valid UTF-8.
bool CanHoldText(std::string_view text) {
    for (const char c : text) {
        // Without the cast, a signed char of 0x80 or more would be negative and fail the test
        // below, refusing text outside ASCII.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return IsValidUtf8(text);
}

// The file format's string escapes; the callers keep control characters out.
std::string EscapeString(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

fs::path AutostartFolder() {
    AutostartState& state = RunOnceState();
    std::lock_guard lock(state.mutex);
    // The result is copied before the lock is released, so callers hold no reference into the
    // shared state.
    return state.folder.empty() ? UserAutostartFolder() : state.folder;
}

void SetAutostartFolder(const fs::path& folder) {
    AutostartState& state = RunOnceState();
    std::lock_guard lock(state.mutex);
    state.folder = folder;
}

std::optional<std::string> QuoteExecArgument(std::string_view argument) {
    if (!CanHoldText(argument)) return std::nullopt;
    // An empty argument must be written as "" or it would vanish from the command line.
    bool quote = argument.empty();
    std::string body;
    body.reserve(argument.size() + 2);
    for (const char c : argument) {
        if (IsReserved(c)) quote = true;
        // A literal percent sign would otherwise start a field code.
        if (c == '%') body += '%';
        body += c;
    }
    if (!quote) return body;
    std::string quoted = "\"";
    for (const char c : body) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::optional<std::string> BuildExecLine(const std::vector<std::string>& command) {
    if (command.empty() || command.front().empty()) return std::nullopt;
    std::string line;
    for (const std::string& argument : command) {
        const std::optional<std::string> quoted = QuoteExecArgument(argument);
        if (!quoted) return std::nullopt;
        // Each quoted argument has at least one character, so line is empty only before the first
        // one.
        if (!line.empty()) line += ' ';
        line += *quoted;
    }
    // The file's escapes come last because a reader undoes them first. The argument a\b is quoted
    // as "a\\b" and stands in the file as "a\\\\b".
    return EscapeString(line);
}

fs::path RunOnceEntryPath(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return {};
    return AutostartFolder() / (std::string(name) + ".desktop");
}

bool WriteRunOnceEntry(std::string_view name, const std::vector<std::string>& command) {
    const fs::path path = RunOnceEntryPath(name);
    // The name also becomes the Name value, where a line break would start another key. Both
    // checks run before the folder is created, so refused input leaves the disk untouched.
    if (path.empty() || !CanHoldText(name)) return false;
    const std::optional<std::string> exec = BuildExecLine(command);
    if (!exec) return false;
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n";
    text += "Name=" + EscapeString(name) + "\n";
    text += "Exec=" + *exec + "\n";
    text += "Terminal=false\n"
            "NoDisplay=true\n"
            "X-GNOME-Autostart-enabled=true\n";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return false;
    return WriteFileAtomically(path, text);
}

bool RemoveRunOnceEntry(std::string_view name) {
    const fs::path path = RunOnceEntryPath(name);
    if (path.empty()) return false;
    std::error_code error;
    // For a missing file, remove returns false without setting the error, so the error alone
    // decides the result.
    fs::remove(path, error);
    return !error;
}

bool RunOnceEntryExists(std::string_view name) {
    const fs::path path = RunOnceEntryPath(name);
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace platform
