#pragma once
// CWnd: a window as the program's code passes it around. It watches a Qt widget
// without owning it; a CWnd without a widget stands for the desktop or for a window
// that only receives messages. Messages reach it through OnWindowMessage.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/Messages.h"

namespace platform {
class MessageTarget;
}

class CWnd : public platform::IMessageHandler {
public:
    explicit CWnd(QWidget* widget = nullptr);
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    QWidget* GetWidget() const { return m_widget.data(); }
    // Watches another widget: a handle given out before no longer reaches this window.
    void Attach(QWidget* widget);
    bool IsIconic() const { return m_widget && m_widget->isMinimized(); }
    void Restore() {
        if (m_widget) m_widget->showNormal();
    }

    // The window's handle, made on first use; null once the watched widget is gone.
    HWND GetSafeHwnd();
    // The window whose handle this is, or null.
    static CWnd* FromHandle(HWND handle);

    // Messages posted or sent to this window; the base answers 0.
    LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

private:
    QPointer<QWidget> m_widget;
    bool m_hadWidget = false;
    std::unique_ptr<platform::MessageTarget> m_target;
};
