#pragma once
// The sample rows of the analysis wizard's selection page, with the Po and bath
// temperature the run uses. CSinglePortSubEditor (standard kind) keeps one sample on the
// port the operator picks among the free ones; CMultiPortSubEditor (high, krypton,
// micropore) shows one row per port the kind runs.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/units/BaseUnitsNotify.h"
#include "instrument/config/InstConfig4810.h"
#include "sample/ports/gui/AnalysisSamplesSubEditor.h"

class CGasAdsAnalysisCond;
class CGasAnalysisSamplesData;
class CSelectSample;
class CSelectSingleSample;
class CSelectMultiSample;
class CUsedValueField;
class CVXRadioField;

class CGasSelectSamplesSubEditor : public CAnalysisSamplesSubEditor, public CBaseUnitsNotify {
public:
    static constexpr int kPoField = 380;
    static constexpr int kPoSymbol = 381;
    static constexpr int kPoUnitLabel = 382;
    static constexpr int kBathField = 383;
    static constexpr int kBathPrompt = 384;
    static constexpr int kBathUnitLabel = 385;
    static constexpr int kReportsButton = 1460;
    static constexpr int kFewPortsNote = 2136;
    static constexpr unsigned kReportsCaption = 8112;

    CGasSelectSamplesSubEditor(CVXBaseView* owner, CSelectSample& selection);

    // The base behaviour; then, with a sample on the port, the Po and bath-temperature
    // fields show the sample's; each is open exactly while a chosen sample's run uses
    // what is typed (the Po also only while all samples share one adsorptive).
    void OnPortChanged(int port) override;
    // The base behaviour; then the Po and bath-temperature fields open or greyed as the
    // samples now held ask (a sample edited in its window may have changed them).
    void LoadPort(int port) override;
    // The write-back: the two fields, each sample's row, then the Po (when all samples
    // share one adsorptive) into the conditions that take an entered Po, and the bath
    // temperature into those that take an entered one.
    void StorePorts() override;
    // The rows; the Po and bath-temperature fields open or greyed as the samples ask.
    void Reload() override;
    // A sample file made new from the page gets its identifier.
    void OnNewSample(const CFileSpec& file, const std::shared_ptr<CSampleBase>& sample) override;

    // The greyed p° and the fields' reasons made again in the units now chosen.
    void OnUnitsChanged() override;

    // Adsorptive names compared without case; true without samples.
    bool SameAdsorptive() const;
    // Whether a chosen sample's run takes the bath temperature as entered; false with no
    // sample (the sample that comes brings its own). The others calculate it from the Po
    // they measure.
    bool TakesEnteredTemperature() const;
    // Whether a chosen sample's run takes the Po as entered; false with no sample. The
    // others measure or calculate it during the run.
    bool TakesEnteredPo() const;
    // Whether a port holds a sample with analysis conditions.
    bool HasGasSample() const;
    CGasAnalysisSamplesData& GetSamples() const;
    CSelectSample& GetSelection() const { return m_selection; }

protected:
    // The report destinations' dialog (button 1460).
    int OnReportsClicked(zEvent* event);
    // The page's Po and bath temperature become those of the port's sample, when it has one.
    void TakeSampleValues(int port);
    // Whether a chosen sample's analysis conditions hold what the test asks.
    bool AnySampleConditions(bool (*holds)(const CGasAdsAnalysisCond&)) const;
    // Shows or hides a control and the field on it.
    void ShowControl(int controlId, bool show);
    void EnablePoFields();
    // The bath temperature the run of these conditions takes at Start: the page's, as typed,
    // where they take an entered one, else their own.
    double RunBathTemperature(const CGasAdsAnalysisCond& conditions) const;
    int OnBathCommitted(zEvent* event);
    // What the greyed p° field shows and why: the p° the runs calculate from their bath
    // temperature where they all calculate the same one, else nothing; Start's refusal
    // where a run can calculate none.
    struct SUsedPo {
        unsigned why = 0;
        CStr reason;
        std::optional<double> po;
    };
    SUsedPo UsedPo() const;

    // Kept while the page lives, which may be an event longer than the state.
    std::shared_ptr<CSelectSample> m_keepSelection;
    CSelectSample& m_selection;
    CUsedValueField* m_poField = nullptr;
    CVXField* m_poSymbol = nullptr;
    CUsedValueField* m_bathField = nullptr;
};

class CSinglePortSubEditor : public CGasSelectSamplesSubEditor {
public:
    static constexpr int kFirstPortButton = 102;
    static constexpr int kLastPortButton = 107;

    CSinglePortSubEditor(CVXBaseView* owner, CSelectSingleSample& selection);
    ~CSinglePortSubEditor() override;

    // Every port button but the selected one open exactly while its port is free; then
    // the rows.
    void Reload() override;
    // The rows, with only the selected port's row marked (open); the other rows' new and
    // choose buttons stay usable (not on a port another analysis holds).
    void RefreshPorts() override;
    // The file buttons of a row act on the row's own port: it becomes the selected port,
    // then the button's operation runs on it. The page runs one port at a time: while
    // another port has a sample (or waits for a new one), the user is asked first whether
    // to leave it out; No leaves the page as it was, and a choice not made (a file dialog
    // cancelled) leaves the sample where it was.
    int OnChooseClicked(zEvent* event) override;
    int OnRemoveClicked(zEvent* event) override;
    int OnNewClicked(zEvent* event) override;
    int OnShowClicked(zEvent* event) override;
    // The first sample held goes to the selected port, which is marked busy; the other
    // ports let go of theirs and the port left is freed.
    void MoveSampleToPort();

    int GetSelectedPort() const { return m_selectedPort; }

private:
    // The analyser's in-use marks change: the page is refreshed.
    class CInUseWatch : public CPortNotify {
    public:
        CInUseWatch(CInstConfig4810& config, CSinglePortSubEditor& editor);
        ~CInUseWatch() override;
        void OnPortChanged(int port) override;

    private:
        CSinglePortSubEditor& m_editor;
    };

    int OnPortButton(zEvent* event);
    // The port of the clicked row becomes the selected port (the radio buttons follow);
    // false for a port another analysis holds, or when the user keeps the sample another
    // port has (see above).
    bool SelectRowPort(zEvent* event, int base);
    // The selected port's sample or awaited new sample, for the question; empty when none.
    CStr SelectedPortSampleName() const;
    // Back to the port selected before a row's button, whose operation came to nothing.
    void ReturnToPort(int port);
    CInstConfig4810* Config() const;
    // The tab order goes from the port buttons to the selected port's row, then the others.
    void TabFromPortToItsRow();

    CSelectSingleSample& m_single;
    std::int32_t m_selectedPort = 0;
    int m_previousPort = 0;
    CVXRadioField* m_portButtons = nullptr;
    std::unique_ptr<CInUseWatch> m_watch;
};

class CMultiPortSubEditor : public CGasSelectSamplesSubEditor {
public:
    CMultiPortSubEditor(CVXBaseView* owner, CSelectMultiSample& selection);

    // The row; a shown port's sample announced on the operation channel, so that the
    // unit's status window names it as soon as it is chosen, made or removed.
    void LoadPort(int port) override;
    // The rows the page shows: the port count, one less for krypton.
    int GetRowCount() const { return m_rows; }

private:
    // Rows beyond the shown ones are hidden and the fields below them move up.
    void LayOutRows();

    int m_rows;
};
