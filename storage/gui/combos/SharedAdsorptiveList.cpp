/*
 * Keeps one list of adsorptive file entries for the whole process and hands it out by reference. A
 * call lists the category's folders, compares their paths and times with those stored by the call
 * before, and rereads the files through the file manager only on a difference or on the first
 * call. The category record supplies the location that both the folder check and the file listing
 * start from.
 */
#include "storage/gui/combos/SharedAdsorptiveList.h"

#include <cstdint>
#include <map>

#include "storage/attributes/FileAttr.h"
#include "storage/cache/SettledStamp.h"
#include "storage/gui/combos/ComboFolders.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kAdsorptiveLibraryCategory = 0;

class CSharedAdsorptiveList {
public:
    // The reference names the same vector on every call, but a later call may clear and refill it,
    // so iterators and pointers to entries must not be kept across calls.
    const std::vector<SAdsorptiveFileEntry>& Get()
    {
        // Forced the first time, because a location without folders compares equal to the still
        // empty m_folders.
        Update(!m_made);
        m_made = true;
        return m_entries;
    }

private:
    struct SFolderTimes {
        std::int64_t directory = 0;
        std::int64_t newestFile = 0;
    };

    void Update(bool force)
    {
        const CStr location = GetAdsorptiveCategoryRecord().GetLocation();
        const std::vector<CFileSpec> folders = ListLocationFolders(location);

        // Another location, or a library that gained or lost a folder, lists other files.
        std::vector<CStr> paths;
        for (const CFileSpec& folder : folders)
            paths.push_back(folder.GetFullPath());
        // The comparison depends on order. A different count settles it at once, which also keeps
        // the loop from indexing past the end of m_folders.
        bool changed = paths.size() != m_folders.size();
        for (std::size_t i = 0; !changed && i < paths.size(); ++i)
            changed = paths[i].Text() != m_folders[i].Text();
        m_folders = paths;

        // Times seen within their own second may hide a later write in that
        // second: they are not kept, so the next update finds a change again.
        const std::int64_t lookedAt = LookMoment();
        for (const CFileSpec& folder : folders) {
            // A folder seen for the first time gets a zero entry here, so its real times differ
            // from it and count as a change.
            SFolderTimes& stored = m_times[folder.GetFullPath()];
            const std::int64_t directory = folder.GetDirectoryTime();
            const std::int64_t newestFile = folder.GetLastWriteTime();
            if (directory != stored.directory || newestFile != stored.newestFile)
                changed = true;
            const bool settled = IsSettledStamp(directory, lookedAt) && IsSettledStamp(newestFile, lookedAt);
            // Both times are kept or neither: if only newestFile is unsettled, directory is stored
            // as 0 as well.
            stored = settled ? SFolderTimes{directory, newestFile} : SFolderTimes{};
        }
        if (!changed && !force)
            return;

        // Cleared before the checks below, so a missing manager or an empty location leaves an
        // empty list, not the old one.
        m_entries.clear();
        CFileManager* manager = GetComboFileManager();
        if (!manager || location.IsEmpty())
            return;
        // After a No to building a folder's cache its other files are listed by their names.
        FileListing records;
        manager->ListEveryFolderFile(CFileSpec(location), records);
        for (const SFileListingRecord& record : records) {
            CFileSpec file;
            file.SetDirectory(record.folder);
            file.SetFileName(record.fileName);
            if (!file.HasExtensionOf(CStr(u"*.ADP")))
                continue;
            // The listing record brings the description, while the mnemonic is asked for file by
            // file. Doing this after the extension test spares other files the lookup.
            m_entries.push_back({file, record.description, manager->GetFileAttribute(file, FileAttrId::Mnemonic)});
        }
    }

    bool m_made = false;
    std::map<CStr, SFolderTimes> m_times;
    std::vector<CStr> m_folders;
    std::vector<SAdsorptiveFileEntry> m_entries;
};

}  // namespace

const std::vector<SAdsorptiveFileEntry>& GetSharedAdsorptiveList()
{
    static CSharedAdsorptiveList list;
    return list.Get();
}

CFileSelectorInfo& GetAdsorptiveCategoryRecord()
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    return subsystem ? subsystem->GetCategorySelectorInfo(kAdsorptiveLibraryCategory) : GetEmptySelectorInfo();
}

CStr& GetSharedAdsorptiveText()
{
    // Every caller gets this same object, so a text written through one reference is what the
    // others read.
    static CStr text;
    return text;
}
