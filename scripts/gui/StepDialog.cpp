/*
 * Brackets the editing of a step with a snapshot, pushed on construction and popped on
 * destruction.
 */
#include "scripts/gui/StepDialog.h"

#include "core/data/DataContainer.h"

CScrStepDialog::CScrStepDialog(QWidget* parent, unsigned int templateId, CDataContainer& step, bool editable)
    : CMessageFormDlg(parent, templateId, !editable), m_edited(step)
{
    m_edited.PushSnapshot();
}

CScrStepDialog::~CScrStepDialog() { m_edited.PopSnapshot(); }

bool CScrStepDialog::Run()
{
    if (RunModal())
        return true;
    if (m_edited.HasSnapshot())
        m_edited.RestoreSnapshot();
    // Called after the restore, so an override sees the step's old values.
    OnCancelled();
    return false;
}
