#pragma once
// CBETInteractiveEditor: the BET report's interactive page: the BET plot and the Rouquerol
// plot, each with a range window over the line-fit range, the report's results and the
// sample's isotherm with its pressure range. A drag in either plot stores the line-fit
// range (nothing else), moves the other plot's window to the same range, recomputes the
// report and redraws every pane.

#include <memory>

#include "reports/framework/gui/InteractiveReport.h"
#include "storage/gui/editors/VXIEditor.h"

class CBETReportType;
class CReportType;
class GADList;

class CBETInteractiveEditor : public CVXIEditor, public CInteractiveReport {
public:
    static constexpr std::int32_t kBETPane = 0;
    static constexpr std::int32_t kResultsPane = 1;
    static constexpr std::int32_t kRouquerolPane = 2;

    CBETInteractiveEditor(unsigned int templateId, CBETReportType& report, CReportType* isothermReport,
                          const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame);
    ~CBETInteractiveEditor() override;

    void OnSlotRangeChanged(std::int32_t pane, double from, double to) override;
    // Recomputes the report over the data list, then refreshes every view.
    void OnResultsChanged() override;
    void UpdateViews() override;

    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;
    void FillOptionsTable(CReportParamTable& table) override;

    using CInteractiveReport::OnUnitsChanged;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    void Recompute();

    CBETReportType& m_bet;
    std::shared_ptr<GADList> m_data;
};
