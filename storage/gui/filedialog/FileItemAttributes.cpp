#include "storage/gui/filedialog/FileItemAttributes.h"

#include <fstream>

#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/AttributeCache.h"
#include "storage/cache/CacheEntry.h"
#include "storage/manager/FileManager.h"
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

SItemAttributes ReadFromFile(const CFileSpec& file)
{
    std::ifstream in(file.GetFullPath().ToUtf8(), std::ios::binary);
    if (!in)
        return {};
    const SDirectoryAndAttributes read = ReadDirectoryAndAttributes(in);
    return read.ok ? FromGroup(*read.attributes) : SItemAttributes();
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
    const auto found = m_folders.find(location.Text());
    if (found != m_folders.end())
        return found->second;
    SFolder& folder = m_folders[location.Text()];
    CFileSubsystem* subsystem = GetFileSubsystem();
    const CFileSpec database(location + CStr(CAttributeCache::DatabaseName));
    if (subsystem && (database.Exists() || location == m_cachedFolder)) {
        // One listing brings the folder's cache up to date with the files on disk.
        FileListing refreshed;
        folder.cached = subsystem->GetFileManager().ListFolderAttributes(
                            CFileSpec(location), refreshed, {SFileAttr(FileAttrId::Identity, CStr())}, {}) ==
                        CAttributeCache::ListDone;
    }
    return folder;
}

const SItemAttributes& CFileItemAttributes::Get(const CFileSpec& file)
{
    SFolder& folder = FolderOf(file.GetLocation());
    const auto found = folder.files.find(file.GetFileName().Text());
    if (found != folder.files.end())
        return found->second;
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
        item = ReadFromFile(file);
    return folder.files.emplace(file.GetFileName().Text(), std::move(item)).first->second;
}

void CFileItemAttributes::ForgetFolder(const CStr& location)
{
    m_folders.erase(location.Text());
}
