/*
 * Takes a private copy of a module's version block and looks values up in it. Load accepts a block
 * only as a whole: unless both the fixed record and the translation table are found, everything is
 * cleared again. After that, GetStringValue joins the current translation and the name into a
 * query path, and GetString does the same from an index.
 */
#include "core/version/FileVersionInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The position here is the index GetString takes, so reordering would change what its callers
// receive.
constexpr const char16_t* kStringNames[CFileVersionInfo::kStringNameCount] = {
    u"Comments",     u"CompanyName",      u"FileDescription", u"FileVersion",    u"InternalName",
    u"LegalCopyright", u"LegalTrademarks", u"OriginalFilename", u"PrivateBuild", u"ProductName",
    u"ProductVersion", u"SpecialBuild",    u"OLESelfRegister",
};

// "\StringFileInfo\<language><code page>\": four upper-case hexadecimal digits each, language first.
std::u16string StringFileInfoPath(std::uint32_t translation) {
    // The low word is the language and the high word the code page: 0x04B00409 gives "040904B0".
    // Eight digits and the NUL fit in the array.
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X%04X", static_cast<unsigned>(translation & 0xFFFF),
                  static_cast<unsigned>(translation >> 16));
    std::u16string path = u"\\StringFileInfo\\";
    for (const char* c = hex; *c; ++c) path += static_cast<char16_t>(*c);
    return path + u"\\";
}

}  // namespace

CFileVersionInfo::~CFileVersionInfo() = default;

void CFileVersionInfo::Clear() {
    m_data.reset();
    m_fixed = platform::FixedFileInfo{};
    m_translations = nullptr;
    m_translationIndex = 0;
    m_translationCount = 0;
    m_valid = false;
}

bool CFileVersionInfo::Load(const platform::ModuleInfo* module) {
    if (module == nullptr || module->fileName.empty()) return false;
    Clear();
    if (module->versionBlock != nullptr) {
        // Queried values lie inside the block, so this object owns a copy for m_translations to
        // point into.
        m_data = std::make_unique<platform::VersionBlock>(*module->versionBlock);
        const void* value = nullptr;
        std::uint32_t length = 0;
        // The length check keeps the copy below from reading past a short value.
        if (platform::QueryVersionValue(*m_data, u"\\", &value, &length) && length >= sizeof m_fixed) {
            std::memcpy(&m_fixed, value, sizeof m_fixed);
            m_valid = m_fixed.signature == platform::kFixedFileInfoSignature;
        }
        if (m_valid && platform::QueryVersionValue(*m_data, u"\\VarFileInfo\\Translation", &value, &length)) {
            m_translations = static_cast<const std::uint32_t*>(value);
            // The length counts bytes and an entry takes 4, so 8 bytes make two translations.
            m_translationCount = static_cast<int>(length / 4);
        }
    }
    // Clear also resets m_valid, so a partly read block answers false.
    if (!m_data || !m_valid || m_translations == nullptr || m_translationCount == 0) Clear();
    return m_valid;
}

bool CFileVersionInfo::GetStringValue(const char16_t* name, char16_t* buffer, int size) const {
    if (!m_valid || name == nullptr || (buffer != nullptr && size <= 0)) return false;
    if (buffer) std::fill(buffer, buffer + size, u'\0');
    std::uint32_t translation = m_translationIndex < m_translationCount ? m_translations[m_translationIndex] : 0;
    const void* value = nullptr;
    std::uint32_t length = 0;
    if (!platform::QueryVersionValue(*m_data, StringFileInfoPath(translation) + name, &value, &length)) return false;
    if (buffer) {
        std::u16string_view text(static_cast<const char16_t*>(value));
        std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
        std::copy_n(text.data(), n, buffer);
        buffer[n] = u'\0';
    }
    return true;
}

bool CFileVersionInfo::GetString(int index, char16_t* buffer, int size) const {
    if (index < 0 || index >= kStringNameCount) return false;
    return GetStringValue(kStringNames[index], buffer, size);
}
