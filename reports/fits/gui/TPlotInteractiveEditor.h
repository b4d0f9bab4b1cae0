#pragma once
// CTPlotInteractiveEditor: the t-plot options page beside the t-plot with a range window
// over the fit's thickness range, the report's results and the sample's isotherm. Every
// change (a field, an equation editor opened from here, a drag) recomputes the report over
// the data list at once and redraws the panes.

#include <memory>

#include "reports/fits/gui/TPlotEditor.h"
#include "reports/framework/gui/InteractiveReport.h"

class CReportType;
class GADList;

class CTPlotInteractiveEditor : public TPlotEditor, public CInteractiveReport {
public:
    static constexpr std::int32_t kPlotPane = 0;
    static constexpr std::int32_t kResultsPane = 2;

    CTPlotInteractiveEditor(CTPlotReportType& report, CReportType* isothermReport,
                            const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame);
    ~CTPlotInteractiveEditor() override;

    // The dragged thickness range (display units) becomes the fit's range.
    void OnSlotRangeChanged(std::int32_t pane, double from, double to) override;
    void OnResultsChanged() override;
    void UpdateViews() override;
    // The plot's range window follows the user's length unit, then the panes refresh.
    using CInteractiveReport::OnUnitsChanged;
    void OnUnitsChanged() override;

    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;
    void FillOptionsTable(CReportParamTable& table) override;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    void Recompute();
    void ShowThicknessRange();

    CTPlotReportType& m_tplot;
    std::shared_ptr<GADList> m_data;
};
