#pragma once
// CScrStepDialog: the base of the step dialogs. It edits the step's members in place
// under an undo snapshot taken when it is made and dropped when it goes; a cancelled run
// restores the step from it, so Cancel leaves the step as it was. Read-only when not
// editable (OK stays disabled).

#include "ui/dialogs/MessageFormDlg.h"

class CDataContainer;

class CScrStepDialog : public CMessageFormDlg {
public:
    CScrStepDialog(QWidget* parent, unsigned int templateId, CDataContainer& step, bool editable);
    ~CScrStepDialog() override;

    // Runs modally; true when confirmed. A cancel restores the step, then OnCancelled runs.
    bool Run();

protected:
    virtual void OnCancelled() {}

    CDataContainer& m_edited;
};
