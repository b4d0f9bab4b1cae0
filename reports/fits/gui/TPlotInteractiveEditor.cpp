/*
 * Recomputes the t-plot report over the shared data list and shows the outcome beside the options.
 * Changes meet in OnResultsChanged, which computes first and then has the CInteractiveReport base
 * refresh the panes. Without a data list the computing and graph steps are skipped.
 */
#include "reports/fits/gui/TPlotInteractiveEditor.h"

#include "core/quantities/QuantityTypes.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/gui/FitInteractivePages.h"
#include "reports/framework/isodata/GADList.h"
#include "ui/fields/VXField.h"

CTPlotInteractiveEditor::CTPlotInteractiveEditor(CTPlotReportType& report, CReportType* isothermReport,
                                                 const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame)
    : TPlotEditor(CTPlotReportType::kInteractiveTemplate, report, frame),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_tplot(report),
      m_data(isotherms)
{
    // The results are computed before the panes that show them are made; the range window needs
    // the plot's slot, and drawing comes last.
    Recompute();
    CreateOptionsPage(kResultsPane, fit_interactive::kNameFraction);
    CreateGraphSlot(kPlotPane, true);
    ShowThicknessRange();
    Regenerate(true);
}

CTPlotInteractiveEditor::~CTPlotInteractiveEditor() = default;

void CTPlotInteractiveEditor::Recompute()
{
    if (m_data)
        InitReportOverData(m_tplot, *m_data);
}

void CTPlotInteractiveEditor::ShowThicknessRange()
{
    const TFormatter<double>& thickness = DThickness::StaticFormatter();
    SetRange(kPlotPane, thickness.ToDisplay(m_tplot.GetThicknessMin()), thickness.ToDisplay(m_tplot.GetThicknessMax()));
}

void CTPlotInteractiveEditor::OnSlotRangeChanged(std::int32_t, double from, double to)
{
    // The dragged ends arrive in display units; SetClamped holds each to the thickness quantity's
    // limits before the report takes them.
    DThickness lower;
    DThickness upper;
    m_tplot.SetThicknessRange(lower.SetClamped(from), upper.SetClamped(to));
    // The drag changed the report directly, so the two limit fields must be reloaded to show the
    // new range.
    for (int id : {kThicknessLower, kThicknessUpper})
        if (CVXField* field = FindField(id))
            field->Load();
    SetModified(true);
    OnResultsChanged();
}

void CTPlotInteractiveEditor::OnResultsChanged()
{
    Recompute();
    // The qualified name matters: a plain UpdateViews() would reach this class's override, which
    // calls back here without end.
    CInteractiveReport::UpdateViews();
}

void CTPlotInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CTPlotInteractiveEditor::OnUnitsChanged()
{
    // The window's ends are in display units, so they are converted afresh before the panes
    // refresh.
    ShowThicknessRange();
    CInteractiveReport::OnUnitsChanged();
}

void CTPlotInteractiveEditor::AttachGraph(std::int32_t, CReportModel& model, CReportGraphData& graph)
{
    if (m_data)
        m_tplot.BuildInteractiveGraph(model, graph, *m_data);
}

void CTPlotInteractiveEditor::FillGraph(std::int32_t, CReportGraphData& graph)
{
    if (m_data)
        m_tplot.RefreshInteractiveGraph(graph, *m_data);
}

void CTPlotInteractiveEditor::FillOptionsTable(CReportParamTable& table)
{
    m_tplot.WriteResultsTable(table);
}

void CTPlotInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    TPlotEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, cy);
}
