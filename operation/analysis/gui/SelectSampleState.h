#pragma once
// The first state of the analysis wizard: the page on which the operator chooses the
// sample file of each port to analyse, the Po and bath temperature and the report
// destinations for the end of the run. A standard window runs one port, the operator
// picks which free port (CSelectSingleSample); the high, krypton and micropore windows
// show one row per port (CSelectMultiSample). Every sample chosen is announced on the
// operation channel at once, so the status views show it, and taken back when the page is
// left: a run announces its own samples, an abandoned page leaves none behind.

#include <cstdint>
#include <functional>
#include <memory>

#include "operation/analysis/AnalysisKind.h"
#include "ui/frames/VXFormView.h"
#include "ui/wizard/StateViewList.h"
#include "ui/wizard/WizzardState.h"

class CGasAnalysisSamplesData;
class CGasSelectSamplesSubEditor;
class CInstConfig4810;
class CInstrument;
class CReportDest;
class CSampleBase;
class CSelectSample;
class CSelectSampleStateView;
class DBathTemp;
class DPoPress;

// What the page edits, shared with the wizard (the Po and bath temperature and the
// destinations are the wizard's own).
struct SSelectPageData {
    std::shared_ptr<CGasAnalysisSamplesData> samples;
    CReportDest* destinationA = nullptr;
    CReportDest* destinationB = nullptr;
    DPoPress* po = nullptr;
    DBathTemp* bathTemperature = nullptr;
};

class CSelectSampleState : public CWizzardState {
public:
    CSelectSampleState(CWizzardState* wizard, const SSelectPageData& page, CInstrument* instrument,
                       EAnalysisKind kind);
    ~CSelectSampleState() override;

    // A page on the selection's template.
    CVXFrameInterface* CreateView(CWizzardView* wizardView) override;
    // The page must accept to store its values into its samples; then the wizard's own
    // button 1 (the checks before a run, which write the samples).
    void OnButton1() override;
    // The run's gas names are cleared, the selection abandoned, the wizard takes key 3.
    void OnButton3() override;
    void Deactivate() override;
    // The page's error state or its samples changed: wizard button 1 follows.
    void OnFrameNotify(std::intptr_t first, std::intptr_t second) override;

    void AttachView(CSelectSampleStateView* view) { m_views.Attach(view); }
    void DetachView(CSelectSampleStateView* view) { m_views.Detach(view); }
    CSelectSampleStateView* GetView() const { return m_views.Current(); }
    CSelectSample& GetSelection() const { return *m_selection; }
    // The page may outlive the state by an event: it shares the selection.
    const std::shared_ptr<CSelectSample>& ShareSelection() const { return m_selection; }

private:
    CStateViewList<CSelectSampleStateView> m_views;  // kept by the views
    std::shared_ptr<CSelectSample> m_selection;
    CInstrument* m_instrument;
};

class CSelectSample : public std::enable_shared_from_this<CSelectSample> {
public:
    CSelectSample(const SSelectPageData& page, CInstrument* instrument);
    virtual ~CSelectSample();
    CSelectSample(const CSelectSample&) = delete;
    CSelectSample& operator=(const CSelectSample&) = delete;

    virtual void Abandon() = 0;
    virtual void Leave() = 0;
    virtual unsigned GetTemplateId() const = 0;
    virtual CGasSelectSamplesSubEditor* CreateSubEditor(CSelectSampleStateView* view) = 0;
    // Tells the operation channel the port's sample: its full path, its identifier and
    // whether its conditions are absolute; without a sample, empty texts and 0 where this
    // page had announced one (a port it never announced may show another window's run).
    // Nothing once the page was left.
    virtual void ShowPortSample(int port, const std::shared_ptr<CSampleBase>& sample);
    // Takes back every sample this page announced, once and for all.
    void WithdrawPortSamples();

    const SSelectPageData& GetPage() const { return m_page; }
    CInstrument* GetInstrument() const { return m_instrument; }
    // The unit's configuration; null without an instrument.
    CInstConfig4810* GetConfig() const;

private:
    SSelectPageData m_page;
    CInstrument* m_instrument;
    std::uint32_t m_announcedPorts = 0;  // one bit per port
    bool m_withdrawn = false;
};

class CSelectSingleSample : public CSelectSample {
public:
    static constexpr unsigned kTemplate = 30025;

    CSelectSingleSample(const SSelectPageData& page, CInstrument* instrument);
    void Abandon() override { m_abandoned = true; }
    // An abandoned page frees the port it marked busy.
    void Leave() override;
    unsigned GetTemplateId() const override { return kTemplate; }
    CGasSelectSamplesSubEditor* CreateSubEditor(CSelectSampleStateView* view) override;
    // Records the port as the selected one first.
    void ShowPortSample(int port, const std::shared_ptr<CSampleBase>& sample) override;
    // Told of the port each time the run moves to one (the window's band shows it).
    void SetPortChosen(std::function<void(int)> chosen) { m_portChosen = std::move(chosen); }

    int GetSelectedPort() const { return m_selectedPort; }

private:
    std::function<void(int)> m_portChosen;
    std::uint8_t m_selectedPort = 0;
    bool m_abandoned = false;
};

class CSelectMultiSample : public CSelectSample {
public:
    static constexpr unsigned kTemplate = 30010;

    CSelectMultiSample(const SSelectPageData& page, CInstrument* instrument, bool krypton);
    void Abandon() override {}
    void Leave() override {}
    unsigned GetTemplateId() const override { return kTemplate; }
    CGasSelectSamplesSubEditor* CreateSubEditor(CSelectSampleStateView* view) override;
    bool IsKrypton() const { return m_krypton; }

private:
    bool m_krypton;
};

// The page: the selection's template with the sub-editor it makes.
class CSelectSampleStateView : public CVXFormView {
public:
    CSelectSampleStateView(CVXViewFrame* frame, CSelectSampleState* state, CInstrument* instrument, int left,
                           int top, int right, int bottom);
    ~CSelectSampleStateView() override;

    CGasSelectSamplesSubEditor* GetSubEditor() const { return m_subEditor; }
    // The refresh: the sub-editor, wizard button 1 and the status bar.
    void LoadFields() override;
    void OnFieldError(CVXField* field) override;
    void OnFieldErrorCleared(CVXField* field) override;
    // Wizard button 1: on exactly when no field shows an error and a port has a sample.
    void UpdateForwardButton();
    // The state was left before the page went.
    void ForgetState() { m_state = nullptr; }

protected:
    // The status bar cleared and the sub-editor's fields written back.
    void OnViewDestroy() override;

private:
    CSelectSampleState* m_state;
    std::shared_ptr<CSelectSample> m_selection;
    CInstrument* m_instrument;
    CGasSelectSamplesSubEditor* m_subEditor = nullptr;  // owned by the view
};
