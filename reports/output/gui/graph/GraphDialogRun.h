#pragma once
// What the graph's small dialogs share: their buttons wired by control id, and the run
// that stores a dialog's values into its record on OK, and touches nothing when the window
// went while the dialog ran.

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "platform/gui/DialogTemplateInstance.h"
#include "reports/output/gui/graph/ModalDlgManager.h"

// Runs onClick when the push button id of the dialog's template is clicked.
inline void OnClick(const platform::DialogTemplateInstance& instance, int id, QDialog* dialog,
                    std::function<void()> onClick)
{
    if (auto* button = qobject_cast<QPushButton*>(instance.GetDlgItem(id)))
        QObject::connect(button, &QPushButton::clicked, dialog, std::move(onClick));
}

// OK (1) accepts, Cancel (2) rejects.
inline void WireOkCancel(const platform::DialogTemplateInstance& instance, QDialog* dialog)
{
    OnClick(instance, 1, dialog, [dialog] { dialog->accept(); });
    OnClick(instance, 2, dialog, [dialog] { dialog->reject(); });
}

// Runs dialog (made with new) for the window of manager and deletes it; on OK its Store
// fills target. The dialog's result.
template <class Dialog, class Target>
int RunDialogAndStore(CModalDlgManager& manager, Dialog* dialog, Target& target)
{
    const QPointer<QDialog> guard(dialog);
    const int result = manager.RunModalDialog(*dialog);
    if (result == CModalDlgManager::kResultDestroyed) {
        // The window (and maybe the record's view with it) is gone.
        delete guard.data();
        return result;
    }
    if (result == QDialog::Accepted)
        dialog->Store(target);
    delete dialog;
    return result;
}
