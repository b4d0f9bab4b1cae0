/*
 * Resolves a combo's location to the folders FoldersChanged compares, and lends out the file
 * manager owned by the file subsystem.
 */
#include "storage/gui/combos/ComboFolders.h"

#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

std::vector<CFileSpec> ListLocationFolders(const CStr& location)
{
    const CFileSpec spec(location);
    std::vector<CFileSpec> folders;
    // A location that is no library, even an empty one, yields exactly one entry.
    if (IsWindowsLibrary(spec))
        CFileManager::ListLibraryFolders(spec, folders);
    else
        folders.push_back(spec);
    return folders;
}

CFileManager* GetComboFileManager()
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    return subsystem ? &subsystem->GetFileManager() : nullptr;
}
