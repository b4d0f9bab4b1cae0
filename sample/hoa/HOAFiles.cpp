/*
 * Reads and writes whole files as raw bytes, turning an empty path away before the file system is
 * touched.
 */
#include "sample/hoa/HOAFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/text/Str.h"
#include "platform/AtomicFile.h"

namespace {

std::filesystem::path PathOf(const CStr& path)
{
    return std::filesystem::path(path.ToUtf8());
}

}  // namespace

std::optional<std::string> ReadHOAFile(const CStr& path)
{
    std::error_code error;
    // On some platforms a directory opens as a stream without complaint, so it is refused here;
    // the error code keeps a failed query from throwing.
    if (path.IsEmpty() || std::filesystem::is_directory(PathOf(path), error))
        return std::nullopt;
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteHOAFile(const CStr& path, std::string_view bytes)
{
    return !path.IsEmpty() && platform::WriteFileAtomically(PathOf(path), bytes);
}
