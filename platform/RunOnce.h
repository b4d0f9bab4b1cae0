#pragma once
// The run-once registration: a command that the desktop starts once at the user's next
// logon. It is an XDG autostart entry, <autostart folder>/<name>.desktop. The desktop does
// not remove such an entry after starting it, so the program removes its own entry at every
// start; between that and the next registration it stays absent.
//
// The command is an argument vector, never a shell line: each argument is quoted by the
// Desktop Entry rules for the Exec key, so spaces, quotes, '$', '%' and backslashes in a
// path reach the program as they are.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder of the user's autostart entries: $XDG_CONFIG_HOME/autostart, or
// ~/.config/autostart when that is unset or not absolute; the folder set below instead.
std::filesystem::path AutostartFolder();
// Redirects the entries to another folder (tests); an empty path restores the user's.
void SetAutostartFolder(const std::filesystem::path& folder);

// One argument as the Exec key's value holds it (before the file's own string escapes):
// '%' doubled, and when it is empty or holds a reserved character, wrapped in double quotes
// with '"', '`', '$' and '\' escaped by a backslash. Nullopt for an argument that no entry
// can hold: control characters (line breaks, tabs) or text that is not UTF-8.
std::optional<std::string> QuoteExecArgument(std::string_view argument);

// The Exec line of a command as written in the file: the quoted arguments one blank apart,
// with the string escapes of the file format applied ('\' written as "\\"). Nullopt for an
// empty command or one with an argument that cannot be held.
std::optional<std::string> BuildExecLine(const std::vector<std::string>& command);

// The entry's path; empty for a name that cannot be a file name ("", ".", "..", or with '/').
std::filesystem::path RunOnceEntryPath(std::string_view name);

// Writes (or replaces) the entry that starts the command once, creating the autostart
// folder when missing. The file is replaced whole, never left half-written. False when the
// name or the command cannot be held or the file cannot be written.
bool WriteRunOnceEntry(std::string_view name, const std::vector<std::string>& command);

// Removes the entry; a missing entry is no failure.
bool RemoveRunOnceEntry(std::string_view name);

bool RunOnceEntryExists(std::string_view name);

}  // namespace platform
