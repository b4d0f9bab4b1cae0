#include "reports/poresize/gui/BJHInteractiveEditor.h"

#include <utility>

#include "core/quantities/QuantityTypes.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/gui/BJHEditorIds.h"
#include "ui/fields/VXField.h"

using namespace bjh_editor;

namespace {

double DraggedPoreSize(double display)
{
    DPoreSize value;
    return value.SetClamped(display);
}

}  // namespace

CBJHInteractiveEditor::CBJHInteractiveEditor(unsigned int templateId, CBJHBaseReportType& report,
                                             CReportType* isothermReport, const std::shared_ptr<GADList>& isotherms,
                                             CVXViewFrame* frame)
    : CBJHEditor(templateId, report, frame),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_bjh(report),
      m_data(isotherms)
{
    Recompute();
    CreateGraphSlot(kVolumePane, true);
    CreateGraphSlot(kAreaPane, true);
    SetBothRanges();
    Regenerate(true);
}

CBJHInteractiveEditor::~CBJHInteractiveEditor() = default;

void CBJHInteractiveEditor::Recompute()
{
    if (!m_data)
        return;
    const int count = m_bjh.GetDataItemCount(*m_data);
    m_bjh.DoInitReport(*m_data, static_cast<unsigned int>(count));
}

void CBJHInteractiveEditor::SetBothRanges()
{
    const double lower = m_bjh.GetPoreDiameterMin().GetDisplayValue();
    const double upper = m_bjh.GetPoreDiameterMax().GetDisplayValue();
    SetRange(kVolumePane, lower, upper);
    SetRange(kAreaPane, lower, upper);
}

void CBJHInteractiveEditor::OnSlotRangeChanged(std::int32_t, double from, double to)
{
    SetRange(kVolumePane, from, to);
    SetRange(kAreaPane, from, to);
    m_bjh.SetPoreRange(DraggedPoreSize(from), DraggedPoreSize(to));
    for (int id : {PoreLower, PoreUpper})
        if (CVXField* field = FindField(id))
            field->Load();
    SetModified(true);
    OnResultsChanged();
}

void CBJHInteractiveEditor::OnResultsChanged()
{
    Recompute();
    CInteractiveReport::UpdateViews();
}

void CBJHInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CBJHInteractiveEditor::OnUnitsChanged()
{
    SetBothRanges();
    CInteractiveReport::OnUnitsChanged();
}

void CBJHInteractiveEditor::AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph)
{
    if ((pane == kVolumePane || pane == kAreaPane) && m_data)
        m_bjh.InitInteractiveGraph(pane == kVolumePane, model, graph, *m_data);
}

void CBJHInteractiveEditor::FillGraph(std::int32_t pane, CReportGraphData& graph)
{
    if ((pane == kVolumePane || pane == kAreaPane) && m_data)
        m_bjh.UpdateInteractiveGraph(pane == kVolumePane, graph, *m_data);
}

void CBJHInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    CBJHEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, cy);
}
