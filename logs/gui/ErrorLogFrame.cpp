/*
 * Runs the life of the log window's frame: making it and its one view, showing, hiding and taking
 * it down. Window operations go to the MDI child when there is one and to the frame itself
 * otherwise. Both OnDestroying and the destructor tell the owner first and delete the view second,
 * and whichever comes later finds both pointers null.
 */
#include "logs/gui/ErrorLogFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/gui/QtText.h"
#include "logs/gui/ErrorLogView.h"
#include "logs/gui/LogUI.h"
#include "ui/frames/MdiClient.h"

CErrorLogFrame::CErrorLogFrame(CLogUI* owner) : m_title(kTitleId), m_owner(owner) {}

CErrorLogFrame::~CErrorLogFrame() {
    // Deleted with its parent window rather than through its own window: the owner must
    // still stop feeding it before anything of it goes.
    TellOwnerGone();
    DestroyViews();
}

bool CErrorLogFrame::CreateLogFrame(QWidget* mainWindow) {
    if (GetViewFrameMdiArea()) return CreateFrame();
    setParent(mainWindow, Qt::Window);
    hide();
    if (!CreateViews()) {
        // The destructor still tells the owner, and the caller must not use the pointer after
        // false.
        delete this;
        return false;
    }
    resize(sizeHint());
    return true;
}

bool CErrorLogFrame::CreateViews() {
    auto* view = new CErrorLogView(this);
    if (!view->IsCreated()) {
        delete view;
        return false;
    }
    m_view = view;
    AddView(view);
    SetActiveView(view);
    const QString title = ToQString(m_title);
    setWindowTitle(title);
    if (QMdiSubWindow* sub = GetSubWindow()) sub->setWindowTitle(title);
    return true;
}

void CErrorLogFrame::ShowFrame(bool show) {
    QMdiSubWindow* sub = GetSubWindow();
    QWidget* window = sub ? static_cast<QWidget*>(sub) : this;
    window->setVisible(show);
    if (!show) return;
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        raise();
}

bool CErrorLogFrame::IsFrameVisible() const {
    const QMdiSubWindow* sub = GetSubWindow();
    return sub ? sub->isVisible() : isVisible();
}

bool CErrorLogFrame::CanClose() {
    if (!IsFrameVisible()) return true;
    ShowFrame(false);
    return false;
}

void CErrorLogFrame::OnDestroying() {
    TellOwnerGone();
    DestroyViews();
}

void CErrorLogFrame::DestroyViews() {
    CErrorLogView* view = m_view;
    // Cleared before the delete, so a resize arriving meanwhile finds no view.
    m_view = nullptr;
    delete view;
}

void CErrorLogFrame::OnFrameSize(int, int cx, int cy) {
    // The one view fills the frame.
    if (m_view) m_view->setGeometry(0, 0, cx, cy);
}

void CErrorLogFrame::TellOwnerGone() {
    CLogUI* owner = m_owner;
    // Cleared before the call, so the owner hears of the end at most once.
    m_owner = nullptr;
    if (owner) owner->OnLogFrameGone(this);
}
