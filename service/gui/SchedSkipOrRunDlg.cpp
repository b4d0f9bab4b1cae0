#include "service/gui/SchedSkipOrRunDlg.h"

#include <QApplication>

#include "core/gui/QtText.h"
#include "platform/gui/ProgramCaption.h"
#include "ui/fields/edit/VXTextEditField.h"

CSchedSkipOrRunDlg::CSchedSkipOrRunDlg(const CStr& questionText, CSchedDiagState* state)
    : CVXFormDialog(nullptr, kTemplateId), m_questionText(questionText), m_state(state)
{
    SetTitle(FromQString(platform::ProgramCaption()));
    // The path may hold any character: no filter, no limit.
    AddField(std::make_unique<CVXTextEditField>(kTextControl, &m_questionText, 0, 0u, 0, 0));
}
