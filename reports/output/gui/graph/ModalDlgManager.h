#pragma once
// CModalDlgManager: the part of a window that runs a modal dialog for it. While the dialog
// runs it is registered here; when the window is destroyed meanwhile, the dialog ends with
// kResultDestroyed, and the code that ran it must touch nothing of the window afterwards.

#include <QDialog>
#include <QPointer>
#include <memory>

class QWidget;

class CModalDlgManager {
public:
    static constexpr int kResultDestroyed = 3;

    // owner: the widget dialogs are centred over (may be null).
    explicit CModalDlgManager(QWidget* owner = nullptr);
    virtual ~CModalDlgManager();

    CModalDlgManager(const CModalDlgManager&) = delete;
    CModalDlgManager& operator=(const CModalDlgManager&) = delete;

    QWidget* GetDialogOwner() const { return m_owner; }
    QDialog* GetModalDialog() const { return m_dialog; }

    // Runs the dialog modally, registered meanwhile; its result, or kResultDestroyed when the
    // manager was destroyed while it ran.
    int RunModalDialog(QDialog& dialog);

private:
    struct SRun {
        bool destroyed = false;
    };

    QPointer<QWidget> m_owner;
    QPointer<QDialog> m_dialog;
    std::shared_ptr<SRun> m_run;
};
