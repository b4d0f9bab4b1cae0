#pragma once
// The shell-library questions of the file selection, answered through the file
// subsystem's library service: which library category a library file belongs to, and
// the folders a directory text (a folder, or a library file) stands for.

#include <cstdint>
#include <vector>

#include "core/files/FileSpec.h"

// The category (0 to 8) whose library file has the file specification's name, ignoring case;
// 9 when none has.
std::int32_t LibraryCategoryOfFile(const CFileSpec& library);
// The library's folders, or the folder itself for a plain folder (nothing for a library
// that cannot be read).
std::vector<CFileSpec> FoldersOfLocation(const CFileSpec& location);
