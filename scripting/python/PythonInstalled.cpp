#include "scripting/python/PythonInstalled.h"

#include "core/text/Str.h"
#include "scripting/python/PythonPaths.h"

#include <filesystem>
#include <system_error>

namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

bool IsPythonInstalled(const CStr& packageFolder) {
    const std::filesystem::path folder(packageFolder.ToUtf8());
    return IsFolder(folder / "scipy") && IsFolder(folder / "numpy");
}

bool IsPythonInstalled() {
    return IsPythonInstalled(CStr::FromUtf8(PythonPackageFolder()));
}
