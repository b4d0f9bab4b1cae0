#include "storage/gasservices/LibraryFileLookup.h"

#include "storage/cache/FileListingRecord.h"
#include "storage/files/FileTypeData.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

CFileSpec FindLibraryFile(std::int32_t libraryCategory, std::uint16_t attributeId, const CStr& text)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return CFileSpec();
    const CFileSelectorInfo& category = subsystem->GetCategorySelectorInfo(libraryCategory);
    const CStr wildcard = CFileTypeData().FindByCategory(libraryCategory).wildcard;
    if (category.GetLocation().IsEmpty() || wildcard.IsEmpty())
        return CFileSpec();
    CFileManager& manager = subsystem->GetFileManager();
    FileListing records;
    manager.ListFolderAttributes(category.GetLocationSpec(), records, FileAttrList(), FileAttrList());
    for (const SFileListingRecord& record : records) {
        CFileSpec file;
        file.SetDirectory(record.folder);
        file.SetFileName(record.fileName);
        if (file.HasExtensionOf(wildcard) && manager.GetFileAttribute(file, attributeId) == text)
            return file;
    }
    return CFileSpec();
}
