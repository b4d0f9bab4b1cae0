#pragma once
// CBJHInteractiveEditor: the interactive page of the BJH and Dollimore-Heal reports: the
// options page's fields beside the sample's isotherm with its pressure range, and two
// distribution graphs (pore volume above, pore area below) whose range windows choose
// the pore-size range together. Every change recomputes the report at once.

#include <memory>

#include "reports/framework/gui/InteractiveReport.h"
#include "reports/poresize/gui/BJHEditor.h"

class GADList;

class CBJHInteractiveEditor : public CBJHEditor, public CInteractiveReport {
public:
    static constexpr std::int32_t kVolumePane = 0;
    static constexpr std::int32_t kAreaPane = 2;

    CBJHInteractiveEditor(unsigned int templateId, CBJHBaseReportType& report, CReportType* isothermReport,
                          const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame);
    ~CBJHInteractiveEditor() override;

    // A range window moved: both windows take the range, which becomes the pore-size
    // range; the report is recomputed.
    void OnSlotRangeChanged(std::int32_t pane, double from, double to) override;
    // Recomputes the report over the data list, then refreshes every view.
    void OnResultsChanged() override;
    void UpdateViews() override;
    // Both range windows follow the new units, then the views.
    using CInteractive::OnUnitsChanged;
    void OnUnitsChanged() override;

    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;

    using CVXIEditor::ShowMessage;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    void Recompute();
    void SetBothRanges();

    CBJHBaseReportType& m_bjh;
    std::shared_ptr<GADList> m_data;
};
