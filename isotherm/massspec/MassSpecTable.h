#pragma once
// CMassSpecTable: the program-wide library of mass-spectrometer gas patterns, a section
// kept in its own file "MS-GAS.DAT" in the program folder. A table that cannot be read
// from its file resets itself from the editable definition "MS-GAS.DEF" beside that
// file, and is then written back, so the next start reads it directly; the file that
// could not be read is kept beside it as "MS-GAS.BAK".
//
// Record, version 1: the list's own versioned record.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "isotherm/massspec/MassSpecDefinitionFile.h"
#include "isotherm/massspec/MassSpecList.h"
#include "storage/sections/CoordSubset.h"

class CMassSpecTable : public CCoordSubset {
public:
    static constexpr std::uint16_t BlockId = 1490;
    static constexpr std::uint8_t CurrentVersion = 1;
    static constexpr const char16_t* FileName = u"MS-GAS.DAT";
    static constexpr const char16_t* DefinitionName = u"MS-GAS.DEF";
    // Where a library that cannot be read is kept before it is written anew.
    static constexpr const char16_t* BackupName = u"MS-GAS.BAK";

    // A table bound to file through hub (write mode), not yet opened.
    CMassSpecTable(Hub* hub, const CFileSpec& file);
    ~CMassSpecTable() override;

    // Binds the table to folder/MS-GAS.DAT, opens it, reads it (resetting it from the
    // definition when that fails, after moving an unreadable file to MS-GAS.BAK) and
    // saves it back.
    static std::unique_ptr<CMassSpecTable> OpenIn(Hub* hub, const CFileSpec& folderFile);

    // The one table of the process, made on first use in the program folder through
    // the installed file subsystem's hub (unbound, and filled from the definition
    // there, when none is installed).
    static CMassSpecTable& Instance();

    // The entry of that name, or the empty entry.
    const SMassSpecTableEntry& Find(const CStr& name) const;
    const SMassSpecTableEntry& GetAt(int index) const { return m_list.GetAt(index); }
    int GetCount() const { return m_list.GetCount(); }
    int IndexOf(const CStr& name) const { return m_list.IndexOf(name); }
    const CMassSpecList& GetList() const { return m_list; }
    CMassSpecList& GetList() { return m_list; }
    // How the definition was read at the last reset.
    const SMassSpecDefinitionResult& GetDefinitionResult() const { return m_definition; }

    std::uint16_t GetBlockId() const override { return BlockId; }
    // Empties the list and fills it from "MS-GAS.DEF" in the folder of the table's file.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return CurrentVersion; }
    std::size_t GetStoredSize() const override { return 1 + m_list.GetStoredSize(); }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    CMassSpecList m_list;
    SMassSpecDefinitionResult m_definition;
};
