/*
 * Finds the adsorptive files on disk and opens them as sections. The folders come from an
 * installed source or else from the Windows library of the file subsystem; the listing keeps
 * regular files with the right extension, and each of these is then opened and kept if it holds a
 * record. A missing library, folder or record shortens the result instead of raising an error.
 * Nothing is cached, so each call lists the folders and opens the files again.
 */
#include "conditions/adsorptive/AvailableAdsorptives.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/hooks/SeamSlot.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The folders of the library that the file subsystem names for category 0.
std::optional<std::vector<CFileSpec>> LibraryFolders()
{
    // Having no subsystem or no shell library gives nullopt, whereas a library without folders
    // gives an empty list.
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return std::nullopt;
    const CFileSpec library(NLibraries::GetLibraryPath(subsystem->GetCategorySelectorInfo(kAdsorptiveLibraryCategory)));
    if (!IsWindowsLibrary(library))
        return std::nullopt;
    std::vector<CFileSpec> folders;
    NLibraries::EnumLibraryFolders(library, folders);
    return folders;
}

const CStr& AdsorptiveExtension()
{
    // Taken once from the pattern so that the pattern stays the one place that names it.
    static const CStr extension = CFileSpec(CStr(u"*.ADP")).GetExtension();
    return extension;
}

}  // namespace

void SetAdsorptiveFolderSource(AdsorptiveFolderSource source)
{
    // An empty function stored here counts as no source, which brings the library lookup back.
    SeamSlot<AdsorptiveFolderSource, SAdsorptiveFolderSeam>() = std::move(source);
}

std::optional<std::vector<CFileSpec>> GetAdsorptiveFolders()
{
    const AdsorptiveFolderSource& source = SeamSlot<AdsorptiveFolderSource, SAdsorptiveFolderSeam>();
    // An installed source decides alone: if it answers nullopt, the library is not tried as a
    // second choice.
    return source ? source() : LibraryFolders();
}

bool HasAdsorptiveExtension(const CFileSpec& spec)
{
    // A name without an extension is turned away before any comparison.
    return !spec.GetExtension().IsEmpty() && spec.GetExtension().CompareNoCase(AdsorptiveExtension()) == 0;
}

std::vector<CFileSpec> ListAdsorptiveFiles()
{
    std::vector<CFileSpec> files;
    const std::optional<std::vector<CFileSpec>> folders = GetAdsorptiveFolders();
    if (!folders)
        return files;
    for (const CFileSpec& folder : *folders) {
        // The error is declared afresh for each folder, so one that cannot be listed does not stop
        // those after it.
        std::error_code error;
        std::filesystem::directory_iterator entries(folder.GetDirectory().ToUtf8(), error);
        // A folder that vanished or cannot be listed contributes nothing.
        for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            // Kept apart from the loop's error: an entry whose kind cannot be read is skipped, and
            // the rest of the folder is still listed.
            std::error_code kindError;
            if (!entries->is_regular_file(kindError))
                continue;
            const CFileSpec file(CStr::FromUtf8(entries->path().string()));
            if (HasAdsorptiveExtension(file))
                files.push_back(file);
        }
    }
    return files;
}

std::vector<std::shared_ptr<CGasAdsAdsorptiveData>> GetAvailableAdsorptives(Hub* hub, int openMode)
{
    std::vector<std::shared_ptr<CGasAdsAdsorptiveData>> sections;
    // Each listed file is read as it stands: none looks the library up for its default.
    const CAdsorptiveLibraryGuard noLookup;
    for (const CFileSpec& file : ListAdsorptiveFiles()) {
        auto section = std::make_shared<CGasAdsAdsorptiveData>(hub, file, openMode, kAdsorptiveFileBlockId,
                                                               CStr(kDefaultAdsorptiveName));
        // A file that opens but yields no record is dropped too, and its section is destroyed at
        // the end of this pass.
        if (section->IsOpen() && section->HasReadRecord())
            sections.push_back(std::move(section));
    }
    return sections;
}

// Null remains possible, when the section has no hub and there is no file subsystem.
Hub* GetLookupHub(Hub* own)
{
    if (own)
        return own;
    CFileSubsystem* subsystem = GetFileSubsystem();
    return subsystem ? &subsystem->GetFileManager() : nullptr;
}
