/*
 * Watches focus-out events of the whole application to remember who lost the focus, and lets a
 * control hold it by proxy. Park moves the focus to a sink widget; from there either Unpark
 * returns it quietly, or the filter sees the sink lose it and tells the adapter then. The parked
 * fields say which of the two applies, so they must be changed before the focus moves.
 */
#include "platform/gui/FocusTracker.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include "platform/gui/ControlAdapter.h"

namespace platform {
namespace {
constexpr const char* kSinkName = "vestraFocusSink";
}  // namespace

FocusTracker& FocusTracker::Instance() {
    static QPointer<FocusTracker> tracker;
    // The application object owns the tracker, so the QPointer turns null when that is destroyed
    // and the next call makes a new one.
    if (!tracker) tracker = new FocusTracker;
    return *tracker;
}

FocusTracker::FocusTracker() : QObject(QCoreApplication::instance()) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

QWidget* FocusTracker::LastFocusLost() const { return m_lastLost.data(); }

QWidget* FocusTracker::SinkFor(QWidget* control) {
    QWidget* parent = control->parentWidget() ? control->parentWidget() : control;
    // Controls with the same parent share one sink, found again by its name.
    if (auto* sink = parent->findChild<QWidget*>(QLatin1String(kSinkName), Qt::FindDirectChildrenOnly)) return sink;
    auto* sink = new QWidget(parent);
    sink->setObjectName(QLatin1String(kSinkName));
    // Keeps Tab and clicks from landing here; setFocus from code still works.
    sink->setFocusPolicy(Qt::NoFocus);
    sink->setAttribute(Qt::WA_TransparentForMouseEvents);
    sink->setGeometry(0, 0, 0, 0);
    // A child added to a parent already shown stays hidden until told otherwise, and a hidden
    // widget cannot take the focus.
    sink->show();
    return sink;
}

void FocusTracker::Park(ControlAdapter* adapter) {
    QWidget* control = adapter ? adapter->Widget() : nullptr;
    if (!control) return;
    QWidget* sink = SinkFor(control);
    // Tab from the sink goes on from where the control is.
    QWidget::setTabOrder(control, sink);
    m_parked = adapter;
    m_parkedWidget = control;
    m_sink = sink;
    // The raised count spans the whole focus change, marking it as quiet for the adapter.
    ++adapter->m_quietFocus;
    sink->setFocus(Qt::OtherFocusReason);
    --adapter->m_quietFocus;
}

bool FocusTracker::IsParked(const ControlAdapter* adapter) const {
    return adapter && m_parked == adapter && m_sink && m_sink->hasFocus();
}

void FocusTracker::Unpark(ControlAdapter* adapter) {
    if (!adapter || m_parked != adapter) return;
    QWidget* control = m_parkedWidget.data();
    const bool sinkHasFocus = m_sink && m_sink->hasFocus();
    // Cleared before the focus moves: the sink's focus-out then finds nothing parked in
    // eventFilter, and no kill-focus is delivered.
    m_parked = nullptr;
    m_parkedWidget = nullptr;
    // If the focus has already left the sink, or the control cannot take it, the parking is just
    // forgotten.
    if (!control || !sinkHasFocus || !control->isEnabled() || !control->isVisible()) return;
    ++adapter->m_quietFocus;
    control->setFocus(Qt::OtherFocusReason);
    --adapter->m_quietFocus;
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || !watched->isWidgetType()) return false;
    if (IsMenuFocusReason(static_cast<QFocusEvent*>(event)->reason())) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != m_sink) {
        m_lastLost = widget;
        return false;
    }
    if (!m_parked && !m_parkedWidget) return false;
    // The focus moves on from a parked control: only now does it lose the focus.
    const QPointer<ControlAdapter> parked = m_parked;
    // The control is recorded in place of the sink, before the adapter is told.
    m_lastLost = m_parkedWidget.data();
    m_parked = nullptr;
    m_parkedWidget = nullptr;
    if (parked) parked->DeliverKillFocus(QApplication::focusWidget());
    return false;
}

}  // namespace platform
