#include "ui/wizard/WizzardView.h"

#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardHandler.h"
#include "ui/wizard/WizzardHostFrame.h"
#include "ui/wizard/WizzardPlaces.h"

CWizzardView::CWizzardView(CVXViewFrame* frame, CWizzardHandler* wizard)
    : CVXFrameInterface(frame), m_wizard(wizard) {}

CWizzardView::~CWizzardView() {
    DropHostedView(nullptr);
    if (m_wizard) m_wizard->ForgetWizzardView(this);
}

QWidget* CWizzardView::GetViewWindow() const { return m_hostedWindow.data(); }

bool CWizzardView::AcceptsFocus() const {
    const CVXFrameInterface* view = GetHostedView();
    return view && view->AcceptsFocus();
}

CVXFrameInterface* CWizzardView::GetHostedView() const {
    // A view with a window lives as long as its window (the frame may have taken it along).
    if (m_hadWindow && !m_hostedWindow) return nullptr;
    return m_hostedView;
}

void CWizzardView::Refresh() {
    if (!m_wizard || !(m_viewPerState || !GetHostedView())) return;
    SetView(m_wizard->CreateView(this));
}

void CWizzardView::DropHostedView(const CVXFrameInterface* keep) {
    CVXFrameInterface* hosted = GetHostedView();
    if (hosted && hosted != keep) {
        if (CVXViewFrame* frame = GetFrame()) frame->RemoveView(hosted);
    }
    m_hostedView = nullptr;
    if (QWidget* window = m_hostedWindow.data(); window && hosted != keep) {
        window->hide();
        window->deleteLater();
    }
    m_hostedWindow = nullptr;
    m_hadWindow = false;
}

void CWizzardView::SetView(CVXFrameInterface* view) {
    DropHostedView(view);
    m_hostedView = view;
    CVXViewFrame* frame = GetFrame();
    if (view) {
        view->CreateTabStops();
        if (frame) AddWizzardView(*frame, view, kStepViewPlace);
        m_hostedWindow = view->GetViewWindow();
        m_hadWindow = m_hostedWindow != nullptr;
        if (frame) {
            CVXFrameInterface* active = m_wizard ? m_wizard->GetActiveViewOverride() : nullptr;
            frame->SetActiveView(active ? active : this);
            if (auto* host = dynamic_cast<IWizzardHostFrame*>(frame)) host->RecalcLayout();
        }
    }
    auto* host = dynamic_cast<IWizzardHostFrame*>(frame);
    if (!m_hostedWindow || !host) return;
    const SWizzardViewRect place = host->GetViewRect();
    if (place.IsAllZero()) return;
    MoveView(QRect(QPoint(place.left, place.top), QPoint(place.right - 1, place.bottom - 1)), true);
}

void CWizzardView::MoveView(const QRect& rect, bool repaint) {
    QWidget* window = m_hostedWindow.data();
    if (!window) return;
    window->setGeometry(rect);
    if (repaint) window->update();
}
