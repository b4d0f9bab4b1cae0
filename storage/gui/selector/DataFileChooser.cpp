/*
 * Runs a file selector for one data file, to open or save, and hands back the first selected path.
 */
#include "storage/gui/selector/DataFileChooser.h"

#include "core/text/Str.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
constexpr std::int32_t kOpenFileKind = 1;
constexpr std::int32_t kSaveFileKind = 2;
}  // namespace

bool ChooseDataFile(bool save, std::int32_t directoryCategory, std::int32_t fileType, unsigned int titleId,
                    const CStr& pattern, QWidget* parent, CStr& path)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, save ? kSaveFileKind : kOpenFileKind);
    type.LoadTitle(titleId);
    // A save keeps these two settings as GetFileSelectType left them.
    if (!save) {
        type.SetMultiSelect(0);
        type.SetMustExist(1);
    }
    // Without a file subsystem the selector gets a null info pointer.
    CFileSelector selector(type, pattern, files ? &files->GetSelectorInfo(directoryCategory) : nullptr, 0, CStr(),
                           parent);
    selector.AddTypeFilter(fileType);
    if (!selector.OnOK() || selector.GetFirstSelection().IsEmpty())
        return false;
    // Reached only with a non-empty selection; otherwise path keeps the caller's value.
    path = selector.GetFirstSelection();
    return true;
}
