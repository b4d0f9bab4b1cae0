#pragma once
// CSchedSkipOrRunDlg: the question whether a scheduled test that asks for it is run now or
// skipped. It names the file; OK runs the test, Cancel skips it. The asking state ends it as
// Cancel when nobody answered within the schedule's wait.

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CSchedDiagState;

class CSchedSkipOrRunDlg : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1250;
    static constexpr int kTextControl = 1007;

    CSchedSkipOrRunDlg(const CStr& questionText, CSchedDiagState* state);

    const CStr& GetQuestionText() const { return m_questionText; }
    CSchedDiagState* GetState() const { return m_state; }

private:
    CStr m_questionText;
    CSchedDiagState* m_state;
};
