/*
 * Runs an interactive page with a single plot whose range window is the report's fit interval. The
 * report keeps that interval as stored pressures while the plot works in display units, so it is
 * converted by ShowFitRange on the way out and again when a drag is reported. Each drag stores the
 * interval, recomputes the report over the isotherm list and refreshes the views.
 */
#include "reports/fits/gui/LangmuirInteractiveEditor.h"

#include "core/quantities/QuantityTypes.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/gui/FitInteractivePages.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GADList.h"

using report_editor::DraggedValue;

CLangmuirInteractiveEditor::CLangmuirInteractiveEditor(CLangmuirReportType& report, CReportType* isothermReport,
                                                       const std::shared_ptr<GADList>& isotherms,
                                                       CVXViewFrame* frame, unsigned int templateId)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_langmuir(report),
      m_data(isotherms)
{
    HideTextsUnderPanes();
    Recompute();
    CreateOptionsPage(kResultsPane, fit_interactive::kNameFraction);
    CreateGraphSlot(kPlotPane, true);
    ShowFitRange();
    Regenerate(true);
}

CLangmuirInteractiveEditor::~CLangmuirInteractiveEditor() = default;

void CLangmuirInteractiveEditor::Recompute()
{
    if (m_data)
        InitReportOverData(m_langmuir, *m_data);
}

void CLangmuirInteractiveEditor::ShowFitRange()
{
    const TFormatter<double>& pressure = DPressureAbs::StaticFormatter();
    SetRange(kPlotPane, pressure.ToDisplay(m_langmuir.GetFitMinimum()), pressure.ToDisplay(m_langmuir.GetFitMaximum()));
}

// The pane is left unnamed because the page creates one graph slot. The two values arrive in
// display units and are turned back into stored pressures before the report receives them.
void CLangmuirInteractiveEditor::OnSlotRangeChanged(std::int32_t, double from, double to)
{
    m_langmuir.SetFitRange(DraggedValue<DPressureAbs>(from), DraggedValue<DPressureAbs>(to));
    OnResultsChanged();
    SetModified(true);
}

void CLangmuirInteractiveEditor::OnResultsChanged()
{
    Recompute();
    // The qualifier selects the base refresh; without it the override would call back into this
    // method endlessly.
    CInteractiveReport::UpdateViews();
}

void CLangmuirInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CLangmuirInteractiveEditor::OnUnitsChanged()
{
    // The stored interval is unchanged but its displayed numbers are not, so the window is set
    // again before the base class handles the change.
    ShowFitRange();
    CInteractiveReport::OnUnitsChanged();
}

void CLangmuirInteractiveEditor::AttachGraph(std::int32_t, CReportModel& model, CReportGraphData& graph)
{
    if (m_data)
        m_langmuir.BuildInteractiveGraph(model, graph, *m_data);
}

void CLangmuirInteractiveEditor::FillGraph(std::int32_t, CReportGraphData& graph)
{
    if (m_data)
        m_langmuir.RefreshInteractiveCurves(graph, *m_data);
}

void CLangmuirInteractiveEditor::FillOptionsTable(CReportParamTable& table)
{
    if (m_data)
        m_langmuir.WriteInteractiveResults(table, *m_data);
}

void CLangmuirInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    CVXIEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, cy);
}
