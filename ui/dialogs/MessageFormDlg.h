#pragma once
// CMessageFormDlg: the form dialog with a status line under its controls, in which the
// current field's message is shown. The line takes the status-bar height the main frame
// gives child windows; the dialog grows by it. A read-only dialog never enables OK.

#include <QPointer>

#include "ui/dialogs/VXFormDialog.h"

class QStatusBar;

class CMessageFormDlg : public CVXFormDialog {
public:
    CMessageFormDlg(QWidget* parent, unsigned int templateId, bool readOnly = false,
                    const CStr& captionArgument = CStr(), bool showAtInit = true);
    CMessageFormDlg(QWidget* parent, const res::DialogTemplate& dialogTemplate, bool readOnly = false,
                    const CStr& captionArgument = CStr(), bool showAtInit = true);

    // Lays out the status line, initialises the fields and focuses the current field.
    bool InitFields() override;
    void ShowMessage(const CStr& text) override;
    void OnFieldErrorCleared(CVXField* field) override;

    bool IsReadOnly() const { return m_readOnly; }
    // The status line while the window exists; null before.
    QStatusBar* GetStatusBar() const;
    // The text the status line shows.
    CStr GetStatusText() const;

protected:
    bool CanCloseOnOK() override;

private:
    bool m_readOnly;
    bool m_showAtInit;
    QPointer<QStatusBar> m_statusBar;  // a child of the dialog window
};
