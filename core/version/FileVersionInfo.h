#pragma once
// CFileVersionInfo: reads a module's version block (the program's own, made from the
// build's version) and answers its fixed record and its string values, in the first
// language and code page the block's translation table lists.

#include <cstdint>
#include <memory>

#include "platform/VersionResource.h"

class CFileVersionInfo {
public:
    // The names GetString takes by index: 0 "Comments", 1 "CompanyName", 2 "FileDescription",
    // 3 "FileVersion", 4 "InternalName", 5 "LegalCopyright", 6 "LegalTrademarks",
    // 7 "OriginalFilename", 8 "PrivateBuild", 9 "ProductName", 10 "ProductVersion",
    // 11 "SpecialBuild", 12 "OLESelfRegister".
    static constexpr int kStringNameCount = 13;

    CFileVersionInfo() = default;
    virtual ~CFileVersionInfo();
    CFileVersionInfo(const CFileVersionInfo&) = delete;
    CFileVersionInfo& operator=(const CFileVersionInfo&) = delete;

    // Reads the module's block. A null module, or one without a file name, changes nothing
    // and answers false; otherwise everything read before is dropped. True when the block
    // has a valid fixed record and a translation table.
    bool Load(const platform::ModuleInfo* module);

    // Copies the named value of the current translation into buffer (at most size - 1
    // characters and a NUL; the whole buffer is zeroed first). A null buffer only asks
    // whether the value exists. False when nothing valid is loaded, the name is null, a
    // buffer comes with a size of 0 or less, or the value does not exist.
    bool GetStringValue(const char16_t* name, char16_t* buffer, int size) const;
    // The same for the name of that index; false (the buffer untouched) outside 0-12.
    bool GetString(int index, char16_t* buffer, int size) const;

    bool IsValid() const { return m_valid; }
    // Zero until a block is loaded.
    const platform::FixedFileInfo& GetFixedInfo() const { return m_fixed; }
    int GetTranslationCount() const { return m_translationCount; }

private:
    void Clear();

    platform::FixedFileInfo m_fixed;
    std::unique_ptr<platform::VersionBlock> m_data;
    const std::uint32_t* m_translations = nullptr;  // into m_data
    int m_translationIndex = 0;
    int m_translationCount = 0;
    bool m_valid = false;
};
