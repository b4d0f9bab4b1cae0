#pragma once
// The file system's path of a file specification, for the calls that take one.

#include <filesystem>

#include "core/files/FileSpec.h"

inline std::filesystem::path FileSystemPath(const CFileSpec& file)
{
    return std::filesystem::path(file.GetFullPath().ToUtf8());
}
