#include "reports/output/gui/overlay/OverlaySelector.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "reports/model/overlay/OverlayList.h"
#include "storage/gui/selector/FileListSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kMultiFileKind = 12;

bool RunOverlaySelector(SOverlaySelection& selection)
{
    SFileSelectType type;
    GetFileSelectType(type, kMultiFileKind);
    type.SetTitle(selection.title);
    type.buttonText.Empty();
    type.SetColumn6(0);

    // The selector completes the pattern with the sample folder the record remembers.
    CFileSelectorInfo* info = nullptr;
    if (CFileSubsystem* files = GetFileSubsystem())
        info = &files->GetSelectorInfo(DirectoryCategory::Sample);
    // The selector edits a copy of the list: a cancelled selection leaves the caller's as it was.
    std::vector<CStr> files = selection.files;
    const std::unique_ptr<CFileListSelector> selector =
        MakeFileListSelector(type, files, CStr(u"*.SMP"), info, static_cast<int>(selection.maximumCount));
    if (!selector->OnOK())
        return false;
    selection.files = std::move(files);
    return true;
}

}  // namespace

void InstallOverlaySelector()
{
    SetOverlaySelectorRunner(&RunOverlaySelector);
}
