// CDegasSample's choice of the sample file through the file selector: the window side of
// the sample (the rest of the class is Qt-free, in operation/degas).
#include <memory>

#include "core/files/FileSpec.h"
#include "operation/degas/DegasSample.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/gui/selector/MakeFileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kSelectKind = 3;
constexpr unsigned kTitleId = 1613;
constexpr unsigned kCombinedCaptionId = 8536;
// The sample statuses a degas start accepts: 8 and 64.
constexpr std::uint32_t kStatusFlags = 72;
constexpr std::int32_t kSampleFileType = 1;
constexpr std::int32_t kMethodFileType = 8;

// The chosen path; empty when cancelled.
CStr RunSelector(QWidget* parent)
{
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo* info = files ? &files->GetSelectorInfo(DirectoryCategory::Sample) : nullptr;
    SFileSelectType type;
    GetFileSelectType(type, kSelectKind);
    type.LoadTitle(kTitleId);
    type.SetColumn5(1);
    type.SetColumn6(1);
    type.SetMustExist(0);
    std::unique_ptr<CFileSelector> selector =
        MakeFileSelector(type, CFileSpec(CStr(u"*.SMP")), info, kStatusFlags, parent);
    selector->AddTypeFilter(kSampleFileType);
    selector->AddTypeFilter(kMethodFileType);
    selector->AddCombinedFilter(CStr(kCombinedCaptionId));
    selector->GetFilterList().AddAllFilesFilter();
    if (!selector->OnOK())
        return CStr();
    return selector->GetFirstSelection();
}

}  // namespace

bool CDegasSample::ChooseFile(QWidget* parent)
{
    const CStr path = RunSelector(parent);
    return path.IsEmpty() ? GetDocument() != nullptr : TakeChosenFile(path, nullptr);
}

bool CDegasSample::ChooseFileAmong(QWidget* parent, const Samples& samples)
{
    const CStr path = RunSelector(parent);
    return path.IsEmpty() ? GetDocument() != nullptr : TakeChosenFile(path, &samples);
}
