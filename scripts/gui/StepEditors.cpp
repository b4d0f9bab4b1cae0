/*
 * Opens the dialog that belongs to a step's concrete type and reports whether the user confirmed
 * it. EditStepInDialog tries the known types in turn and runs the first that matches.
 * InstallScriptStepEditors stores it in the step editor hook, so that callers of the hook need not
 * know the dialogs; until that has been done the hook does not lead here.
 */
#include "scripts/gui/StepEditors.h"

#include "platform/gui/Wnd.h"
#include "scripts/editing/ControlSteps.h"
#include "scripts/gui/ControlStepDialogs.h"
#include "scripts/gui/HardwareStepEditors.h"
#include "scripts/gui/RecordingEditors.h"
#include "scripts/gui/RepeatStartEditor.h"
#include "scripts/gui/ServoStepEditors.h"
#include "scripts/gui/ValveStepEditors.h"
#include "scripts/gui/WaitStepEditor.h"
#include "scripts/steps/CommentStep.h"
#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/RecordStartStep.h"
#include "scripts/steps/RepeatStartStep.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/steps/StepEditorHook.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "scripts/steps/WaitStep.h"

namespace {

// Serves the dialogs that are built from the parent, the step and the editable flag alone. The
// dialog is a local object, so its snapshot is popped before the result reaches the caller.
template <class Dialog, class Step>
bool RunDialog(Step& step, QWidget* parent, bool editable)
{
    Dialog dialog(parent, step, editable);
    return dialog.Run();
}

}  // namespace

// A new step type needs a branch here. A dynamic_cast also matches derived classes, so a type
// derived from one already tested has to be tested before it.
bool EditStepInDialog(CScrAnlStep& step, const SScrStepEditArgs& args)
{
    CWnd* window = CWnd::FromHandle(args.parent);
    // If the handle yields no window, the dialog is opened without a parent.
    QWidget* parent = window != nullptr ? window->GetWidget() : nullptr;
    const bool editable = args.editable;
    if (auto* wait = dynamic_cast<CScrAnlWaitStep*>(&step))
        return RunDialog<CWaitStepEditor>(*wait, parent, editable);
    if (auto* servo = dynamic_cast<CScrAnlAnalysisSetServoStep*>(&step))
        return RunDialog<CScrAnlAnalysisSetServoStepEditor>(*servo, parent, editable);
    if (auto* servo = dynamic_cast<CScrAnlDegasSetServoStep*>(&step))
        return RunDialog<CScrAnlDegasSetServoStepEditor>(*servo, parent, editable);
    if (auto* elevator = dynamic_cast<CScrAnlMoveElevatorStep*>(&step))
        return RunDialog<CScrAnlMoveElevatorStepEdit>(*elevator, parent, editable);
    if (auto* heaters = dynamic_cast<CScrAnlSetDegasTempStep*>(&step))
        return RunDialog<CScrAnlSetDegasTempStepEdit>(*heaters, parent, editable);
    if (auto* repeat = dynamic_cast<CScrAnlRepeatStart*>(&step))
        return RunDialog<CScrAnlRepeatStartEditor>(*repeat, parent, editable);
    if (auto* start = dynamic_cast<CScrAnlRecordStart*>(&step)) {
        // The recording dialogs also need the registry and the new mark, which decide whether the
        // recording is released and put back.
        CScrAnlRecordStartEdit dialog(parent, *start, args.registry, args.isNew, editable);
        return dialog.Run();
    }
    if (auto* store = dynamic_cast<CScrAnlStoreRecording*>(&step)) {
        CScrAnlStoreRecordingEdit dialog(parent, *store, args.registry, args.isNew, editable);
        return dialog.Run();
    }
    if (auto* comment = dynamic_cast<CScrAnlCommentStep*>(&step))
        return EditCommentStep(*comment, parent, editable);
    if (auto* doIf = dynamic_cast<CScrAnlDoIfStart*>(&step))
        return EditDoIfStart(*doIf, parent, editable);
    if (auto* select = dynamic_cast<NScrSelectValve::CStep*>(&step)) {
        // The valve editors take the configuration and the data in place of the step, and are
        // started with RunModal.
        NScrSelectValve::CEditor dialog(select->GetConfig(), select->data, parent, editable);
        return dialog.RunModal();
    }
    if (auto* valves = dynamic_cast<NScrSetValves::CStep*>(&step)) {
        // The earlier valve state is searched for in the step list from the given index, so
        // args.index must belong to args.steps.
        NScrSetValves::CEditor dialog(valves->GetConfig(), valves->data, valves->FindPreviousState(args.steps, args.index),
                                      parent, editable);
        return dialog.RunModal();
    }
    // A step type without a dialog gives the same answer as a cancel.
    return false;
}

void InstallScriptStepEditors() { ScrStepEditorHook() = EditStepInDialog; }
