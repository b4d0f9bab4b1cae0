// CCoordSubset: opening, loading, saving and rebinding.
#include "storage/sections/CoordSubset.h"

#include "core/log/LogMessage.h"
#include "storage/attributes/FileAttr.h"
#include "storage/hub/Hub.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/FileErrorText.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"

namespace {

constexpr std::int32_t kWritableMode = 9;

// Keeps a section apart from its parent while it writes itself into another file,
// so that it answers for that file as a root of its own.
class ParentDetach {
public:
    explicit ParentDetach(CCoordSubset*& parent) : m_parent(parent), m_saved(parent) { m_parent = nullptr; }
    ~ParentDetach() { m_parent = m_saved; }
    ParentDetach(const ParentDetach&) = delete;
    ParentDetach& operator=(const ParentDetach&) = delete;

private:
    CCoordSubset*& m_parent;
    CCoordSubset* m_saved;
};

}  // namespace

void CCoordSubset::TakeCode()
{
    if (Hub* hub = GetHub())
        m_code = hub->AcquireCode(this, GetBlockId(), GetFileSpec().GetFullPath(), Hub::kSectionMode);
}

void CCoordSubset::RenewCodes()
{
    Hub* hub = GetHub();
    if (hub && !m_code.IsNull()) {
        hub->Release(this, m_code);
        TakeCode();
    }
    for (CCoordSubset* child : m_children)
        child->RenewCodes();
}

void CCoordSubset::Bind(CSubsetFile* file, const CFileSpec& spec)
{
    m_file = file;
    m_ownSpec = spec;
    // Why the first file could not be bound says nothing of this one.
    if (file)
        m_bindError = 0;
}

void CCoordSubset::Open()
{
    if (CSubsetFile* file = GetFile()) {
        m_open = true;
        file->Reopen();
    }
    TakeCode();
    OnAttach(GetFile());
    if (m_open) {
        CSubsetFile* file = GetFile();
        if (!file || !file->ReadItem(*this, true))
            SetDefaults();
    }
    m_referenceTypes.clear();
    OnOpened();
}

void CCoordSubset::OpenNoRead()
{
    if (GetFile())
        m_open = true;
    TakeCode();
    OnAttach(GetFile());
    m_referenceTypes.clear();
    OnOpened();
}

int CCoordSubset::OpenOwnFileAnew(int codeMode)
{
    if (m_parent || m_file)
        return m_open ? 1 : 0;
    CFileManager* manager = GetFileManager();
    if (!manager)
        return 0;
    CSubsetFile* file = manager->OpenFileForWriting(this, m_ownSpec, codeMode, 0);
    if (!file) {
        m_bindError = manager->GetLastError();
        return 0;
    }
    Bind(file, m_ownSpec);
    m_open = true;
    if (m_code.IsNull())
        TakeCode();
    else
        RenewCodes();
    return 1;
}

int CCoordSubset::ReadFromFile(CSubsetFile* file)
{
    if (!m_open || !file)
        return 0;
    if (file->ReadItem(*this, true))
        return 1;
    SetDefaults();
    return 0;
}

int CCoordSubset::WriteToFile(CSubsetFile* file)
{
    if (!m_open || !file)
        return 0;
    return file->WriteItem(*this) ? 1 : 0;
}

int CCoordSubset::Load(const CFileSpec& spec, int codeMode)
{
    return LoadFrom(spec, codeMode, CSubsetFile::kModeRead);
}

int CCoordSubset::LoadFrom(const CFileSpec& spec, int codeMode, int fileMode)
{
    if (!m_open)
        return 0;
    // A load that fails keeps what the section held: a read that fails half-way (or falls
    // back to the defaults) must not leave the user's values changed.
    PushSnapshot();
    const int read = [&]() -> int {
        if (spec.IsEmpty() || NamesBoundFile(spec))
            return ReadFromFile(GetFile());
        CFileManager* manager = GetFileManager();
        if (!manager)
            return 0;
        CSubsetFile* other = manager->OpenFile(this, spec, codeMode, 0, fileMode);
        if (!other)
            return 0;
        // The data comes from the other file; the identity of our own file stays.
        CSubsetFile* own = GetFile();
        const CStr identity = own ? own->GetAttribute(FileAttrId::Identity) : CStr();
        const CStr original = own ? own->GetAttribute(FileAttrId::OriginalIdentity) : CStr();
        const int result = ReadFromFile(other);
        if (own && !identity.IsEmpty())
            own->SetAttribute(FileAttrId::Identity, identity);
        if (own && !original.IsEmpty())
            own->SetAttribute(FileAttrId::OriginalIdentity, original);
        manager->ReleaseFile(this, other);
        return result;
    }();
    if (!read)
        RestoreSnapshot();
    PopSnapshot();
    return read;
}

int CCoordSubset::Save(const CFileSpec& spec)
{
    return SaveAs(spec, 1);
}

int CCoordSubset::SaveAs(const CFileSpec& spec, int removeAll)
{
    if (!m_open)
        return 0;
    if (spec.IsEmpty() || NamesBoundFile(spec)) {
        const std::int32_t mode = GetFileMode();
        if (mode != 4 && mode != 10)
            return 0;
        AfterSave();
        CSubsetSave save(GetFile());
        return save.End(WriteToFile(GetFile()));
    }

    CFileManager* manager = GetFileManager();
    if (!manager)
        return 0;
    CSubsetFile* target = manager->OpenFileForWriting(this, spec, Hub::kWriteMode, 1);
    if (!target)
        return 0;
    const bool isRoot = m_parent == nullptr;
    int written = 0;
    {
        CSubsetSave save(target);
        ParentDetach detach(m_parent);
        if (removeAll)
            target->RemoveAllItems();
        written = save.End(WriteToFile(target));
    }

    // A document takes the new file as its own only when the whole write went
    // there; after a failed write it stays with the file that still holds its data.
    if (written && isRoot && !IsDefaultDocument()) {
        CSubsetFile* old = m_file;
        const std::int32_t oldMode = old ? GetFileMode() : Hub::kWriteMode;
        if (old)
            manager->ReleaseFile(this, old);
        Bind(target, spec);
        if (oldMode != kWritableMode)
            manager->SetMode(this, GetFileKey(), oldMode);
        RenewCodes();
    } else {
        manager->ReleaseFile(this, target);
    }
    return written;
}

int CCoordSubset::Rebind(const CFileSpec& spec, int codeMode)
{
    // Only a root holds a file of its own.
    if (!m_open || m_parent)
        return 0;
    CFileManager* manager = GetFileManager();
    if (!manager)
        return 0;
    CSubsetFile* target = manager->OpenFileForWriting(this, spec, codeMode, 1);
    if (!target)
        return 0;
    if (target != m_file) {
        if (m_file)
            manager->ReleaseFile(this, m_file);
        Bind(target, spec);
        RenewCodes();
    }
    return 1;
}

int CCoordSubset::AfterSave()
{
    CSubsetFile* file = GetFile();
    if (!m_open || !file || GetFileMode() != Hub::kWriteMode || file->IsReadOnly())
        return 0;
    return file->FlushAndRewind() ? 1 : 0;
}

void CCoordSubset::ReportOpenFailure()
{
    if (m_open)
        return;
    const CFileManager* manager = GetFileManager();
    const CSubsetFile* file = GetFile();
    int error = m_bindError;
    if (error == 0 && manager)
        error = manager->GetLastError();
    if (error == 0 && file)
        error = file->GetLastError();
    // Without a reason there is nothing true to tell.
    if (error != 0)
        ShowFileError(error, GetFileSpec());
}
