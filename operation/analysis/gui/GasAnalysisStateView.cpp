#include "operation/analysis/gui/GasAnalysisStateView.h"

#include <algorithm>

#include "operation/analysis/gui/GasAdsStatusView.h"
#include "operation/analysis/gui/GasAnalysisStateGraphView.h"
#include "operation/analysis/gui/GasReviewState.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardHostFrame.h"

namespace {

}  // namespace

CGasAnalysisStateView::CGasAnalysisStateView(CVXViewFrame* frame, CGasReviewState* state)
    : CVXView(frame, GetWizzardViewRect(frame).left, GetWizzardViewRect(frame).top, GetWizzardViewRect(frame).right,
              GetWizzardViewRect(frame).bottom),
      m_frame(frame),
      m_state(state)
{
    m_statusView = m_state ? m_state->GetStatusView() : nullptr;
    if (m_statusView)
        m_statusView->show();
    const QRect client = rect();
    m_graph = new CGasAnalysisStateGraphView(frame, state, 0, 0, client.width(),
                                             std::max(1, client.height() - StatusHeight()));
    m_graph->setParent(this);
    m_graph->show();
    if (m_state)
        m_state->SetStateView(this);
    OnViewSize(kSizeRestored, client.width(), client.height());
}

CGasAnalysisStateView::~CGasAnalysisStateView()
{
    if (m_state && m_state->GetStateView() == this)
        m_state->SetStateView(nullptr);
    if (m_statusView)
        m_statusView->hide();
    delete m_graph;
    m_graph = nullptr;
}

int CGasAnalysisStateView::StatusHeight() const { return m_statusView ? m_statusView->GetPreferredHeight() : 0; }

void CGasAnalysisStateView::StopLiveUpdates()
{
    if (m_graph)
        m_graph->StopLiveUpdates();
}

void CGasAnalysisStateView::ForgetState()
{
    if (m_graph)
        m_graph->ForgetState();
    if (m_statusView)
        m_statusView->hide();
    m_state = nullptr;
    m_statusView = nullptr;
}

void CGasAnalysisStateView::OnViewSize(int type, int cx, int cy)
{
    CVXView::OnViewSize(type, cx, cy);
    if (!m_graph)
        return;
    const int h = StatusHeight();
    m_graph->setGeometry(0, 0, cx, std::max(0, cy - h - 1));
    if (!m_statusView)
        return;
    // The status view is the frame's, not this view's: it goes right below the graph, where
    // the frame has it, and in front of this view, whose background would hide it.
    QWidget* owner = m_statusView->parentWidget();
    const QPoint graphBottom(0, m_graph->height());
    const QPoint at = owner && owner != this ? owner->mapFromGlobal(mapToGlobal(graphBottom)) : graphBottom;
    m_statusView->setGeometry(at.x(), at.y(), cx, std::max(0, h - 1));
    m_statusView->raise();
}
