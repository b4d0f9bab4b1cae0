/*
 * Builds the running program's version block once from the build's version macros and answers
 * queries on any block. MakeProgramBlock fills the fixed record, one translation and the strings
 * under full query paths, so QueryVersionValue can compare a path directly instead of parsing it.
 * Answers point into the block, so they last only while it lives and its vectors and strings stay
 * unchanged.
 */
#include "platform/VersionResource.h"

#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"
#include "platform/VersionInfo.h"

namespace platform {
namespace {

constexpr std::uint32_t kStructVersion = 0x00010000;
constexpr std::uint32_t kFileFlagsMask = 0x3F;  // debug, pre-release, patched, private, info inferred, special
constexpr std::uint32_t kFileTypeApplication = 1;
// U.S. English in the Unicode code page (1200), as the program's block has always been.
constexpr std::uint32_t kProgramTranslation = 0x04B00409;

// The path holds the language first and the code page second, the reverse of the halves in
// kProgramTranslation (0x04B00409). Both must change together, or callers that build a path from
// the translation find no strings.
std::u16string StringPath(std::string_view name) { return u"\\StringFileInfo\\040904B0\\" + DecodeUtf8Lenient(name); }

VersionBlock MakeProgramBlock() {
    VersionBlock block;
    FixedFileInfo& fixed = block.fixed;
    fixed.signature = kFixedFileInfoSignature;
    fixed.structVersion = kStructVersion;
    // Version 2.5 gives 0x00020005; the patch goes to the high half of the next field, leaving its
    // low half zero.
    fixed.fileVersionMS = (VESTRA_VERSION_MAJOR << 16) | VESTRA_VERSION_MINOR;
    fixed.fileVersionLS = VESTRA_VERSION_PATCH << 16;
    fixed.productVersionMS = fixed.fileVersionMS;
    fixed.productVersionLS = fixed.fileVersionLS;
    fixed.fileFlagsMask = kFileFlagsMask;
    fixed.fileType = kFileTypeApplication;
    block.translations.push_back(kProgramTranslation);
    const std::string module = ModulePath().filename().string();
    const std::pair<const char*, std::string> values[] = {
        {"CompanyName", VESTRA_COMPANY_NAME},
        {"FileDescription", VESTRA_PRODUCT_NAME},
        {"FileVersion", VESTRA_VERSION_TEXT},
        {"InternalName", module},
        {"LegalCopyright", VESTRA_COPYRIGHT},
        {"LegalTrademarks", VESTRA_TRADEMARKS},
        {"OriginalFilename", module},
        {"ProductName", VESTRA_PRODUCT_NAME},
        {"ProductVersion", VESTRA_VERSION_TEXT},
    };
    for (const auto& [name, value] : values) block.strings.emplace_back(StringPath(name), DecodeUtf8Lenient(value));
    return block;
}

}  // namespace

const ModuleInfo* ProgramModule() {
    // The block is initialized before the module that stores its address. Both are function
    // statics, so the returned pointer stays valid between calls.
    static const VersionBlock block = MakeProgramBlock();
    static const ModuleInfo module{ExecutableFolder() / ModulePath().filename(), &block};
    return &module;
}

bool QueryVersionValue(const VersionBlock& block, std::u16string_view subBlock, const void** value,
                       std::uint32_t* length) {
    // Either output pointer may be null, and neither is written when the query fails. The size is
    // in bytes for the record and the table but in characters for strings.
    auto answer = [&](const void* data, std::size_t size) {
        if (value) *value = data;
        if (length) *length = static_cast<std::uint32_t>(size);
        return true;
    };
    if (subBlock == u"\\") return answer(&block.fixed, sizeof block.fixed);
    if (EqualNoCase(subBlock, u"\\VarFileInfo\\Translation")) {
        if (block.translations.empty()) return false;
        return answer(block.translations.data(), block.translations.size() * sizeof(std::uint32_t));
    }
    for (const auto& [path, text] : block.strings) {
        // The added one counts the terminator that c_str() guarantees, so an empty string answers
        // with length 1.
        if (EqualNoCase(subBlock, path)) return answer(text.c_str(), text.size() + 1);
    }
    return false;
}

}  // namespace platform
