#pragma once
// CModelessOwner: the handle through which code keeps a modeless form dialog. It hears
// when the dialog's window is destroyed (and forgets the dialog), and destroys a still
// open modeless window when it is closed or goes itself.

#include <memory>

#include "ui/dialogs/VXFormDialog.h"

class QWidget;

class CModelessOwner : public CVXFormDialog::IObserver {
public:
    // Remembers the dialog (may be null) and observes it.
    explicit CModelessOwner(CVXFormDialog* dialog);
    // Destroys a still open modeless window; stops observing a dialog that lives on.
    ~CModelessOwner() override;
    CModelessOwner(const CModelessOwner&) = delete;
    CModelessOwner& operator=(const CModelessOwner&) = delete;

    // The owner of the dialog; a dialog without a window is created modeless from its own
    // template under the parent. A failed creation still gives the owner.
    static std::unique_ptr<CModelessOwner> Create(CVXFormDialog* dialog, QWidget* parent);

    // Creates the dialog's window modeless from its template; false without a dialog or
    // when creation failed.
    bool CreateModeless(QWidget* parent);
    // Destroys an open modeless window (true); forgets the dialog in every case.
    bool Close();

    // The dialog; null once it is gone or the owner was closed.
    CVXFormDialog* GetDialog() const { return m_dialog; }

    void OnDialogDestroyed() override;

private:
    void Forget();

    CVXFormDialog* m_dialog;
};
