#pragma once
// CDFTInteractiveEditor: the interactive page of the DFT report types: the option page's
// fields beside three live graphs: the sample's isotherm with its range window, the
// cumulative pore volume and dV/dW of every isotherm (area and dS/dW against energy for
// the surface-energy type), and the fit's deviation and roughness against the smoothing
// with a marker at the smoothing in use. A change of the range, the model, the dual
// sample or the smoothing refits step by step from idle time (CDFTCalculationInterupt):
// one fit at once, then one per idle pass, every graph redrawn after each, so the window
// stays responsive. Dragging the marker only switches between the computed candidates.

#include <QPointer>

#include <cstdint>
#include <memory>

#include "core/calcqueue/InteruptFunc.h"
#include "reports/framework/gui/InteractiveReport.h"
#include "reports/output/gui/interactive/ReportGraphPointWin.h"
#include "reports/output/gui/interactive/ReportGraphPointWinNotify.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "reports/poresize/gui/DFTReportEditor.h"

class CDFTInteractiveEditor;
class CReportGraphData;
class CReportModel;
class GADList;

// One step of the editor's calculation in the calculation queue: one fit per run.
class CDFTCalculationInterupt : public CInteruptFunc {
public:
    CDFTCalculationInterupt(CDFTInteractiveEditor& editor, CDFTReportType& report, GADList& isotherms);
    // The next fit and a refresh, itself again; once complete (or refused) the editor
    // forgets the step, which deletes itself and answers null.
    CInteruptFunc* Run() override;
    // A queue that cancels the step tells the editor first.
    void Release() override;

private:
    CDFTInteractiveEditor& m_editor;
    CDFTReportType& m_report;
    GADList& m_isotherms;
};

class CDFTInteractiveEditor : public CDFTReportEditor,
                              public CInteractiveReport,
                              public CReportGraphPointWinNotify {
public:
    // Which stored range the isotherm's range window edits.
    enum ERangeFilter : std::int32_t { SampleRange = 0, DualRange = 1 };
    // The queue the steps run in.
    static constexpr int kCalcQueueId = 2;
    static constexpr double kUnsmoothedMarker = 1e-6;

    CDFTInteractiveEditor(unsigned int templateId, CDFTReportType& report, CReportType* isothermReport,
                          const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame);
    ~CDFTInteractiveEditor() override;

    // One fit at once, then a new step in the queue.
    void StartCalculation();
    // Takes this editor's step out of the queue when it is still there.
    void CancelCalculation();
    // With no fits at all the calculation starts over; then every graph is redrawn.
    void Recalculate() override;
    void OnModelChanged() override { Recalculate(); }
    // Not while a range is being applied: the refit that follows redraws.
    void UpdateViews() override
    {
        if (!m_applyingRange)
            Recalculate();
    }
    // The graphs redrawn from the fits as they stand.
    void Refresh();
    void OnCandidateChosen() override { Refresh(); }
    // The calculation started over from the next missing fit.
    void Restart();
    void OnValueChanged() override { Restart(); }

    // The range window moved: the sample's range applies with live updates or on release
    // (its points marked), the dual range only on release.
    void OnRangeSelectionChanged(std::int32_t id, bool ended, double from, double to,
                                 const CNumVector<short>& flags) override;
    // The range becomes the report's sample or dual range, and the fits start over.
    void ApplyRange(double minimum, double maximum, const CNumVector<short>& flags) override;
    int OnRangeFilterChanged(zEvent* event);
    // The smoothing marker: the nearest computed candidate becomes the one in use.
    void OnPointMoved(std::int32_t index, bool ended, double value) override;

    // The step ended: it is no longer this editor's.
    void ForgetStep(const CDFTCalculationInterupt* step);
    const CDFTCalculationInterupt* GetRunningStep() const { return m_runningStep; }
    ERangeFilter GetRangeFilter() const { return m_rangeFilter; }
    CReportGraphData& GetResultGraph() const { return *m_resultGraph; }
    CReportGraphData& GetSmoothingGraph() const { return *m_smoothingGraph; }
    CReportGraphWin* GetResultWindow() const { return m_resultWindow.data(); }
    CReportGraphPointWin* GetSmoothingWindow() const { return m_smoothingWindow.data(); }

    using CInteractiveReport::OnUnitsChanged;
    using CVXIEditor::ShowMessage;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    void ShowGraph(CReportGraphWin& window, CReportGraphData& graph);
    void RedrawGraph(CReportGraphWin* window, CReportGraphData& graph);
    void AddDualCurves();
    void RefreshDualCurves();

    ERangeFilter m_rangeFilter = SampleRange;
    bool m_applyingRange = false;
    CDFTReportType& m_dft;
    std::shared_ptr<GADList> m_data;
    CDFTCalculationInterupt* m_runningStep = nullptr;  // the queue owns it
    std::unique_ptr<CReportModel> m_model;
    std::unique_ptr<CReportGraphData> m_resultGraph;
    // Children of the editor's window, deleted first by the editor.
    QPointer<CReportGraphWin> m_resultWindow;
    std::unique_ptr<CReportGraphData> m_smoothingGraph;
    QPointer<CReportGraphPointWin> m_smoothingWindow;
};
