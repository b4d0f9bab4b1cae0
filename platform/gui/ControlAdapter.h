#pragma once
// A control adapter watches one control widget for a field that does not derive from it (event
// filter, signals) and delivers the Windows-style notifications to the field's listener, in the
// Windows order (platform/gui/ControlListener.h). It also offers the calls a field makes on its
// control; changes made through them are the program's and raise no notification. The adapter
// does not own the widget: a widget destroyed first leaves an adapter that does nothing.
//
// Order guarantees:
// - focus lost is delivered to the old control (with the window gaining the focus) before the
//   new control hears it got the focus;
// - a button's click and a menu command first let the control with the focus commit its
//   pending edit (CommitPendingEdits, platform/gui/PendingEdits.h);
// - disabling or hiding a focused control leaves it the focus as far as it can tell: no focus
//   lost, no commit, until the focus really moves on.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/gui/ControlListener.h"

class QWidget;

namespace platform {

class FocusTracker;

class ControlAdapter : public QObject {
public:
    ControlAdapter(QWidget* widget, IControlListener* listener);
    ~ControlAdapter() override;

    // The adapter for a widget of any kind: an edit, button, list box, combo box, list view,
    // tab or up-down adapter by the widget's type, else a plain one.
    static std::unique_ptr<ControlAdapter> Create(QWidget* widget, IControlListener* listener);
    // The adapter watching the widget or the nearest watched widget containing it; null if none.
    static ControlAdapter* Of(const QWidget* widget);

    QWidget* Widget() const;
    int ControlId() const;
    IControlListener* Listener() const { return m_listener; }
    void SetListener(IControlListener* listener) { m_listener = listener; }
    // Stops delivering; the widget is left as it is (the field gives its window back).
    void Detach();
    bool IsAttached() const;

    QString GetText() const;
    void SetText(const QString& text);

    bool IsEnabled() const;
    // Disabling the control that has the focus leaves it the focus (no focus lost, no commit).
    void Enable(bool enable);
    bool IsVisible() const;
    // Hiding the control that has the focus leaves it the focus, as disabling does.
    void Show(bool show);
    // Whether the focus is on the control (or kept for it while it is disabled or hidden).
    bool HasFocus() const;
    void SetFocus();

protected:
    // Per kind: events of the watched widgets after the common handling; true eats the event.
    virtual bool FilterEvent(QObject* watched, QEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs a program change: the kind's change signals deliver nothing meanwhile.
    template <typename Change>
    void ProgramChange(Change&& change) {
        ++m_programChange;
        change();
        --m_programChange;
    }
    bool InProgramChange() const { return m_programChange > 0; }
    // The listener, or null while nothing may be delivered (detached, widget gone, program change).
    IControlListener* Deliverable() const;

    // Also watches a part of the control (a list's viewport, a header) for events.
    void Watch(QObject* part);

private:
    friend class FocusTracker;
    void DeliverKillFocus(QWidget* gaining);
    bool HandleFocus(QEvent* event);
    bool HandleKeys(QEvent* event);
    bool HandleStaticMouse(QEvent* event);
    bool ContainsWidget(const QWidget* widget) const;
    QWidget* KeyTarget() const;

    QPointer<QWidget> m_widget;
    IControlListener* m_listener;
    int m_programChange = 0;
    int m_quietFocus = 0;
};

}  // namespace platform
