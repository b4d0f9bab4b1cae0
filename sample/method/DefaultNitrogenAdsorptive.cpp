/*
 * Goes through the listing of the adsorptive category's folder and stops at the first file that
 * fits, in listing order. The caller's record is written only on success; a failed search ends in
 * one warning, whatever the reason.
 */
#include "sample/method/DefaultNitrogenAdsorptive.h"

#include "core/log/LogMessage.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/FileListingRecord.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
constexpr std::int32_t kAdsorptiveCategory = 0;
}

bool FindDefaultNitrogenAdsorptive(SDefaultAdsorptive& found)
{
    // Stays false without a file subsystem, so the warning for a plain folder is then the one
    // shown.
    bool inLibrary = false;
    if (CFileSubsystem* files = GetFileSubsystem()) {
        const CFileSelectorInfo& category = files->GetCategorySelectorInfo(kAdsorptiveCategory);
        inLibrary = category.IsLibrary();
        if (!category.GetLocation().IsEmpty()) {
            CFileManager& manager = files->GetFileManager();
            FileListing records;
            manager.ListFolderAttributes(category.GetLocationSpec(), records, FileAttrList(), FileAttrList());
            const CStr pattern(u"*.ADP");
            for (const SFileListingRecord& record : records) {
                // The listing gives folder and name apart; the attribute lookups need them joined
                // in one file spec.
                CFileSpec file;
                file.SetDirectory(record.folder);
                file.SetFileName(record.fileName);
                // The name is compared exactly: "n2" is not nitrogen's file.
                if (file.HasExtensionOf(pattern) && manager.GetFileAttribute(file, FileAttrId::Mnemonic).ToUtf8() == "N2") {
                    found.file = file;
                    found.description = manager.GetFileAttribute(file, FileAttrId::Description);
                    return true;
                }
            }
        }
    }
    CLogMessage().Warning(inLibrary ? kNoNitrogenInLibraryWarning : kNoNitrogenInFolderWarning);
    return false;
}
