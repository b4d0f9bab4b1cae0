#include "sample/tube/gui/BlankFreeSpaceImport.h"

#include <cstdint>

#include "core/files/FileSpec.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kOpenExistingKind = 3;
constexpr unsigned kTitleId = 1613;
constexpr unsigned kAcceptButtonId = 2429;
constexpr std::int32_t kSampleDirectoryCategory = 7;

BlankFreeSpaceReader& Reader()
{
    static BlankFreeSpaceReader reader;
    return reader;
}

BlankSampleChooser& Chooser()
{
    static BlankSampleChooser chooser;
    return chooser;
}

bool RunFileSelector(CFileSpec& chosen)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, kOpenExistingKind);
    type.LoadTitle(kTitleId);
    type.LoadButtonText(kAcceptButtonId);
    type.SetSecondFilter(CStr(u"*.SMP"));
    type.SetMultiSelect(0);
    type.SetMustExist(1);
    CFileSelector selector(type, CStr(u"*.SMP"), files ? &files->GetSelectorInfo(kSampleDirectoryCategory) : nullptr);
    if (!selector.OnOK() || selector.GetFirstSelection().IsEmpty())
        return false;
    chosen = CFileSpec(selector.GetFirstSelection());
    return true;
}

}  // namespace

void SetBlankFreeSpaceReader(BlankFreeSpaceReader reader) { Reader() = std::move(reader); }
const BlankFreeSpaceReader& GetBlankFreeSpaceReader() { return Reader(); }
void SetBlankSampleChooser(BlankSampleChooser chooser) { Chooser() = std::move(chooser); }

bool ChooseBlankSampleFile(CFileSpec& chosen)
{
    return Chooser() ? Chooser()(chosen) : RunFileSelector(chosen);
}
