#pragma once
// CServiceTestAnalysisState: the run state of the service-test wizards. It runs the script
// of the run's one service-test file (port 0 of the samples data) through the script
// monitor, writes what the analyser returns into the file's collected data, logs the
// start and end of the run in the file's sample log and the unit's event log, and offers
// the operator commands (cancel, suspend, resume, continue) through the wizard header.
// The state stays after the run has ended until the operator presses a button.

#include <cstdint>
#include <memory>

#include "operation/analysis/AnalysisStateInterface.h"
#include "service/gui/ScrAnlMon.h"
#include "ui/wizard/StateViewList.h"

class CReportDest;
class CScrLogMonitor;
class CScrSample;
class CServiceTestAnalysisStateView;
class CServiceTestSamplesData;
class CWizardHeader;

class CServiceTestAnalysisState : public CScrAnlMon, public CAnalysisStateInterface {
public:
    static constexpr unsigned kStartedText = 2528;
    static constexpr unsigned kEndedText = 2529;
    static constexpr unsigned kInstrumentText = 2221;
    static constexpr unsigned kDoneCaption = 2026;
    static constexpr std::size_t kShownPathLength = 35;
    // Run modes: service test, degassing-station service test, user and scheduled diagnostics.
    enum EMode : int { kServiceTest = 0, kDegasServiceTest = 1, kUserDiagnostics = 2, kScheduledDiagnostics = 3 };
    // File states: finished, running, no data yet; port 0's state after the run.
    static constexpr std::uint16_t kFileFinished = 1;
    static constexpr std::uint16_t kFileRunning = 2;
    static constexpr std::uint16_t kFileNoData = 8;
    static constexpr std::uint16_t kPortDone = 5;

    // The header and the report destination are the wizard's (either may be null).
    CServiceTestAnalysisState(CWizzardState* wizard, CWizardHeader* header,
                              std::shared_ptr<CServiceTestSamplesData> samples, CReportDest* reportDest,
                              CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config, int mode);
    ~CServiceTestAnalysisState() override;

    // ---- The wizard state ---------------------------------------------------------------------
    void StartRun() override;
    bool Resume() override;
    void Deactivate() override;
    void OnButton0() override;
    void OnButton1() override;
    void OnButton2() override;
    void OnButton3() override;
    // The run view in the wizard view's frame.
    CVXFrameInterface* CreateView(CWizzardView* wizardView) override;

    // ---- The monitor's operations ----------------------------------------------------------
    CStr GetTitle() const override;
    CStr GetPromptText(std::uint8_t kind, std::uint16_t promptId) const override;
    void WriteScript(CScrScript4810& script) override;
    std::uint16_t GetStepCount() const override;
    void OnRunStarted() override;
    void OnRunFinishing() override;
    void RecordInstrumentIdentity() override;
    void OnDataReply(const std::vector<std::uint8_t>& reply, std::uint16_t pointsHeld) override;
    // The channel's log monitor writes the run's log items into the file's sample log and
    // takes the step texts from the file's script while the run is linked.
    void AttachRunLog() override;
    void DetachRunLog() override;
    CStr GetDataPromptText(std::uint16_t step, std::uint16_t valueId) const override;
    std::unique_ptr<CModelessOwner> CreateDataPrompt(CScrAnlMonCtrl& controller, std::uint16_t step,
                                                     std::uint16_t valueId, const CStr& caption) override;
    void OnRunEnded() override;

    // ---- Operator commands (after the header's confirmation) ----------------------------------
    void CancelPorts() override;
    void SuspendPorts() override;
    void ResumePorts() override;
    void ContinuePorts() override;
    bool IsCommandApplicable(int, int) override { return false; }
    bool IsCancelOffered() override { return true; }
    bool IsSuspendResumeOffered() override { return true; }
    bool IsContinueOffered() override { return true; }

    // The run's file; null without one.
    std::shared_ptr<CScrSample> GetFile() const;
    bool IsRunEnded() const { return m_runEnded != 0; }
    int GetMode() const { return m_mode; }
    // The wizard's header: it gets the run's commands and samples, its three buttons on
    // while the run goes on.
    void SetHeader(CWizardHeader* header);
    // The run view while it exists, else null.
    void AttachStateView(CServiceTestAnalysisStateView* view) { m_views.Attach(view); }
    void DetachStateView(CServiceTestAnalysisStateView* view) { m_views.Detach(view); }
    CServiceTestAnalysisStateView* GetStateView() const { return m_views.Current(); }

private:
    // Logs the text (with the file's path) in the file's sample log and the unit's event log.
    void LogRunEvent(unsigned textId, CScrSample& file);
    void TellScriptIdentity(CScrSample& file);
    CScrLogMonitor* GetLogMonitor() const;
    void SetCommandButtons(bool a, bool b, bool c);
    // The header shows the run's commands over its samples.
    void ShowCommandsInHeader();
    void ReleaseAndKey(int key);
    void Key(int key);

    CReportDest* m_reportDest;
    std::shared_ptr<CServiceTestSamplesData> m_testSamples;
    CWizardHeader* m_header;
    CStateViewList<CServiceTestAnalysisStateView> m_views;
    std::uint8_t m_runEnded = 0;
    // The log monitor holds this run's log and script.
    bool m_runLogLinked = false;
    int m_mode;
};
