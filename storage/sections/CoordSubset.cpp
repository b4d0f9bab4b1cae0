// CCoordSubset: construction, the tree, queries, options and the hub's questions.
#include "storage/sections/CoordSubset.h"

#include <algorithm>

#include "storage/attributes/FileAttr.h"
#include "storage/files/FileTypeData.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/CompatibleKinds.h"
#include "storage/sections/SectionServices.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// Kinds of document whose files the other kind also opens: {section id, file id}.
constexpr std::pair<std::uint16_t, std::uint16_t> kCompatibleKinds[] = {
    {300, 338}, {501, 341}, {625, 635}, {901, 900}};

// Gives the section a copy to own instead of the looked-up record. A null record stays null, and
// GetFlags then falls back to the empty options.
std::unique_ptr<CSubsetOptions> CopyOf(const SubsetOptionsPtr& record)
{
    return record ? std::make_unique<CSubsetOptions>(*record) : nullptr;
}

}  // namespace

// A child takes its hub from the parent and reaches the file and options through the root, so it
// opens nothing itself. The parent's list holds plain pointers and does not own the child.
CCoordSubset::CCoordSubset(CCoordSubset* parent) : CFileVXI(parent ? parent->GetHub() : nullptr), m_parent(parent)
{
    if (m_parent)
        m_parent->m_children.push_back(this);
}

CCoordSubset::CCoordSubset(Hub* hub) : CFileVXI(hub) {}

// Makes a root bound to a file. A hub that is no file manager opens nothing, and GetFileSpec then
// answers with the spec kept in m_ownSpec.
CCoordSubset::CCoordSubset(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag)
    : CFileVXI(hub), m_ownSpec(spec)
{
    if (CFileManager* manager = GetFileManager()) {
        m_file = manager->OpenFileForWriting(this, spec, codeMode, cacheFlag);
        // Kept now: the manager's last error is another file's once the sections open.
        if (!m_file)
            m_bindError = manager->GetLastError();
    }
    if (m_file)
        CompleteTitleAttributes();
    // Comes after the title attributes are completed, because the options are chosen by the
    // identity texts that step may just have filled in.
    ChooseOptions();
}

CCoordSubset::~CCoordSubset()
{
    // Without this the parent would keep a dangling pointer, which FindSubset would follow.
    if (m_parent)
        std::erase(m_parent->m_children, this);
    // Children outlive their parent only as roots of their own.
    for (CCoordSubset* child : m_children)
        child->m_parent = nullptr;
    m_children.clear();
    // The file is given back through the manager and not deleted here, so m_file is merely cleared
    // afterwards. The manager is reached through the hub, which must therefore still exist when a
    // section is destroyed.
    if (CFileManager* manager = GetFileManager())
        manager->ReleaseFilesOf(this);
    m_file = nullptr;
    m_options.reset();
    m_referenceTypes.clear();
}

// A file that another program wrote may lack its identity texts; the folder's
// attribute cache may still know them.
void CCoordSubset::CompleteTitleAttributes()
{
    CFileManager* manager = GetFileManager();
    if (!manager || !m_file->GetFileSpec().Exists())
        return;
    const CFileSpec& spec = m_file->GetFileSpec();
    if (m_file->GetAttribute(FileAttrId::Identity).IsEmpty()) {
        const CStr cached = manager->GetFileAttribute(spec, FileAttrId::Identity);
        if (!cached.IsEmpty())
            m_file->SetAttribute(FileAttrId::Identity, cached);
    }
    if (m_file->GetAttribute(FileAttrId::OriginalIdentity).IsEmpty()) {
        CStr cached = manager->GetFileAttribute(spec, FileAttrId::OriginalIdentity);
        // The identity was completed first because it is the fallback here. If both texts are
        // empty and the cache knows just an identity "A", both end up as "A".
        if (cached.IsEmpty())
            cached = m_file->GetAttribute(FileAttrId::Identity);
        if (!cached.IsEmpty())
            m_file->SetAttribute(FileAttrId::OriginalIdentity, cached);
    }
}

// Chooses the options by the file's identity text. No identity gives a copy of the current
// options, an identity without options gives none, and any other gives a copy of the record found.
// When the manager's family test holds, a non-empty original identity decides alone, before the
// identity is looked at.
void CCoordSubset::ChooseOptions()
{
    CFileManager* manager = GetFileManager();
    if (manager && m_file && manager->IsFamilyProgramFile(0)) {
        const CStr original = m_file->GetAttribute(FileAttrId::OriginalIdentity);
        if (!original.IsEmpty()) {
            m_options = HasSubsetOptions(original) ? CopyOf(FindSubsetOptions(original)) : nullptr;
            return;
        }
    }
    const CStr identity = m_file ? m_file->GetAttribute(FileAttrId::Identity) : CStr();
    if (identity.IsEmpty()) {
        m_options = CopyOf(GetCurrentSubsetOptions());
        return;
    }
    if (!HasSubsetOptions(identity)) {
        m_options.reset();
        return;
    }
    // An identity that has options but is no program the manager knows is replaced by the
    // manager's own text before the lookup.
    CStr program = identity;
    if (manager && !manager->IsKnownProgram(program))
        program = manager->GetAttributeText(0);
    m_options = CopyOf(FindSubsetOptions(program));
}

// ---- the tree and its file --------------------------------------------------------

CCoordSubset* CCoordSubset::GetRoot()
{
    CCoordSubset* section = this;
    while (section->m_parent)
        section = section->m_parent;
    return section;
}

const CCoordSubset* CCoordSubset::GetRoot() const
{
    const CCoordSubset* section = this;
    while (section->m_parent)
        section = section->m_parent;
    return section;
}

// Searches depth first and does not test the section itself. A child's whole subtree comes before
// the next child, so a match deep under the first child wins over the second child itself.
CCoordSubset* CCoordSubset::FindSubset(std::uint16_t blockId) const
{
    for (CCoordSubset* child : m_children) {
        if (child->GetBlockId() == blockId)
            return child;
        if (CCoordSubset* found = child->FindSubset(blockId))
            return found;
    }
    return nullptr;
}

CSubsetFile* CCoordSubset::GetFile() const
{
    return GetRoot()->m_file;
}

SHubCode CCoordSubset::GetFileKey() const
{
    // Made from the path rather than taken from the file object: a file first
    // opened for nobody (a fallback file) carries the null code.
    const CSubsetFile* file = GetFile();
    return file ? SHubCode(0, file->GetFileSpec().GetFullPath()) : SHubCode();
}

CFileSpec CCoordSubset::GetFileSpec() const
{
    const CSubsetFile* file = GetFile();
    // A root whose file did not open still answers with the path it was made for.
    return file ? file->GetFileSpec() : GetRoot()->m_ownSpec;
}

std::int32_t CCoordSubset::GetFileMode() const
{
    const CCoordSubset* root = GetRoot();
    const SHubCode key = GetFileKey();
    Hub* hub = root->GetHub();
    // The hub is asked about the root, for which the file was opened, not about this section.
    // Without a hub or a file the mode is 0.
    return hub && !key.IsNull() ? hub->GetMode(root, key) : 0;
}

int CCoordSubset::GetLastError() const
{
    const CSubsetFile* file = GetFile();
    return file ? file->GetLastError() : 0;
}

bool CCoordSubset::IsWritable() const
{
    const std::int32_t mode = GetFileMode();
    // Mode 0, the answer when there is no file, is not among these, so a section without a file is
    // not writable. AnswerRequest accepts data in modes 4 and 9 but not in 10.
    return mode == 4 || mode == 9 || mode == 10;
}

CFileManager* CCoordSubset::GetFileManager() const
{
    // Null when there is no hub or the hub is of another class, so each caller has to test the
    // result.
    return dynamic_cast<CFileManager*>(GetHub());
}

bool CCoordSubset::NamesBoundFile(const CFileSpec& spec) const
{
    // Paths as written, as the file manager tells files apart.
    const CSubsetFile* file = GetFile();
    return file && file->GetFileSpec().GetFullPath().Text() == spec.GetFullPath().Text();
}

CStr CCoordSubset::GetTitleAttribute() const
{
    const CSubsetFile* file = GetFile();
    if (!file)
        return CStr();
    const CStr identity = file->GetAttribute(FileAttrId::Identity);
    return identity.IsEmpty() ? file->GetAttribute(FileAttrId::OriginalIdentity) : identity;
}

bool CCoordSubset::IsFileTypeCompatible(std::uint16_t blockId) const
{
    return AreKindsCompatible(GetBlockId(), blockId);
}

bool AreKindsCompatible(std::uint16_t own, std::uint16_t blockId)
{
    if (own == blockId)
        return true;
    // The pairs work one way: a section of kind 300 accepts 338, but a section of kind 338 does
    // not accept 300.
    return std::any_of(std::begin(kCompatibleKinds), std::end(kCompatibleKinds),
                       [&](const auto& pair) { return pair.first == own && pair.second == blockId; });
}

bool CCoordSubset::IsDefaultDocument() const
{
    const CFileSubsystem* files = GetFileSubsystem();
    const CCoordSubset* registered = files ? files->FindRegisteredSubset(GetBlockId()) : nullptr;
    const CFileSpec spec = GetFileSpec();
    // An empty path is ruled out before the comparison, so two sections without a file do not pass
    // for the same document.
    return registered && !spec.IsEmpty() && registered->GetFileSpec() == spec;
}

void CCoordSubset::AddReferenceFileType(const ReferenceFileType& type)
{
    // A type counts as known when both its id and its pattern match, so one id may be held with
    // several patterns.
    const bool known = std::any_of(m_referenceTypes.begin(), m_referenceTypes.end(), [&](const ReferenceFileType& held) {
        return held.first == type.first && held.second.Text() == type.second.Text();
    });
    if (!known)
        m_referenceTypes.push_back(type);
}

bool CCoordSubset::IsReferenceFile(const CFileSpec& spec) const
{
    if (!IsMainWindowMainFrame())
        return false;
    const CFileTypeData types;
    for (const auto& [typeId, wildcard] : m_referenceTypes) {
        const SFileTypeEntry& row = types.FindTypeById(typeId);
        // The table's pattern is used when the row really has the id asked for and names a
        // wildcard; otherwise the pattern given to AddReferenceFileType applies.
        const CStr& pattern = row.typeId == typeId && !row.wildcard.IsEmpty() ? row.wildcard : wildcard;
        if (!pattern.IsEmpty() && spec.HasExtensionOf(pattern))
            return true;
    }
    return false;
}

// ---- options ---------------------------------------------------------------------

const CSubsetOptions& CCoordSubset::GetFlags() const
{
    const CCoordSubset* root = GetRoot();
    return root->m_options ? *root->m_options : *GetEmptySubsetOptions();
}

void CCoordSubset::SetOptionsFor(const CStr& programName)
{
    // A program without options leaves the present record as it is. GetFlags reads the root's
    // record, so the call shows there when made on the root.
    if (HasSubsetOptions(programName))
        m_options = CopyOf(FindSubsetOptions(programName));
}

// ---- the hub ---------------------------------------------------------------------

int CCoordSubset::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    // A section that is not open takes no part in the hub's questions, whatever the code.
    if (!m_open)
        return kNoOpinion;
    // Questions about the file itself: just a request to take its code gets an opinion. A reader
    // is agreed to, a writer is refused while this tree already has the file in write mode, and
    // other modes are left to the others asked.
    if (code == GetFileKey()) {
        if (request.GetKind() != CBaseRequest::kTakeCode)
            return kNoOpinion;
        if (request.GetMode() == Hub::kReadMode)
            return kAgree;
        if (request.GetMode() == Hub::kWriteMode)
            return GetFileMode() == Hub::kWriteMode ? kRefuse : kAgree;
        return kNoOpinion;
    }
    const std::int32_t mode = GetFileMode();
    // Questions about this section's own code: in modes 4 and 9 a data request makes the section
    // write itself into the request's stream. The request must be a CDataRequest with flags 1, and
    // a failed Write refuses it.
    if (!m_code.IsNull() && code == m_code && request.GetKind() == CBaseRequest::kData && (mode == 4 || mode == 9)) {
        auto* data = dynamic_cast<CDataRequest*>(&request);
        if (!data || request.GetFlags() != 1)
            return kRefuse;
        return Write(data->GetStream()) ? kAgree : kRefuse;
    }
    return kNoOpinion;
}

// ---- document window and editors: nothing in a plain section ------------------------

int CCoordSubset::CreateEditors(CContainer*)
{
    return 0;
}

CContainer* CCoordSubset::OpenWindow()
{
    if (!IsWritable())
        return nullptr;
    // The factory may be unset, in which case there is no window and the caller gets null, as for
    // a file that is not writable.
    const DocumentWindowFactory& factory = GetDocumentWindowFactory();
    return factory ? factory(*this) : nullptr;
}

int CCoordSubset::CreateBasicEditor(CContainer* container)
{
    return CreateEditors(container);
}

int CCoordSubset::GetPageCount()
{
    // With no pages, the caption and page editors below ignore the index and answer empty and 0.
    return 0;
}

CStr CCoordSubset::GetPageCaption(int)
{
    return CStr();
}

int CCoordSubset::CreatePageEditors(CContainer*, int)
{
    return 0;
}

void CCoordSubset::OnLockMaskChanged(CContainer*, std::uint16_t) {}

int CCoordSubset::OpenEditor(CWnd*)
{
    return 0;
}

CStr CCoordSubset::GetName() const
{
    return m_name;
}

void CCoordSubset::SetName(const CStr& name)
{
    m_name = name;
}

// Neither this hook nor OnOpened touches m_file or m_open, so callers cannot count on them to set
// either.
void CCoordSubset::OnAttach(CSubsetFile*) {}

void CCoordSubset::OnOpened() {}
