/*
 * Runs the file selector for a single existing *.SMP file and returns the choice through chosen,
 * which is left untouched when the result is false.
 */
#include "sample/gui/SampleFileChooser.h"

#include "core/files/FileSpec.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
constexpr std::int32_t kOpenExistingKind = 3;
}  // namespace

bool ChooseExistingSampleFile(std::int32_t directoryCategory, unsigned int titleId, unsigned int buttonId,
                              CFileSpec& chosen)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    // Fills type for its kind first; the setters below then adjust it, so they have to follow.
    GetFileSelectType(type, kOpenExistingKind);
    type.LoadTitle(titleId);
    type.LoadButtonText(buttonId);
    type.SetSecondFilter(CStr(u"*.SMP"));
    type.SetMultiSelect(0);
    type.SetMustExist(1);
    CFileSelector selector(type, CStr(u"*.SMP"), files ? &files->GetSelectorInfo(directoryCategory) : nullptr);
    if (!selector.OnOK() || selector.GetFirstSelection().IsEmpty())
        return false;
    chosen = CFileSpec(selector.GetFirstSelection());
    return true;
}
