#pragma once
// Whole-file replacement that never leaves a half-written file: the new contents go to
// a temporary file in the same folder, are flushed to disk and renamed over the old
// file, so a reader sees the old or the new contents and a crash leaves the old one.

#include <filesystem>
#include <string_view>

namespace platform {

// Replaces the file at path by bytes (creating it when missing). An existing file keeps
// its permissions; a new one gets 0666 less the umask. A symbolic link is followed: its
// target is replaced, the link stays. Returns false on any failure, leaving the file as
// it was and no temporary file behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Creates a new, empty file named prefix + six random characters in folder, readable and
// writable by the owner only, and returns its path; an empty path when it cannot be made.
std::filesystem::path MakeTempFile(const std::filesystem::path& folder, std::string_view prefix);

// A temporary file (as MakeTempFile, named "." + the name + "." + six characters) for a
// replacement of path, in the folder the replaced bytes live in: a symbolic link's
// target's, so that the rename that completes it stays on one file system.
std::filesystem::path MakeTempFileFor(const std::filesystem::path& path);

// Completes a replacement prepared by hand in temp (made with MakeTempFile in the same
// folder as path): flushes it to disk, gives it the permissions of the file it replaces
// and renames it over path. On failure temp is removed and path is left as it was.
bool CommitTempFile(const std::filesystem::path& temp, const std::filesystem::path& path);

}  // namespace platform
