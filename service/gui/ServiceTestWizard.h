#pragma once
// The service-test wizards: the service test (CServiceTestWizard), the degassing-station
// service test (CServiceTestDegasWizard) and user diagnostics (CUserDiagWizard). Each leads
// the operator from the choice of the service-test file (state 1) to its run (state 2) and
// owns the run's samples data. It stores itself in the unit's data file after every change,
// so that a run under way when the program stopped comes up again in its run state.

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "storage/reportservices/ReportDestRecord.h"
#include "ui/wizard/WizzardHandler.h"

class CFileManager;
class CInstConfigBase;
class CScrCommTransport;
class CServiceTestSamplesData;
class CServiceTestWizardRecord;
class CWizardHeader;

class CServiceTestWizard : public CWizzardHandler {
public:
    enum : int { kSelectState = 1, kRunState = 2 };
    static constexpr std::uint16_t kBlockId = 1055;
    // Captions of the wizard bar.
    static constexpr unsigned kRunAgainCaption = 2191;
    static constexpr unsigned kStartCaption = 2030;
    static constexpr unsigned kCancelCaption = 2028;
    // Button 2 while a test runs: it asks whether to cancel the run.
    static constexpr unsigned kStopCaption = 36261;

    // With create set the samples data is made and the stored block loaded (a run still
    // going on is taken up); without, the wizard neither loads nor saves. The file manager
    // opens the block and the files (the program's when null).
    CServiceTestWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config, bool create,
                       CFileManager* manager = nullptr);
    ~CServiceTestWizard() override;
    // Whether a service-test wizard's record of the unit takes the stored bytes of its block
    // (the version byte on) as the wizard's start reads them: the run's saved state only when
    // a run goes on (its script channel runs one), as the start takes only that run up. Read
    // aside: no window made, nothing said.
    static bool TakesStoredRecord(std::istream& stored, const std::shared_ptr<CInstConfigBase>& config,
                                  bool runGoingOn);

    // ---- CWizzardHandler --------------------------------------------------------------------
    CWizzardState* CreateState(int id) override;
    void Activate() override;
    void Deactivate() override;
    bool Resume() override;
    // A frame notification: passed to the state in states 1 and 2, then buttons and block.
    void OnFrameNotify(std::intptr_t first, std::intptr_t second) override;
    // The states' save requests.
    void OnStateChanged() override { SaveWizard(); }
    // Buttons while no state is installed.
    void OnButton1() override;
    void OnButton3() override;

    // Saves the stored block and commits the file (not before the block was loaded).
    void SaveWizard();
    // The header of the wizard's frame; a run attaches its commands to it.
    virtual void SetHeader(CWizardHeader* header);
    CWizardHeader* GetHeader() const { return m_header; }
    // Activate from the event loop: a run that ends from its own timer must not be
    // deleted inside that call.
    void ActivateLater();
    // The wizard bar for the state: the captions, shown and enabled buttons.
    virtual void UpdateButtons(int id);

    bool IsRunning() const { return GetStateId() == kRunState; }
    bool IsActive() const { return GetStateId() != kNoStateId && GetStateId() != kStartStateId; }
    int GetMode() const { return m_mode; }
    std::uint16_t GetBlockId() const { return m_blockId; }
    std::uint16_t GetFileCounter() const { return m_fileCounter; }
    void SetFileCounter(std::uint16_t counter) { m_fileCounter = counter; }
    CReportDest& GetReportDest() { return m_reportDest; }
    const std::shared_ptr<CServiceTestSamplesData>& GetSamples() const { return m_samples; }
    const std::shared_ptr<CInstConfigBase>& GetConfig() const { return m_config; }
    CScrCommTransport* GetTransport() const { return m_transport; }
    bool IsPersisting() const { return m_noPersist == 0; }
    CServiceTestWizardRecord* GetRecord() const { return m_record.get(); }

protected:
    // For the other wizards, which make their samples data once built.
    CServiceTestWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                       std::uint16_t blockId, CFileManager* manager);
    // Makes the samples data, loads the block and takes up a run it holds.
    void CreateSamples();
    // Whether a reset report destination points into the user-diagnostic folder.
    virtual bool UsesDiagnosticDestination() const { return false; }
    void MarkBusy(bool on);
    // Counts the wizard in the run-once scope exactly while a test runs (not while stored
    // blocks are still being read).
    void HoldRunOnceScopeWhileRunning();
    void SetNoPersist(bool on) { m_noPersist = on ? 1 : 0; }

private:
    void AddTransitions();

    CReportDest m_reportDest;
    std::uint16_t m_noPersist = 1;
    bool m_inRunOnceScope = false;
    std::shared_ptr<CServiceTestSamplesData> m_samples;
    CScrCommTransport* m_transport;
    int m_mode;
    std::shared_ptr<CInstConfigBase> m_config;
    std::uint16_t m_fileCounter = 0;
    CWizardHeader* m_header = nullptr;  // not owned
    std::uint16_t m_blockId;
    CFileManager* m_manager;
    std::unique_ptr<CServiceTestWizardRecord> m_record;
    // The run state the block made, until the wizard takes it up.
    std::unique_ptr<CWizzardState> m_readState;
    // False once the wizard is gone: a posted Activate then does nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class CServiceTestDegasWizard : public CServiceTestWizard {
public:
    static constexpr std::uint16_t kBlockId = 1049;
    CServiceTestDegasWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                            CFileManager* manager = nullptr);
};

class CUserDiagWizard : public CServiceTestWizard {
public:
    static constexpr std::uint16_t kBlockId = 1058;
    CUserDiagWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                    CFileManager* manager = nullptr);

protected:
    bool UsesDiagnosticDestination() const override { return true; }
};
