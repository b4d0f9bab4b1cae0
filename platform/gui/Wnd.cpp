/*
 * Joins a watched Qt widget to a message handle: the target behind the handle is made on first
 * request and dropped when another widget is attached.
 */
#include "platform/gui/Wnd.h"

#include "platform/gui/MessageBus.h"

CWnd::CWnd(QWidget* widget) : m_widget(widget), m_hadWidget(widget != nullptr) {}

CWnd::~CWnd() = default;

void CWnd::Attach(QWidget* widget) {
    m_target.reset();
    m_widget = widget;
    m_hadWidget = widget != nullptr;
}

HWND CWnd::GetSafeHwnd() {
    // m_hadWidget tells a destroyed widget, which gets no handle, from a CWnd that never had one
    // and still receives messages.
    if (m_hadWidget && !m_widget) return nullptr;  // the window was destroyed
    if (!m_target) m_target = std::make_unique<platform::MessageTarget>(*this, m_widget.data());
    return m_target->Handle();
}

CWnd* CWnd::FromHandle(HWND handle) { return dynamic_cast<CWnd*>(platform::HandlerOf(handle)); }

LRESULT CWnd::OnWindowMessage(UINT, WPARAM, LPARAM) { return 0; }

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return platform::PostMessage(GetSafeHwnd(), message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return platform::SendMessage(GetSafeHwnd(), message, wParam, lParam);
}
