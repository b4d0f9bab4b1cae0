#include "scripts/steps/AnlStep.h"

#include "core/options/OptionFlags.h"
#include "scripts/steps/StepEditorHook.h"

CScrAnlStep::~CScrAnlStep() = default;

std::uint8_t CScrAnlStep::GetVersion() const { return 1; }
bool CScrAnlStep::HasEditor() const { return false; }
bool CScrAnlStep::MayInsert(Steps, std::size_t) const { return true; }
// A step without a dialog is never edited; the others reach theirs through the hook.
bool CScrAnlStep::Edit(HWND parent, bool editable, CRecordingRegistry* registry, bool isNew)
{
    if (!HasEditor())
        return false;
    return RunStepEditor(*this, SScrStepEditArgs(parent, editable, registry, isNew));
}

bool CScrAnlStep::EditInScript(HWND parent, bool editable, CRecordingRegistry* registry, bool isNew, Steps,
                               std::size_t)
{
    return Edit(parent, editable, registry, isNew);
}

void CScrAnlStep::RegisterRecording(CRecordingRegistry&) {}
void CScrAnlStep::ReleaseRecording(CRecordingRegistry&) {}
bool CScrAnlStep::CanImport(const CRecordingRegistry&) const { return true; }
CStr CScrAnlStep::GetImportName() const { return {}; }
CStr CScrAnlStep::GetDescription() const { return GetName(); }
CStr CScrAnlStep::GetDetails() const { return GetDescription(); }
CStr CScrAnlStep::GetReportText() const { return GetDescription(); }
bool CScrAnlStep::IsRecordStart() const { return false; }
bool CScrAnlStep::IsRecordStop() const { return false; }
bool CScrAnlStep::IsRepeatStart() const { return false; }
bool CScrAnlStep::IsRepeatStop() const { return false; }
bool CScrAnlStep::IsIfStart() const { return false; }
bool CScrAnlStep::IsIfStop() const { return false; }
std::unique_ptr<CScrAnlStep> CScrAnlStep::CreateClosingStep() const { return nullptr; }
std::uint16_t CScrAnlStep::GetRunningCount() const { return 0; }
CStr CScrAnlStep::GetRunningText(int) const { return {}; }
CStr CScrAnlStep::GetPromptText(int) const { return {}; }

CModelessOwner* CScrAnlStep::CreatePrompt(HWND, std::uint16_t, std::shared_ptr<void>) const { return nullptr; }

bool CScrAnlStep::GetWaitSeconds(double&) const { return false; }
bool CScrAnlStep::GetWaitMinutes(double&) const { return false; }
bool CScrAnlStep::IsActive() const { return IsIfStart(); }

bool AllBlocksClosedBefore(CScrAnlStep::Steps steps, std::size_t position, bool (CScrAnlStep::*opens)() const,
                           bool (CScrAnlStep::*closes)() const)
{
    long open = 0;
    for (std::size_t i = 0; i < position && i < steps.size(); ++i) {
        if (!steps[i])
            continue;
        if ((steps[i]->*opens)())
            ++open;
        if ((steps[i]->*closes)())
            --open;
    }
    return open == 0;
}

bool DegasStepsHidden() { return IsOptionSet(kNoDegasSideOption); }
