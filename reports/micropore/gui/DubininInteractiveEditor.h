#pragma once
// CDubininInteractiveEditor: an interactive page of the Dubinin report: the options
// page's fields beside the sample's isotherm with its pressure range, one linearisation
// plot (mode 0 Radushkevich, any other Astakhov) whose range window sets that analysis's
// fit range, and the analysis's results. The window works in the plot's x, which falls
// as the relative pressure rises: its left end is the range's upper bound. Every change
// recomputes the report over the data list at once.

#include <memory>

#include "reports/framework/gui/InteractiveReport.h"
#include "reports/micropore/gui/DubininEditor.h"

class CDubininReportType;
class CReportType;
class GADList;

class CDubininInteractiveEditor : public DubininEditor, public CInteractiveReport {
public:
    static constexpr std::int32_t kPlotPane = 0;
    static constexpr std::int32_t kResultsPane = 2;

    CDubininInteractiveEditor(CDubininReportType& report, int mode, CReportType* isothermReport,
                              const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame,
                              unsigned int templateId);
    ~CDubininInteractiveEditor() override;

    bool IsAstakhovMode() const { return m_mode != 0; }

    // Puts the range window on the edited range in the plot's x.
    void ResetRangeWindow();
    // The window's ends as relative pressures become the fit range of the mode.
    void OnSlotRangeChanged(std::int32_t pane, double from, double to) override;
    // Recomputes the report, refreshes the views and, for the Astakhov plot, puts the
    // window back on the range (a new exponent moves its x).
    void OnResultsChanged() override;
    void UpdateViews() override;
    // The isotherm's range goes to the report, then the window is put back.
    void ApplyRange(double minimum, double maximum, const CNumVector<short>& flags) override;

    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;
    void FillOptionsTable(CReportParamTable& table) override;

    using CInteractiveReport::OnUnitsChanged;
    using CVXIEditor::ShowMessage;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    void Recompute();
    int PlotKind() const;

    CDubininReportType& m_dubinin;
    int m_mode;
    std::shared_ptr<GADList> m_data;
};
