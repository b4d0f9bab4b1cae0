#pragma once
// CHKInteractiveEditor: the Horvath-Kawazoe report's interactive page: the options
// page's fields beside the sample's isotherm with its pressure range, the report's pore
// distribution graph and its summary rows. Every change recomputes the report at once.

#include <memory>

#include "reports/framework/gui/InteractiveReport.h"
#include "reports/micropore/gui/HKEditor.h"

class GADList;

class CHKInteractiveEditor : public CHKEditor, public CInteractiveReport {
public:
    static constexpr std::int32_t kGraphPane = 0;
    static constexpr std::int32_t kSummaryPane = 2;

    CHKInteractiveEditor(CHKReportType& report, CReportType* isothermReport, const std::shared_ptr<GADList>& isotherms,
                         CVXViewFrame* frame, unsigned int templateId);
    ~CHKInteractiveEditor() override;

    // Recomputes the report over the data list, then refreshes every view.
    void OnResultsChanged() override;
    void UpdateViews() override;

    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;
    void FillOptionsTable(CReportParamTable& table) override;

    using CInteractiveReport::OnUnitsChanged;
    using CVXIEditor::ShowMessage;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    void Recompute();

    CHKReportType& m_hk;
    std::shared_ptr<GADList> m_data;
};
