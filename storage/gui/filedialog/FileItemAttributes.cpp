#include "storage/gui/filedialog/FileItemAttributes.h"

#include <fstream>

#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/AttributeCache.h"
#include "storage/cache/CacheEntry.h"
#include "storage/files/FileTypeData.h"
#include "storage/files/ProgramFileKinds.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subset/FileHeader.h"
#include "storage/subset/ReadDirectoryAndAttributes.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::uint32_t kNoStatus = 255;

SItemAttributes FromGroup(const CFAttrGroup& attributes)
{
    SItemAttributes item;
    item.known = true;
    item.identity = attributes.GetValue(FileAttrId::Identity);
    item.hasStatus = attributes.FindIndex(FileAttrId::Status) != CFAttrTable::NotFound;
    item.statusText = attributes.GetValue(FileAttrId::Status);
    return item;
}

// Only the library's document kinds (samples, methods, adsorptives, conditions...) must be
// data files; a text or picture kind (*.THK, *.ALS, *.SVT written by another program) that
// does not read as one is simply a file without attributes.
bool IsDocumentKind(const std::string& path)
{
    return CFileTypeData().FindType(CStr::FromUtf8(path)).libraryCategory < NoLibraryCategory;
}

// A file that opens but whose header, directory or attributes cannot be read is damaged
// (or no data file at all) when its kind is a document's; one that cannot be opened tells
// nothing.
SItemAttributes ReadFromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    const SDirectoryAndAttributes read = ReadDirectoryAndAttributes(in);
    if (read.ok)
        return FromGroup(*read.attributes);
    if (!IsDocumentKind(path))
        return {};
    SItemAttributes item;
    if (!CheckFileHeader(read.header)) {
        item.damage = SItemAttributes::kNotDataFile;
        if (const SProgramFileKind* kind = FindProgramFileKind(path)) {
            item.damage = SItemAttributes::kOtherProgramFile;
            item.otherKindName = kind->kindName;
            item.otherKindMark = kind->listMark;
        }
    } else
        item.damage = read.directoryRead ? SItemAttributes::kListEntryUnreadable : SItemAttributes::kPartsUnreadable;
    return item;
}

}  // namespace

std::uint32_t SItemAttributes::GetStatus() const
{
    if (!known)
        return kNoStatus;
    std::uint32_t value = 0;
    for (char16_t unit : statusText.Text()) {
        if (unit < u'0' || unit > u'9' || value > 0xFFFFFFu)
            break;
        value = value * 10 + static_cast<std::uint32_t>(unit - u'0');
    }
    return value;
}

CFileItemAttributes::CFileItemAttributes(const CStr& cachedFolder) : m_cachedFolder(cachedFolder) {}

CFileItemAttributes::SFolder& CFileItemAttributes::FolderOf(const CStr& location)
{
    // A folder not prepared is read file by file: it never starts a walk from here.
    return m_folders[location.Text()];
}

void CFileItemAttributes::Hold(const CStr& location)
{
    m_held = location;
}

void CFileItemAttributes::Release(const CStr& location)
{
    if (m_held == location)
        m_held.Empty();
}

bool CFileItemAttributes::IsWaiting(const CStr& location) const
{
    return !location.IsEmpty() && (location == m_held || location == m_preparing);
}

void CFileItemAttributes::Prepare(const CStr& location, CWnd* owner)
{
    if (!m_preparing.IsEmpty()) {
        // The folder being prepared is read afresh as it is.
        if (location != m_preparing)
            m_next = location;
        return;
    }
    for (CStr folder = location; !folder.IsEmpty();) {
        m_preparing = folder;
        m_next.Empty();
        BuildFolder(folder, owner);
        m_preparing.Empty();
        Release(folder);
        folder = m_next;
        m_next.Empty();
    }
}

void CFileItemAttributes::BuildFolder(const CStr& location, CWnd* owner)
{
    m_folders.erase(location.Text());
    m_listed.clear();
    CFileSubsystem* subsystem = GetFileSubsystem();
    const CFileSpec database(location + CStr(CAttributeCache::DatabaseName));
    bool cached = false;
    if (subsystem && (database.Exists() || location == m_cachedFolder)) {
        // The walk opens the folder's files: what it meets in a damaged one is not shown
        // (the file is marked in the list instead, and tells its fault when chosen).
        CFileErrorGathering quiet;
        FileListing refreshed;
        cached = subsystem->GetFileManager().ListFolderAttributes(CFileSpec(location), refreshed,
                                                                  {SFileAttr(FileAttrId::Identity, CStr())}, {},
                                                                  owner) == CAttributeCache::ListDone;
    }
    // Looked up again: the walk's questions ran the message loop.
    SFolder& folder = m_folders[location.Text()];
    folder.files.clear();
    folder.cached = cached;
}

const SItemAttributes& CFileItemAttributes::Get(const CFileSpec& file)
{
    if (IsWaiting(file.GetLocation())) {
        static const SItemAttributes waiting = [] {
            SItemAttributes item;
            item.waiting = true;
            return item;
        }();
        return waiting;
    }
    SFolder& folder = FolderOf(file.GetLocation());
    const auto found = folder.files.find(file.GetFileName().Text());
    if (found != folder.files.end())
        return found->second;
    CFileErrorGathering quiet;
    SItemAttributes item;
    bool known = false;
    if (folder.cached) {
        const SCacheEntry entry = GetFileSubsystem()->GetFileManager().GetCachedRecord(file);
        if (!entry.fileName.IsEmpty()) {
            item = FromGroup(entry.attributes);
            known = true;
        }
    }
    // A file the cache does not hold (in use while the cache looked, or in a folder
    // without a cache) tells its attributes itself.
    if (!known)
        item = ReadFromFile(file.GetFullPath().ToUtf8());
    return folder.files.emplace(file.GetFileName().Text(), std::move(item)).first->second;
}

const SItemAttributes& CFileItemAttributes::GetByListedPath(const std::string& path)
{
    const auto found = m_listed.find(path);
    if (found != m_listed.end())
        return found->second;
    return m_listed.emplace(path, ReadFromFile(path)).first->second;
}

