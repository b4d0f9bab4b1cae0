#pragma once
// The analyser's script step: the base of every step of an analysis or service
// script. A step stores itself as a versioned record, describes itself for the
// step list, the editor's detail line and a report, and appends its instrument
// records to a script buffer. The step prototypes are the analyser's script
// library objects (storage/instrumentkinds).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "platform/Messages.h"
#include "storage/scriptservices/ScriptLibraryObject.h"

class CScrScript4810;
class CRecordingRegistry;
class CModelessOwner;

// The step type codes: a script stores each step's code before its record and
// makes the step from the catalogue by that code.
enum EScrAnlStepType : std::uint16_t {
    kStepComment = 0,
    kStepRecordStart = 1,
    kStepRecordStop = 2,
    kStepStoreRecording = 3,
    kStepRepeatStart = 4,
    kStepRepeatStop = 5,
    kStepDegasSetServo = 6,
    kStepAnalysisSetServo = 7,
    kStepDegasSetValves = 8,
    kStepSetValves = 9,
    kStepSetDegasTemp = 10,
    kStepMoveElevator = 11,
    kStepWait = 12,
    kStepDoIfStart = 13,
    kStepDoIfStop = 14,
    kStepSelectValve = 15,
};

// Option flag 17: this build's analyser has no degas side, so its degas steps
// are not offered and its degas pressure sensors are read as analyser sensors.
inline constexpr int kNoDegasSideOption = 17;

class CScrAnlStep : public CDataContainer, public CScriptLibraryObject {
public:
    using Steps = std::span<const CScrAnlStep* const>;

    CScrAnlStep() = default;
    // A copy is a new library object: only the step's data is copied.
    CScrAnlStep(const CScrAnlStep& other) : CDataContainer(other) {}
    CScrAnlStep& operator=(const CScrAnlStep& other)
    {
        CDataContainer::operator=(other);
        return *this;
    }
    ~CScrAnlStep() override;

    std::uint8_t GetVersion() const override;
    // Whether the step has an editor dialog (opened when it is inserted).
    virtual bool HasEditor() const;
    virtual std::uint16_t GetTypeCode() const = 0;
    virtual std::unique_ptr<CScrAnlStep> Clone() const = 0;
    // runningNumber: the sum of GetRunningCount over the steps before this one.
    virtual void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                               CRecordingRegistry* registry) const = 0;
    // May a step of this kind be inserted before steps[position]?
    virtual bool MayInsert(Steps steps, std::size_t position) const;
    // Runs the step's dialog (scripts/gui, through StepEditorHook); true when confirmed.
    virtual bool Edit(HWND parent, bool editable, CRecordingRegistry* registry, bool isNew);
    // As Edit, knowing the script's steps and this step's index in them.
    virtual bool EditInScript(HWND parent, bool editable, CRecordingRegistry* registry, bool isNew,
                              Steps steps, std::size_t index);
    virtual void RegisterRecording(CRecordingRegistry& registry);
    virtual void ReleaseRecording(CRecordingRegistry& registry);
    virtual bool CanImport(const CRecordingRegistry& registry) const;
    virtual CStr GetImportName() const;

    virtual CStr GetName() const = 0;
    // The one-line text of the step list.
    virtual CStr GetDescription() const;
    // The editor's detail line; may hold several lines.
    virtual CStr GetDetails() const;
    // The step's text in a report's steps table.
    virtual CStr GetReportText() const;

    virtual bool IsRecordStart() const;
    virtual bool IsRecordStop() const;
    virtual bool IsRepeatStart() const;
    virtual bool IsRepeatStop() const;
    virtual bool IsIfStart() const;
    virtual bool IsIfStop() const;
    // A new step closing this step's block; null for a step that opens none.
    virtual std::unique_ptr<CScrAnlStep> CreateClosingStep() const;

    // How many operator-prompt numbers the step takes.
    virtual std::uint16_t GetRunningCount() const;
    virtual CStr GetRunningText(int index) const;
    virtual CStr GetPromptText(int code) const;
    // The modeless window a running script shows for the step; null when it has
    // none. The caller owns the result; the context is released either way.
    virtual CModelessOwner* CreatePrompt(HWND owner, std::uint16_t value, std::shared_ptr<void> context) const;
    virtual bool GetWaitSeconds(double& seconds) const;
    virtual bool GetWaitMinutes(double& minutes) const;

    // The catalogue looks up its if start as the library's active object.
    bool IsActive() const override;
};

// Whether every block that `opens` starts before the position is closed by a
// step that `closes`: the count of openers minus closers before it is 0.
bool AllBlocksClosedBefore(CScrAnlStep::Steps steps, std::size_t position,
                           bool (CScrAnlStep::*opens)() const, bool (CScrAnlStep::*closes)() const);

// Whether option flag 17 hides the degas steps.
bool DegasStepsHidden();
