/*
 * Drives an interactive page on which two plots and a results table share one line-fit range held
 * by the report. A drag in either plot is stored in the report and copied to the other plot, then
 * the report is recomputed over the isotherm list and the views are refreshed. Without an isotherm
 * list the page is still set up, but recomputing and graph building are skipped.
 */
#include "reports/fits/gui/BETInteractiveEditor.h"

#include "reports/fits/BETReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/gui/FitInteractivePages.h"
#include "reports/framework/isodata/GADList.h"

CBETInteractiveEditor::CBETInteractiveEditor(unsigned int templateId, CBETReportType& report,
                                             CReportType* isothermReport, const std::shared_ptr<GADList>& isotherms,
                                             CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_bet(report),
      m_data(isotherms)
{
    HideTextsUnderPanes();
    // Runs before the results page is created, because FillOptionsTable asks the report for its
    // result rows without recomputing first.
    Recompute();
    CreateOptionsPage(kResultsPane, fit_interactive::kNameFraction);
    for (std::int32_t pane : {kBETPane, kRouquerolPane}) {
        CreateGraphSlot(pane, true);
        SetRange(pane, m_bet.GetFitLower(), m_bet.GetFitUpper());
    }
    Regenerate(true);
}

CBETInteractiveEditor::~CBETInteractiveEditor() = default;

void CBETInteractiveEditor::Recompute()
{
    if (m_data)
        InitReportOverData(m_bet, *m_data);
}

void CBETInteractiveEditor::OnSlotRangeChanged(std::int32_t pane, double from, double to)
{
    m_bet.SetFitRange(from, to);
    // The other plot is the one to move: a drag in pane 0 moves pane 2, and a drag in pane 2 moves
    // pane 0.
    SetRange(pane == kBETPane ? kRouquerolPane : kBETPane, from, to);
    OnResultsChanged();
    SetModified(true);
}

void CBETInteractiveEditor::OnResultsChanged()
{
    Recompute();
    // The base version is named explicitly: an unqualified call would reach the override below,
    // which calls this method again, and the two would recurse without end.
    CInteractiveReport::UpdateViews();
}

void CBETInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CBETInteractiveEditor::AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph)
{
    if (!m_data)
        return;
    if (pane == kBETPane)
        m_bet.BuildBETGraph(model, graph, *m_data);
    else if (pane == kRouquerolPane)
        m_bet.BuildRouquerolGraph(model, graph, *m_data);
}

void CBETInteractiveEditor::FillGraph(std::int32_t pane, CReportGraphData& graph)
{
    if (!m_data)
        return;
    if (pane == kBETPane)
        m_bet.RefreshBETGraph(graph, *m_data);
    else if (pane == kRouquerolPane)
        m_bet.RefreshRouquerolGraph(graph, *m_data);
}

void CBETInteractiveEditor::FillOptionsTable(CReportParamTable& table)
{
    m_bet.AddResultRows(table, 0);
}

void CBETInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    CVXIEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, cy);
}
