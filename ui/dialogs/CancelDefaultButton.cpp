#include "ui/dialogs/CancelDefaultButton.h"

#include <QPushButton>

#include "ui/dialogs/VXFormDialog.h"

void SetCancelAsDefault(CVXFormDialog& dialog)
{
    auto* ok = qobject_cast<QPushButton*>(dialog.GetDlgItem(CVXFormDialog::IDOK));
    auto* cancel = qobject_cast<QPushButton*>(dialog.GetDlgItem(CVXFormDialog::IDCANCEL));
    if (cancel == nullptr) return;
    // A focused OK that stayed an auto-default button would still take Enter.
    if (ok != nullptr) {
        ok->setDefault(false);
        ok->setAutoDefault(false);
    }
    cancel->setDefault(true);
    cancel->setFocus();
}
