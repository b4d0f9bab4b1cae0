#pragma once
// The version-information service: a module's version block (a fixed record, a
// translation table and string values under "\StringFileInfo\<language><code page>\<name>")
// and the queries the Windows service answers on it. The running program's block is made
// from the build's project version (platform/VersionInfo.h).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The fixed version record (VS_FIXEDFILEINFO): 13 unsigned 32-bit fields.
struct FixedFileInfo {
    std::uint32_t signature = 0;  // kFixedFileInfoSignature in a valid record
    std::uint32_t structVersion = 0;
    std::uint32_t fileVersionMS = 0;  // major << 16 | minor
    std::uint32_t fileVersionLS = 0;  // patch << 16 | build
    std::uint32_t productVersionMS = 0;
    std::uint32_t productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0;
    std::uint32_t fileDateLS = 0;
};
static_assert(sizeof(FixedFileInfo) == 52);

inline constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

// One module's version block.
struct VersionBlock {
    FixedFileInfo fixed;
    // Low 16 bits the language, high 16 bits the code page.
    std::vector<std::uint32_t> translations;
    // Full query path ("\StringFileInfo\040904B0\ProductName") and value.
    std::vector<std::pair<std::u16string, std::u16string>> strings;
};

// A loaded module as the version service sees it: its file name and its version block
// (null when it has none).
struct ModuleInfo {
    std::filesystem::path fileName;
    const VersionBlock* versionBlock = nullptr;
};

// The running program, with the version block of this build.
const ModuleInfo* ProgramModule();

// The query of a version block: "\" gives the fixed record (52 bytes),
// "\VarFileInfo\Translation" the translation table (4 bytes per entry) and
// "\StringFileInfo\<language><code page>\<name>" a NUL-terminated string (length in
// characters with the NUL); names are compared without regard to case, as Windows does.
// False when the block holds no such value; the value points into the block.
bool QueryVersionValue(const VersionBlock& block, std::u16string_view subBlock, const void** value,
                       std::uint32_t* length);

}  // namespace platform
