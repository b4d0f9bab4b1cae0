#pragma once
// CAlphaSInteractiveEditor: the alpha-s report's interactive page: the options page's
// fields beside the sample's isotherm with its pressure range, the alpha-s plot whose
// range window sets the fit range, and the report's results. Every change recomputes
// the report over the data list at once and redraws the plot, the results and the
// isotherm.

#include <memory>

#include "reports/fits/gui/AlphaSEditor.h"
#include "reports/framework/gui/InteractiveReport.h"

class CAlphaSReportType;
class CReportType;
class GADList;

class CAlphaSInteractiveEditor : public CAlphaSEditor, public CInteractiveReport {
public:
    // The pane of the alpha-s plot and the pane of the results.
    static constexpr std::int32_t kPlotPane = 0;
    static constexpr std::int32_t kResultsPane = 2;

    CAlphaSInteractiveEditor(CAlphaSReportType& report, CReportType* isothermReport,
                             const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame, unsigned int templateId);
    ~CAlphaSInteractiveEditor() override;

    // The plot's range window moved: its ends (held to the alpha-s range) become the fit
    // range, the editor is marked modified and the results are recomputed.
    void OnSlotRangeChanged(std::int32_t pane, double from, double to) override;
    // Recomputes the report over the data list, then refreshes every view.
    void OnResultsChanged() override;
    // Refreshing the views starts from the report's results.
    void UpdateViews() override;

    // The report type's own graph and results for the panes.
    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;
    void FillOptionsTable(CReportParamTable& table) override;

    using CInteractiveReport::OnUnitsChanged;
    using CVXIEditor::ShowMessage;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    void Recompute();

    CAlphaSReportType& m_alphaS;
    std::shared_ptr<GADList> m_data;
};
