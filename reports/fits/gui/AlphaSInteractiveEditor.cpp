/*
 * Joins the alpha-s options page with the live panes of CInteractiveReport. An area edit, a table
 * change, a file load or a moved range window ends in OnResultsChanged, which recomputes the
 * report over the shared data list and then has the interactive base refresh its views. The pane
 * callbacks pass the plot and the result rows on to the report type, and do nothing without a data
 * list.
 */
#include "reports/fits/gui/AlphaSInteractiveEditor.h"

#include <utility>

#include "core/quantities/QuantityTypes.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/gui/AlphaSEditorIds.h"
#include "reports/fits/gui/FitInteractivePages.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GADList.h"
#include "ui/fields/VXField.h"

using namespace alphas_editor;
using report_editor::DraggedValue;

CAlphaSInteractiveEditor::CAlphaSInteractiveEditor(CAlphaSReportType& report, CReportType* isothermReport,
                                                   const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame,
                                                   unsigned int templateId)
    : CAlphaSEditor(templateId, report, frame),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_alphaS(report),
      m_data(isotherms)
{
    // The results are computed before the panes are created, so that the panes start from current
    // values. Regenerate comes last, when both panes and the plot's range are in place.
    Recompute();
    CreateOptionsPage(kResultsPane, fit_interactive::kNameFraction);
    CreateGraphSlot(kPlotPane, true);
    SetRange(kPlotPane, m_alphaS.GetFitMinimum().GetDisplayValue(), m_alphaS.GetFitMaximum().GetDisplayValue());
    Regenerate(true);
}

CAlphaSInteractiveEditor::~CAlphaSInteractiveEditor() = default;

void CAlphaSInteractiveEditor::Recompute()
{
    if (m_data)
        InitReportOverData(m_alphaS, *m_data);
}

void CAlphaSInteractiveEditor::OnSlotRangeChanged(std::int32_t, double from, double to)
{
    // The fit range changes in the report behind the fields' backs, so the two fields are loaded
    // again below. FindField may give null, as a template need not have them.
    m_alphaS.SetFitRange(DraggedValue<DAlphaS>(from), DraggedValue<DAlphaS>(to));
    for (int id : {FitMinimum, FitMaximum})
        if (CVXField* field = FindField(id))
            field->Load();
    SetModified(true);
    OnResultsChanged();
}

void CAlphaSInteractiveEditor::OnResultsChanged()
{
    Recompute();
    // The base's method is named explicitly. A plain UpdateViews() would reach the override below,
    // which calls OnResultsChanged again, and the two would never stop.
    CInteractiveReport::UpdateViews();
}

void CAlphaSInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CAlphaSInteractiveEditor::AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph)
{
    if (pane == kPlotPane && m_data)
        m_alphaS.BuildInteractiveGraph(model, graph, *m_data);
}

void CAlphaSInteractiveEditor::FillGraph(std::int32_t pane, CReportGraphData& graph)
{
    if (pane == kPlotPane && m_data)
        m_alphaS.RefreshInteractiveGraph(graph, *m_data);
}

void CAlphaSInteractiveEditor::FillOptionsTable(CReportParamTable& table)
{
    if (m_data)
        m_alphaS.AddResultRows(table, *m_data);
}

void CAlphaSInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    CAlphaSEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, cy);
}
