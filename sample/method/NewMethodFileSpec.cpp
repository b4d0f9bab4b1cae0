/*
 * Puts together the proposed path of a new method: folder, then extension, then the name for the
 * document type. The caller's spec is changed only when a folder was found.
 */
#include "sample/method/NewMethodFileSpec.h"

#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "sample/base/SampleNaming.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
constexpr std::int32_t kMethodLibraryCategory = 3;
}

bool MakeNewMethodFileSpec(std::uint16_t typeId, CFileSpec& spec)
{
    // The method folder always comes from the library here, as on the newer systems.
    std::vector<CFileSpec> folders;
    if (CFileSubsystem* files = GetFileSubsystem()) {
        const CFileSelectorInfo& library = files->GetCategorySelectorInfo(kMethodLibraryCategory);
        if (library.IsLibrary())
            CFileManager::ListLibraryFolders(CFileSpec(library.GetLocation()), folders);
    }
    // Also empty without a file subsystem or when the category is no library, so these cases share
    // the warning.
    if (folders.empty()) {
        CLogMessage().Warning(kNoMethodFolderWarning);
        return false;
    }
    spec = CFileSpec();
    spec.SetDirectory(folders.front().GetFullPath());
    spec.SetExtension(CStr(u"*.MTH"));
    MakeNextSampleFileSpec(spec, typeId);
    return true;
}
