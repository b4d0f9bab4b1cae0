#pragma once
// CAnalysisWizard: drives one analysis window - one per standard port and one each for
// the high, krypton and micropore kinds - through the sample selection (1), the run (2)
// and the review (3). Before the run it checks the samples against the analyser and the
// kind; while active it marks its ports (standard) or its kind (others) busy in the unit's
// configuration and keeps the run's gases there. It stores itself in the unit's data file
// after every change, so that a run under way when the program stopped is resumed.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "operation/analysis/AnalysisKind.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/wizard/WizzardHandler.h"

class CAdsorptiveDataSubset;
class CAnalysisWizardRecord;
class CPsatVsT;
class PoAndTDC;
class CGasAdsSample;
class CGasAnalysisSamplesData;
class CGasAdsStatusView;
class CInstConfig4810;
class CInstrument;
class CModelessOwner;
class CStr;
class CUnrecordedRunSamples;
class CWizardHeader;
namespace NInstLog {
class CInstLogBase;
}

class CAnalysisWizard : public CWizzardHandler {
public:
    enum : int { kSelection = 1, kRunning = 2, kReview = 3 };
    // Status modes of the live view: standard, krypton, high and micropore.
    static constexpr int kStandardMode = 1;
    static constexpr int kKryptonMode = 5;
    static constexpr int kHighMode = 6;
    // Options: accounts (the operator confirms the Windows account before a run).
    static constexpr int kAccountsOption = 8;

    // Binds the stored block (the unit's data file) and resumes a run it holds; without a
    // readable record a standard window takes up its port's run from the samples of runs
    // the file no longer records (the windows made together share one look; null: its own).
    CAnalysisWizard(EAnalysisKind kind, int port, CInstrument* instrument,
                    std::shared_ptr<NInstLog::CInstLogBase> instrumentLog,
                    CUnrecordedRunSamples* unrecordedRuns = nullptr);
    ~CAnalysisWizard() override;
    // Whether a window's record takes the stored bytes of its block (the version byte on), as
    // the window's start reads them for a unit of portCount ports: read aside, no window
    // made, the run it may hold not taken up, nothing said.
    static bool TakesStoredRecord(std::istream& stored, int portCount);

    // ---- CWizzardHandler ----------------------------------------------------------------------
    CWizzardState* CreateState(int id) override;
    void Activate() override;
    void Deactivate() override;
    void OnButton0() override;
    void OnButton1() override;
    void OnButton3() override;
    CVXFrameInterface* CreateView(CWizzardView* wizardView) override;
    bool Resume() override;
    // Every change of state is stored; the window's title follows the analysis port.
    void OnStateChanged() override;
    // The port (0-based) of the analysis running or reviewed in this window when it has
    // one sample port; -1 on the selection page (the port is still being chosen) or with
    // several.
    int GetAnalysisPort() const;
    // A page's error state changed (first: has an error; second: the view), as its frame
    // passes it on: the selection page sets its Start button again.
    void OnFrameNotify(std::intptr_t first, std::intptr_t second) override;

    // Saves the stored block and commits the file (not while constructing).
    void Store();
    void SetHeader(CWizardHeader* header);
    CWizardHeader* GetHeader() const { return m_header; }
    void SetLastPointView(CGasAdsStatusView* view) { m_lastPointView = view; }
    void SetViewsPort(CGasAdsStatusView* lastPointView, CGasAdsStatusView* liveView);

    // The gas rules of one sample: false on a conflict; the texts go into text.
    bool AddSample(CGasAdsSample& sample, CStr& text);
    // The pre-start checks; true when the run may start.
    bool CheckSamples();
    // A refused Start hands the keyboard to the page's first control.
    void TakeKeyboardOffStart();
    void HandKeyboardToNextAfterRun();
    void HandKeyboardToPageAfterNext(CVXFrameInterface* page);
    // The refusal CheckSamples posted takes the keyboard back once the boxes of the saves
    // that followed it have closed.
    void KeepRefusalInFront();
    // The adsorptive's property grid as the analyser takes it (tabulated source only).
    static void AddPropertyTableFindings(const CAdsorptiveDataSubset& adsorptive, CStr& errors, CStr& warnings);
    // Po entered with the temperature from it, or the temperature entered with Po from
    // it: the entered value must lie within the saturation table's first and last entries.
    static void AddSaturationRangeErrors(const PoAndTDC& po, const CPsatVsT& table, CStr& errors);
    // An entered Po with an entered bath temperature the adsorptive's saturation table spans:
    // a warning (true) when no bath within a kelvin and a half of it has that saturation pressure.
    static bool AddEnteredPoWarning(const PoAndTDC& po, const CPsatVsT& table, CStr& warnings);
    // An entered Po with an entered bath temperature (the only Po and bath a run takes as
    // typed) against the adsorptive's saturation pressures near that temperature: the
    // saturation table where it spans that temperature, else the gas's properties, else
    // the shipped gas property file. A warning (true) when no bath within a kelvin and a
    // half has that Po. A measured or calculated Po is never questioned.
    static bool AddPoWarning(CGasAdsSample& sample, CStr& warnings);
    // What the run asks of the analyser that it cannot give (targets past its manifold or
    // the range of the transducer the window's kind reads or, in an absolute table or over
    // an entered p° above it, past the gas's saturation pressure at the bath; a p° measured
    // for an absolute table) and a bath temperature outside the adsorptive's saturation
    // table: warnings.
    void AddReachWarnings(CGasAdsSample& sample, CStr& warnings) const;
    // A p° the run would read at or above the p° transducer's full scale: an error.
    static void AddPoTransducerErrors(CGasAdsSample& sample, CStr& errors);
    // The errors of the last refused check, as its error window shows them (empty: none).
    CStr GetPostedErrors() const;

    int GetPreferredHeight() const;
    int GetPreferredWidth() const;
    EAnalysisKind GetKind() const { return m_kind; }
    int GetPort() const { return m_port; }
    // The selection page's Po: a chosen sample's own, or what was typed for it.
    DPoPress& GetPagePo() { return m_po; }
    // Keeps each chosen sample's Po as its conditions hold it; the page calls it before it
    // writes its own Po into the samples, and a start the checks refuse gives every
    // sample its own back and shows it on the page.
    void KeepSamplesOwnPo();
    bool IsActive() const { return GetStateId() != kNoStateId && GetStateId() != kStartStateId; }
    bool IsAnalysing() const { return GetStateId() == kRunning; }
    void UpdateButtons(int id);
    void MarkBusy(bool on);

    std::shared_ptr<CGasAnalysisSamplesData> GetSamples() const { return m_samples; }
    CAnalysisWizardRecord& GetRecord() const { return *m_record; }

private:
    CInstConfig4810* Config() const;
    void ClearGasesWhenFree();
    void GiveBackSamplesOwnPo();
    // Every held sample written to its file.
    void SaveSamples();
    void ReleaseFinishedRunGases();
    void GiveLiveView(CWizzardState* state);
    // Before a standard run the band shows the port the page has chosen, as the analyser
    // reports it.
    void ShowChosenPort(int port);
    // A port's run ended: the window's band and the line under its graph keep the run's
    // last point and say how it ended, for the review after it too.
    void HoldRunEnd(int port, const CStr& how, bool finished);
    // The review takes the run's line under the graph, as it stands at the run's end.
    void PassLiveViewToReview(CWizzardState* review);
    void HoldRunOnceScopeWhileRunning();
    // No stored record of this window could be read: a run its port's sample says was under
    // way on the unit is taken up as a stored run is (the analyser's first status tells
    // whether it still runs it).
    void TakeUpUnrecordedRun(CUnrecordedRunSamples* unrecordedRuns);
    // One port's sample: its errors and warnings, each under the port's line.
    void CheckSample(int port, CGasAdsSample& sample, CStr& errors, CStr& warnings);
    // The adsorptive's krypton mark and pressure kind against the kind, the targets or
    // doses a run needs, and each dose against the sample mass.
    void AddKindAndTableErrors(CGasAdsSample& sample, const CStr& header, CStr& errors, CStr& warnings) const;
    int StatusMode() const;

    CReportDest m_destinationA;
    CReportDest m_destinationB;
    DPoPress m_po;
    // Each port's sample's own Po, kept before the page wrote its Po into the samples: what
    // a refused start gives back.
    std::vector<std::pair<int, double>> m_samplesOwnPo;
    DBathTemp m_bathTemperature;
    int m_port;
    EAnalysisKind m_kind;
    CInstrument* m_instrument;  // not owned
    std::shared_ptr<NInstLog::CInstLogBase> m_instrumentLog;
    std::shared_ptr<CGasAnalysisSamplesData> m_samples;
    CGasAdsStatusView* m_lastPointView = nullptr;  // not owned
    CWizardHeader* m_header = nullptr;             // not owned
    std::uint8_t m_portCount;
    std::uint8_t m_constructing = 0;
    // The review page was the last page shown: its Next > leads to the new choice.
    bool m_reviewShown = false;
    // The wizard counts in the run-once scope while its state is the run.
    bool m_inRunOnceScope = false;
    std::unique_ptr<CAnalysisWizardRecord> m_record;
    // A state the stored block made, until the wizard takes it up.
    std::unique_ptr<CWizzardState> m_readState;
    // The refused check's error list, shown modeless.
    std::unique_ptr<CModelessOwner> m_errorPost;
};
