/*
 * Joins the option fields of CHKEditor with the panes of CInteractiveReport over one shared data
 * list. The constructor computes first, then creates the panes and fills them, so they start from
 * current results. Later changes arrive at OnResultsChanged, which repeats the computation and
 * then refreshes the views. Without a data list the computation and the graph are skipped.
 */
#include "reports/micropore/gui/HKInteractiveEditor.h"

#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/gui/MicroporeEditorConstants.h"

namespace {
using micropore_editor::kNameFraction;
}  // namespace

CHKInteractiveEditor::CHKInteractiveEditor(CHKReportType& report, CReportType* isothermReport,
                                           const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame,
                                           unsigned int templateId)
    : CHKEditor(templateId, report, frame),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_hk(report),
      m_data(isotherms)
{
    Recompute();
    CreateOptionsPage(kSummaryPane, kNameFraction);
    CreateStaticGraphSlot(kGraphPane, true);
    Regenerate(true);
}

CHKInteractiveEditor::~CHKInteractiveEditor() = default;

void CHKInteractiveEditor::Recompute()
{
    if (!m_data)
        return;
    const int count = m_hk.GetDataItemCount(*m_data);
    m_hk.DoInitReport(*m_data, static_cast<unsigned int>(count));
}

void CHKInteractiveEditor::OnResultsChanged()
{
    Recompute();
    // The qualified call is essential: the plain UpdateViews is overridden here to call
    // OnResultsChanged, and the two would recurse without end.
    CInteractiveReport::UpdateViews();
}

void CHKInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CHKInteractiveEditor::AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph)
{
    if (pane == kGraphPane && m_data)
        m_hk.InitInteractiveGraph(model, graph, *m_data);
}

void CHKInteractiveEditor::FillGraph(std::int32_t pane, CReportGraphData& graph)
{
    if (pane == kGraphPane && m_data)
        m_hk.UpdateInteractiveGraph(graph, *m_data);
}

void CHKInteractiveEditor::FillOptionsTable(CReportParamTable& table)
{
    m_hk.AddSummaryRows(table);
}

void CHKInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    // The base handles the new size first; the panes are then laid out for the same width and
    // height.
    CHKEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, cy);
}
