#include "isotherm/massspec/MassSpecTable.h"

#include <filesystem>
#include <istream>
#include <ostream>

#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The write mode: the table saves in place and refuses a second writer.
constexpr int kWriteCodeMode = 4;
constexpr int kReadCodeMode = 3;

CFileSpec WithName(const CFileSpec& spec, const char16_t* name)
{
    CFileSpec named(spec);
    named.SetFileName(CStr(name));
    return named;
}

// A library that exists but cannot be read (damaged, or written by a newer program)
// is moved aside to "MS-GAS.BAK", replacing an older one, before the table is
// written anew from the definition: it may hold gases nothing else has.
void MoveAsideIfUnreadable(const CFileSpec& file)
{
    namespace fs = std::filesystem;
    const fs::path path(file.GetFullPath().ToUtf8());
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return;
    bool readable = false;
    {
        CSubsetFile subset(nullptr, file, SHubCode(), CSubsetFile::kModeReadOnly);
        if (subset.IsDirectoryRead()) {
            CMassSpecTable probe(nullptr, file);
            readable = subset.ReadItem(probe, false);
        }
    }
    if (!readable)
        fs::rename(path, path.parent_path() / fs::path(CStr(CMassSpecTable::BackupName).ToUtf8()), error);
}

}  // namespace

CMassSpecTable::CMassSpecTable(Hub* hub, const CFileSpec& file) : CCoordSubset(hub, file, kWriteCodeMode, 0)
{
    SetDefaults();
}

CMassSpecTable::~CMassSpecTable() = default;

std::unique_ptr<CMassSpecTable> CMassSpecTable::OpenIn(Hub* hub, const CFileSpec& folderFile)
{
    const CFileSpec file = WithName(folderFile, FileName);
    MoveAsideIfUnreadable(file);
    auto table = std::make_unique<CMassSpecTable>(hub, file);
    table->Open();
    // A library that reads is used as it stands: starting the program changes no byte of
    // it. A missing one leaves the table reset from the definition (reading resets it on
    // failure), which the save below then writes anew; the subset file replaces nothing on
    // disk before the new content is complete.
    if (!table->Load(CFileSpec(), kReadCodeMode) && table->Save(CFileSpec())) {
        if (CSubsetFile* file = table->GetFile())
            file->Commit();
    }
    return table;
}

CMassSpecTable& CMassSpecTable::Instance()
{
    // Never destroyed: the file manager it is bound to may be gone by the time
    // static objects are destroyed at exit.
    static CMassSpecTable* const table = [] {
        const CFileSpec file(CStr::FromUtf8((platform::ProgramFolder() / "MS-GAS.DAT").string()));
        CFileSubsystem* files = GetFileSubsystem();
        return OpenIn(files != nullptr ? &files->GetFileManager() : nullptr, file).release();
    }();
    return *table;
}

const SMassSpecTableEntry& CMassSpecTable::Find(const CStr& name) const
{
    return m_list.GetAt(m_list.IndexOf(name));
}

void CMassSpecTable::SetDefaults()
{
    m_list.Clear();
    const CFileSpec definition = WithName(GetFileSpec(), DefinitionName);
    m_definition = ReadMassSpecDefinitionFile(definition.GetFullPath().ToUtf8(), m_list);
}

std::uint16_t CMassSpecTable::ReadBody(std::istream& in)
{
    return m_list.Read(in);
}

std::uint16_t CMassSpecTable::WriteBody(std::ostream& out) const
{
    return m_list.Write(out);
}
