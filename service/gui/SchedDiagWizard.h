#pragma once
// Scheduled diagnostics: when a diagnostic schedule falls due, the unit hands the wizard
// one new service-test file per test of the due entry and starts it. CSchedDiagState takes
// the next file of the list and runs it, or, for a file flagged to ask, asks within the
// schedule's wait whether to run or skip it; the run state hands control back after each
// run, and the sequence ends with the list, an operator stop or the wizard's stop button.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "instrument/link/TimeOneShot.h"
#include "service/gui/ServiceTestWizard.h"
#include "ui/wizard/WizzardState.h"

class CSchedSkipOrRunDlg;

class CSchedDiagWizard : public CServiceTestWizard {
public:
    static constexpr std::uint16_t kBlockId = 1059;
    static constexpr int kMode = 3;

    CSchedDiagWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                     CFileManager* manager = nullptr);

    // Set by the unit's schedule before the wizard starts.
    void SetTestFiles(const std::vector<CFileSpec>& files) { m_testFiles = files; }
    void SetPromptAllowed(std::uint16_t allowed) { m_promptAllowed = allowed; }
    void SetPromptMinutes(std::uint16_t minutes) { m_promptMinutes = minutes; }
    const std::vector<CFileSpec>& GetTestFiles() const { return m_testFiles; }

    // ---- CServiceTestWizard -------------------------------------------------------------------
    CWizzardState* CreateState(int id) override;
    // Ends at once after an operator stop; otherwise the next test (state 1).
    void Activate() override;
    void Deactivate() override;
    void OnFrameNotify(std::intptr_t first, std::intptr_t second) override;
    // Without a state: buttons 2 and 3 end the sequence.
    void OnButton2() override;
    void OnButton3() override;
    // Only the stop button is shown.
    void UpdateButtons(int id) override;

protected:
    bool UsesDiagnosticDestination() const override { return true; }

private:
    void EndSequence();

    std::vector<CFileSpec> m_testFiles;
    std::uint16_t m_promptMinutes = 0;
    std::uint16_t m_promptAllowed = 0;
};

class CSchedDiagState : public CWizzardState, public CTimeOneShotEvH {
public:
    static constexpr unsigned kQuestionText = 2811;
    static constexpr std::uint32_t kMsPerMinute = 60000;
    // Keys to the wizard: run the file, skip it, end the sequence.
    enum : int { kRunKey = 1, kSkipKey = 2, kEndKey = 3 };

    CSchedDiagState(CWizzardState* wizard, std::shared_ptr<CInstConfigBase> config,
                    std::shared_ptr<CServiceTestSamplesData> samples, std::vector<CFileSpec>* testFiles,
                    bool promptAllowed, int promptMinutes);
    ~CSchedDiagState() override;

    // Takes the next file: runs it, skips it or asks (see the class comment).
    void Activate() override;
    // The stop button: the sequence ends.
    void OnButton2() override { Key(kEndKey); }
    // The wait ran out while the question is open: the test is skipped.
    void OnTimer() override;

    // The question while it is open, else null.
    CSchedSkipOrRunDlg* GetDialog() const { return m_dialog.get(); }
    // Whether the file asks before it runs (the scheduled flag of its sample information).
    bool IsFlagged(const CFileSpec& file) const;

private:
    void Key(int key);

    std::shared_ptr<CInstConfigBase> m_config;
    CTimeOneShot m_promptTimer;
    std::unique_ptr<CSchedSkipOrRunDlg> m_dialog;
    std::shared_ptr<CServiceTestSamplesData> m_samples;
    std::vector<CFileSpec>* m_testFiles;  // the wizard's
    std::uint8_t m_promptAllowed;
    int m_promptMinutes;
};
