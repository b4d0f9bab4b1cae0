#include "operation/gui/frames/InstrumentSimpleFrame.h"

#include "ui/views/VXBaseView.h"

CInstrumentSimpleFrame::CInstrumentSimpleFrame(CInstrumentSimpleController* controller, CInstrumentSystemBase* owner,
                                               const CInstrumentSimpleController::SViews& views)
    : CInstrumentSystemFrame(controller), m_clientHeight(views.clientHeight), m_clientWidth(views.clientWidth),
      m_bottomViewHeight(views.bottomViewFactory ? views.bottomViewHeight : 0),
      m_middleViewHeight(views.middleViewFactory ? views.middleViewHeight : 0)
{
    // The window takes its preferred size before its views: a view taking the focus may have
    // the workspace show it, maximised when the user works maximised, and the size it has
    // then is the one it is restored to (unsized, a bare title bar).
    SetClientRect(QRect(CInstrumentControllerBase::kFrameX, CInstrumentControllerBase::kFrameY, m_clientWidth,
                        m_clientHeight));
    if (views.mainViewFactory) m_mainView = views.mainViewFactory(owner, this);
    if (views.bottomViewFactory) m_bottomView = views.bottomViewFactory(owner, this);
    if (views.middleViewFactory) m_middleView = views.middleViewFactory(owner, this);
    if (auto* view = dynamic_cast<CVXBaseView*>(m_mainView)) view->FocusCurrentField();
    LayOutViews(width(), height());
}

void CInstrumentSimpleFrame::SetBottomViewHeight(int bottomHeight)
{
    m_bottomViewHeight = bottomHeight;
    LayOutViews(width(), height());
}

void CInstrumentSimpleFrame::OnFrameSize(int type, int cx, int cy)
{
    CInstrumentSystemFrame::OnFrameSize(type, cx, cy);
    if (type == kSizeRestored || type == kSizeMaximized) LayOutViews(cx, cy);
}

void CInstrumentSimpleFrame::OnDestroying()
{
    for (QWidget** view : {&m_mainView, &m_middleView, &m_bottomView}) {
        QWidget* going = *view;
        *view = nullptr;
        delete going;
    }
    CInstrumentSystemFrame::OnDestroying();
}

void CInstrumentSimpleFrame::LayOutViews(int cx, int cy)
{
    const int hm = m_middleViewHeight;
    const int hb = m_bottomViewHeight;
    if (m_mainView != nullptr) m_mainView->setGeometry(0, 0, cx, cy - hm - hb);
    if (m_middleView != nullptr) m_middleView->setGeometry(0, cy - hb - hm, cx, hm);
    if (m_bottomView != nullptr) m_bottomView->setGeometry(0, cy - hb, cx, hb);
}
