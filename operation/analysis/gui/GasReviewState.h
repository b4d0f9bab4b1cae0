#pragma once
// CGasReviewState: the last state of the analysis wizard. After a run the window shows the
// analysed samples as a live graph over a status view until the operator starts a new
// selection (button 1) or closes the wizard (button 3). It is also the base of the running
// analysis: it holds the wizard's samples, the link to the window's header, the per-port run
// state kept in the samples (0 no run, 1 running, 2 suspended, 3 and 4 ended, 5 finished)
// and keeps the header's command buttons in step with it.
//
// CGasAnalysisState adds the operator commands (the run state supplies them), the unit's
// configuration, its log and the two report destinations, and sends every sample's reports
// (and, with the web feature, the sample itself) on when the run is left.

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "operation/analysis/AnalysisStateInterface.h"
#include "ui/wizard/WizzardState.h"

class CGasAdsStatusView;
class CGasAnalysisSamplesData;
class CGasAnalysisStateView;
class CInstConfig4810;
class CReportDest;
class CSampleBase;
class CVXFrameInterface;
class CWizardHeader;
namespace NInstLog {
class CInstLogBase;
}

class CGasReviewState : public CWizzardState {
public:
    static constexpr std::uint16_t kStreamVersion = 1;
    // The option flag under which the operator's continue command stays off (accounts).
    static constexpr int kAccountsOption = 8;
    // How the review opens the samples again: read-only.
    static constexpr int kReviewOpenMode = 3;

    CGasReviewState(CWizzardState* wizard, std::shared_ptr<CGasAnalysisSamplesData> samples);
    // Closes the live view's window.
    ~CGasReviewState() override;

    // ---- Added operations, in this order --------------------------------------------------
    // Stores the header; with one, its commands and samples are brought up to date.
    virtual void SetHeader(CWizardHeader* header);
    // The header's commands: none for the review.
    virtual void RefreshHeaderCommands();

    std::shared_ptr<CGasAnalysisSamplesData> GetSamples() const { return m_samples; }
    CWizardHeader* GetHeader() const { return m_header; }
    // Through the samples: 0 outside the ports; every set updates the command buttons.
    std::uint16_t GetPortState(int port) const;
    void SetPortState(int port, std::uint16_t value);
    std::shared_ptr<CSampleBase> GetSample(int port) const;
    // Continue (500) while a port runs and accounts are off; suspend (501) while a port
    // runs; resume (502) while a port is suspended. Nothing without a header.
    void UpdateCommandButtons();

    // The graph of a view set without a header (the review after a run) reads this unit's
    // graph settings, as the running state's graph reads them through its header; 0: none.
    void SetGraphUnit(std::int32_t unit) { m_graphUnit = unit; }
    void SetStateView(CGasAnalysisStateView* view);
    CGasAnalysisStateView* GetStateView() const { return m_stateView; }
    // The status view shown below the graph (owned through its window).
    void SetLiveView(CGasAdsStatusView* view) { m_liveView = view; }
    CGasAdsStatusView* GetStatusView() const { return m_liveView; }

    // ---- CWizzardState ----------------------------------------------------------------------
    CVXFrameInterface* CreateView(CWizzardView* wizardView) override;
    void Activate() override;
    void Deactivate() override;
    // A new selection: the graph stops following the samples, the samples are released and
    // reset, the wizard takes key 1.
    void OnButton1() override;
    void OnButton3() override;
    // One 16-bit version word 1; another word fails the stream.
    std::int32_t GetStoredSize() const override { return 2; }
    void Load(std::istream& in) override;
    void Save(std::ostream& out) const override;

protected:
    void PassKeyToWizard(int key);

private:
    bool AnyPortIn(std::uint16_t state) const;

    std::shared_ptr<CGasAnalysisSamplesData> m_samples;
    std::int32_t m_graphUnit = 0;
    CWizardHeader* m_header = nullptr;             // not owned
    CGasAnalysisStateView* m_stateView = nullptr;  // not owned
    CGasAdsStatusView* m_liveView = nullptr;       // owned through its window
};

class CGasAnalysisState : public CGasReviewState, public CAnalysisStateInterface {
public:
    // The option flag of the web service: finished samples are uploaded.
    static constexpr int kWebOption = 22;

    CGasAnalysisState(CWizzardState* wizard, std::shared_ptr<CGasAnalysisSamplesData> samples,
                      CReportDest& destinationA, CReportDest& destinationB,
                      std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, std::shared_ptr<CInstConfig4810> config);

    // The header's commands go to this state.
    void RefreshHeaderCommands() override;
    // Every port's sample is passed on (AfterRun), then as the review.
    void Deactivate() override;
    // With a sample: uploaded under option 22; its reports to destination A when its
    // output switch is on; its own report to destination B when its export switch is on.
    void AfterRun(int port);

    CInstConfig4810& GetConfig() const { return *m_config; }
    const std::shared_ptr<NInstLog::CInstLogBase>& GetInstrumentLog() const { return m_instrumentLog; }

protected:
    // Hands the sample to the web service's upload (the unit's token).
    virtual void UploadSample(const std::shared_ptr<CSampleBase>& sample);

private:
    CReportDest& m_destinationA;
    CReportDest& m_destinationB;
    std::shared_ptr<NInstLog::CInstLogBase> m_instrumentLog;
    std::shared_ptr<CInstConfig4810> m_config;
};
