#pragma once
// CLangmuirInteractiveEditor: the Langmuir report's interactive page: the Langmuir plot
// with a range window over the fit's absolute-pressure interval (in the user's pressure
// unit), the report's results and the sample's isotherm with its pressure range. A drag
// stores the interval (held to the absolute-pressure range), recomputes the report and
// redraws the panes.

#include <memory>

#include "reports/framework/gui/InteractiveReport.h"
#include "storage/gui/editors/VXIEditor.h"

class CLangmuirReportType;
class CReportType;
class GADList;

class CLangmuirInteractiveEditor : public CVXIEditor, public CInteractiveReport {
public:
    static constexpr std::int32_t kPlotPane = 0;
    static constexpr std::int32_t kResultsPane = 1;

    CLangmuirInteractiveEditor(CLangmuirReportType& report, CReportType* isothermReport,
                               const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame,
                               unsigned int templateId);
    ~CLangmuirInteractiveEditor() override;

    void OnSlotRangeChanged(std::int32_t pane, double from, double to) override;
    void OnResultsChanged() override;
    void UpdateViews() override;
    // The plot's range window follows the user's pressure unit, then the panes refresh.
    using CInteractiveReport::OnUnitsChanged;
    void OnUnitsChanged() override;

    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;
    void FillOptionsTable(CReportParamTable& table) override;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    void Recompute();
    void ShowFitRange();

    CLangmuirReportType& m_langmuir;
    std::shared_ptr<GADList> m_data;
};
