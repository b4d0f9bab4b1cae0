#pragma once
// Before a command runs (a button's click, a menu command, an accelerator), the control that
// has the focus commits what the user changed in it, as it would on losing the focus: so a
// command always sees the value just typed. The button adapter and the command router call
// this first.

class QWidget;

namespace platform {

// Asks the focused control's listener to commit (IControlListener::OnControlCommitPending);
// nothing when the focus is on the initiator itself or on no watched control.
void CommitPendingEdits(const QWidget* initiator = nullptr);

}  // namespace platform
