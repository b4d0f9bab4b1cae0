#include "platform/gui/PendingEdits.h"

#include <QApplication>
#include <QWidget>

#include "platform/gui/ControlAdapter.h"

namespace platform {

void CommitPendingEdits(const QWidget* initiator) {
    static bool committing = false;
    if (committing) return;  // a commit that runs a command of its own does not commit again
    ControlAdapter* adapter = ControlAdapter::Of(QApplication::focusWidget());
    if (!adapter || !adapter->IsAttached()) return;
    const QWidget* control = adapter->Widget();
    if (initiator && (control == initiator || control->isAncestorOf(initiator))) return;
    committing = true;
    adapter->Listener()->OnControlCommitPending();
    committing = false;
}

}  // namespace platform
