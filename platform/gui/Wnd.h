#pragma once
// CWnd: a window as the program's code passes it around. It watches a Qt widget
// without owning it; a CWnd without a widget stands for the desktop.

#include <QPointer>
#include <QWidget>

class CWnd {
public:
    explicit CWnd(QWidget* widget = nullptr) : m_widget(widget) {}
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    QWidget* GetWidget() const { return m_widget.data(); }
    void Attach(QWidget* widget) { m_widget = widget; }
    bool IsIconic() const { return m_widget && m_widget->isMinimized(); }
    void Restore() {
        if (m_widget) m_widget->showNormal();
    }

private:
    QPointer<QWidget> m_widget;
};
