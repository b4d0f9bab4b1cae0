#include "reports/output/gui/overlay/OverlaySelector.h"

#include <cstddef>

#include "reports/model/overlay/OverlayList.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kMultiFileKind = 12;
constexpr std::int32_t kSampleCategory = 1;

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
        info = &files->GetSelectorInfo(kSampleCategory);
    CFileSelector selector(type, CStr(u"*.SMP"), info);
    if (!selector.OnOK())
        return false;
    selection.files = selector.GetSelection();
    if (selection.files.size() > selection.maximumCount)
        selection.files.resize(selection.maximumCount);
    return true;
}

}  // namespace

void InstallOverlaySelector()
{
    SetOverlaySelectorRunner(&RunOverlaySelector);
}
