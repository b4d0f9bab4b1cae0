/*
 * Asks the user for files by running the program's file selector, or hands the question to an
 * installed chooser instead. ChooseHOAFiles is the way in; for the selector, Describe turns the
 * choice into a row of settings and RunSelector applies them. An empty result means that nothing
 * was chosen, so callers test for that before they take the first path.
 */
#include "sample/hoa/gui/HOAFileChoice.h"

#include <cstdint>

#include "core/hooks/SeamSlot.h"
#include "sample/hoa/gui/HOAEditorIds.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"

using namespace hoa_editor;

namespace {

constexpr std::int32_t kOpenKind = 1;
constexpr std::int32_t kSaveKind = 2;
constexpr std::int32_t kSamplesKind = 3;
constexpr std::int32_t kSampleDirectory = 1;
constexpr std::int32_t kParameterDirectory = 7;

struct SChoice {
    std::int32_t kind;
    std::int32_t directory;
    const char16_t* initial;
    const char16_t* pattern;
    unsigned int title;
    bool several;
    bool mustExist;
};

SChoice Describe(EHOAFileChoice choice)
{
    switch (choice) {
    case EHOAFileChoice::AddSamples:
        return {kSamplesKind, kSampleDirectory, u"LIST.LST", u"*.SMP", AddSamplesTitle, true, true};
    case EHOAFileChoice::SaveSettings:
        return {kSaveKind, kParameterDirectory, u"*.HOA", u"*.HOA", SaveSettingsTitle, false, false};
    case EHOAFileChoice::LoadSettings:
        return {kOpenKind, kParameterDirectory, u"*.HOA", u"*.HOA", LoadSettingsTitle, false, true};
    case EHOAFileChoice::LoadVolumes:
        return {kOpenKind, kParameterDirectory, u"*.QNT", u"*.QNT", LoadVolumesTitle, false, true};
    case EHOAFileChoice::SaveVolumes:
        // Handled by the return after the switch, so that the function ends in a value on every
        // path.
        break;
    }
    return {kSaveKind, kParameterDirectory, u"*.QNT", u"*.QNT", SaveVolumesTitle, false, false};
}

HOAFileChooser& InstalledHOAFileChooser()
{
    // Returns a reference, so that SetHOAFileChooser can assign through it.
    return SeamSlot<HOAFileChooser, SHOAFileChooserSeam>();
}

std::vector<CStr> RunSelector(EHOAFileChoice choice, QWidget* parent)
{
    const SChoice c = Describe(choice);
    SFileSelectType type;
    GetFileSelectType(type, c.kind);
    type.LoadTitle(c.title);
    type.SetMultiSelect(c.several ? 1 : 0);
    type.SetMustExist(c.mustExist ? 1 : 0);
    CFileSubsystem* files = GetFileSubsystem();
    // Without a file subsystem the selector gets no directory information, only the initial name.
    CFileSelector selector(type, CStr(c.initial), files ? &files->GetSelectorInfo(c.directory) : nullptr, 0, CStr(),
                           parent);
    selector.AddCategoryFilter(CStr(c.pattern));
    if (!selector.OnOK())
        return {};
    return selector.GetSelection();
}

}  // namespace

void SetHOAFileChooser(HOAFileChooser chooser)
{
    InstalledHOAFileChooser() = std::move(chooser);
}

std::vector<CStr> ChooseHOAFiles(EHOAFileChoice choice, QWidget* parent)
{
    // An empty chooser counts as none, so installing an empty one brings the selector back. An
    // installed chooser is not given the parent window.
    return InstalledHOAFileChooser() ? InstalledHOAFileChooser()(choice) : RunSelector(choice, parent);
}
