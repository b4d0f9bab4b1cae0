#pragma once
// CSchedStartOrNotDlg: the prompt that a unit's scheduled diagnostics are due (template
// 1250). It names the frequency, lists its tests and starts them by itself when nobody
// answers within its minute; OK starts them at once, Cancel skips this window (the
// frequency stays done until the window has ended). Modeless; it deletes itself when its
// window goes, and a one-time schedule is used up then. It closes unanswered when the unit
// drops its schedule.

#include <cstdint>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "instrument/link/TimeOneShot.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "ui/dialogs/VXFormDialog.h"

class CScrScheduleDiagnosticData;

class CSchedStartOrNotDlg : public CVXFormDialog, public CTimeOneShotEvH, public IScheduleStartPrompt {
public:
    static constexpr unsigned kTemplateId = 1250;
    static constexpr int kTextControl = 1007;
    static constexpr unsigned kTextFormatId = 2810;
    static constexpr unsigned kFirstKindNameId = 2800;
    static constexpr std::uint32_t kMsPerMinute = 60000;

    CSchedStartOrNotDlg(CInstrumentSystemBase& system, int kind);
    ~CSchedStartOrNotDlg() override;

    // Makes a run file of each test of the frequency in its run folder and starts the
    // unit's scheduled-diagnostic wizard over them with the frequency's wait.
    void StartDiagnostic();
    // The run files the last start made, in the order of the tests.
    const std::vector<CFileSpec>& GetRunFiles() const { return m_runFiles; }

    const CStr& GetText() const { return m_text; }
    int GetKind() const { return m_kind; }
    const CTimeOneShot& GetTimer() const { return m_timer; }
    // Nobody answered within the minute.
    void OnTimer() override;
    void OnOK() override;
    void OnCancel() override;
    // The unit's schedule goes: the prompt closes without starting anything.
    void OnScheduleGone() override;

protected:
    bool OnInitDialog() override;
    void OnDestroyHook() override;

private:
    void MakeRunFiles(CScrScheduleDiagnosticData& schedule);

    CStr m_text;
    CInstrumentSystemBase* m_system;  // not owned; null once the schedule has gone
    int m_kind;
    CTimeOneShot m_timer;
    int m_minutes = 1;
    std::vector<CFileSpec> m_runFiles;
};
