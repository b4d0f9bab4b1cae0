/*
 * Matches library files to categories by name and turns a location into the folders it covers. A
 * library expands to its member folders, while any other location gives a list of exactly one
 * folder, so callers can treat both alike.
 */
#include "storage/gui/selector/SelectorLibraries.h"

#include "storage/files/FileTypeData.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/Libraries.h"

std::int32_t LibraryCategoryOfFile(const CFileSpec& library)
{
    for (std::int32_t category = 0; category < NoLibraryCategory; ++category) {
        if (!NLibraries::IsLibraryCategory(category))
            continue;
        // Names are compared without their folders, and the lowest matching category wins.
        if (NLibraries::GetLibrarySelectorInfo(category).GetLocationSpec().GetName().CompareNoCase(library.GetName()) == 0)
            return category;
    }
    return NoLibraryCategory;
}

std::vector<CFileSpec> FoldersOfLocation(const CFileSpec& location)
{
    std::vector<CFileSpec> folders;
    if (IsWindowsLibrary(location)) {
        CFileManager::ListLibraryFolders(location, folders);
        return folders;
    }
    CFileSpec folder;
    folder.SetDirectory(location.GetLocation());
    folders.push_back(folder);
    return folders;
}
