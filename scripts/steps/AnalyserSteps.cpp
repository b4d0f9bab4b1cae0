#include "scripts/steps/AnalyserSteps.h"

#include <memory>
#include <vector>

#include "scripts/editing/ControlSteps.h"
#include "scripts/editing/ShowIf.h"
#include "scripts/steps/AnalyserChannels.h"
#include "scripts/steps/AnlValveConfigs.h"
#include "scripts/steps/CommentStep.h"
#include "scripts/steps/DoIfStart48.h"
#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/RecordStartStep.h"
#include "scripts/steps/RepeatStartStep.h"
#include "scripts/steps/SelectValveStep.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/steps/SetValvesStep.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "scripts/steps/WaitStep.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

constexpr std::uint16_t kLibraryVersion = 1;
// The analyser's condition record held 7 items in version 0 and holds 8 now.
constexpr std::uint16_t kConditionItemsVersion0 = 7;
constexpr std::uint16_t kConditionItems = 8;

std::vector<std::unique_ptr<CScriptLibraryObject>> Prototypes()
{
    std::vector<std::unique_ptr<CScriptLibraryObject>> steps;
    steps.push_back(std::make_unique<CScrAnlCommentStep>());
    steps.push_back(std::make_unique<CScrAnlRecordStart>());
    steps.push_back(std::make_unique<CScrAnlRecordStop>(kStepRecordStop));
    steps.push_back(std::make_unique<CScrAnlStoreRecording>());
    steps.push_back(std::make_unique<CScrAnlRepeatStart>());
    steps.push_back(std::make_unique<CScrAnlRepeatStop>(kStepRepeatStop));
    steps.push_back(std::make_unique<CScrAnlDegasSetServoStep>());
    steps.push_back(std::make_unique<CScrAnlAnalysisSetServoStep>());
    steps.push_back(std::make_unique<NScrSetValves::CStep>(std::make_shared<const CScrDegSetValvesConfig>()));
    steps.push_back(std::make_unique<NScrSetValves::CStep>(std::make_shared<const CScrAnlSetValvesConfig>()));
    steps.push_back(std::make_unique<CScrAnlSetDegasTempStep>());
    steps.push_back(std::make_unique<CScrAnlMoveElevatorStep>());
    steps.push_back(std::make_unique<CScrAnlWaitStep>());
    steps.push_back(std::make_unique<CScrAnlDoIfStart48>());
    steps.push_back(std::make_unique<CScrAnlDoIfStop>(kStepDoIfStop));
    steps.push_back(std::make_unique<NScrSelectValve::CStep>(std::make_shared<const CScrAnlSelectValveConfig>()));
    return steps;
}

}  // namespace

void RegisterAnalyserSteps()
{
    // Built once, and again after the instruments' end has freed the library.
    SInstrumentFileNames& analyser = GetInstrumentFileNames(kAnalyserKind);
    if (analyser.GetObjectCount() != 0)
        return;
    // The condition sets of the prototypes take their item count from the table.
    SetConditionVersions(kAnalyserKind, {kConditionItemsVersion0, kConditionItems});
    analyser.SetScriptLibrary(CStr(L"4810"), kLibraryVersion, Prototypes());
    analyser.SetFormatTable(static_cast<std::uint16_t>(kAnalyserChannelCount), AnalyserChannelTable(), nullptr);
}
