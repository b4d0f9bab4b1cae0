#include "app/mainframe/MdiActivation.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <algorithm>

#include "platform/gui/MessageOwner.h"

namespace {

using platform::IsShownWindow;

// The held window while it is whole; null once it is gone or being destroyed.
QMdiSubWindow* AsSubWindow(const QPointer<QWidget>& window)
{
    return qobject_cast<QMdiSubWindow*>(window.data());
}

}  // namespace

CMdiActivationKeeper::CMdiActivationKeeper(QMdiArea* area) : QObject(area), m_area(area)
{
    connect(area, &QMdiArea::subWindowActivated, this, &CMdiActivationKeeper::OnActivated);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

void CMdiActivationKeeper::OnFocusChanged(QWidget* now)
{
    // What Qt does with the focus while a window goes is not the user's doing.
    if (now == nullptr || m_target || !m_area->isAncestorOf(now)) return;
    QMdiSubWindow* window = nullptr;
    for (QWidget* widget = now->parentWidget(); widget != nullptr && window == nullptr; widget = widget->parentWidget())
        window = qobject_cast<QMdiSubWindow*>(widget);
    if (window == nullptr || window->mdiArea() != m_area) return;
    std::erase_if(m_leftFocus, [window](const auto& entry) { return !entry.first || entry.first == window; });
    m_leftFocus.emplace_back(QPointer<QWidget>(window), QPointer<QWidget>(now));
}

QWidget* CMdiActivationKeeper::LeftFocus(const QMdiSubWindow* window) const
{
    for (const auto& [held, focus] : m_leftFocus)
        if (held == window && focus && focus->isVisible() && focus->isEnabled() && window->isAncestorOf(focus))
            return focus.data();
    return nullptr;
}

QMdiSubWindow* CMdiActivationKeeper::GetCurrent() const
{
    for (const QPointer<QWidget>& window : m_recent)
        if (QMdiSubWindow* held = AsSubWindow(window); IsShownWindow(held)) return held;
    return nullptr;
}

void CMdiActivationKeeper::OnActivated(QMdiSubWindow* window)
{
    if (window == nullptr) return;
    if (m_target && window != m_target) return;
    const auto known = std::find(m_recent.begin(), m_recent.end(), QPointer<QWidget>(window));
    if (known == m_recent.end()) {
        window->installEventFilter(this);
        m_recent.insert(m_recent.begin(), QPointer<QWidget>(window));
    } else {
        std::rotate(m_recent.begin(), known, known + 1);
    }
}

void CMdiActivationKeeper::Forget(const QMdiSubWindow* window)
{
    std::erase_if(m_recent, [window](const QPointer<QWidget>& known) { return !known || known == window; });
    std::erase_if(m_leftFocus, [window](const auto& entry) { return !entry.first || entry.first == window; });
}

bool CMdiActivationKeeper::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QMdiSubWindow*>(watched);
    if (window == nullptr) return false;
    if (event->type() == QEvent::Close) {
        // A window that closes is hidden before this event's sender returns; one that refused
        // its close (a running analysis asks first, and stays when told No) is not closing,
        // and a later hide of it is not its going.
        m_closing = window;
        QMetaObject::invokeMethod(
            this,
            [this, held = QPointer<QWidget>(window)] {
                if (m_closing == held) m_closing = nullptr;
            },
            Qt::QueuedConnection);
    } else if (event->type() == QEvent::WindowStateChange) {
        // The state changes inside this event: the hide that comes with it is not the
        // window going. Forgotten once the event is over.
        m_changingState = window;
        QMetaObject::invokeMethod(
            this, [this] { m_changingState = nullptr; }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Hide) {
        // Maximizing hides a window for a moment and shows it again, and so does restoring
        // one (the workspace restores the maximised window whenever another one comes to the
        // front in its place, a page window just opened too): only a window that is closed,
        // or hidden while not maximized and not changing its state, hands the user on.
        if (m_closing == window || (!window->isMaximized() && m_changingState != window)) OnHidden(window);
    }
    return false;
}

void CMdiActivationKeeper::OnHidden(QMdiSubWindow* window)
{
    // Told before Qt moves the focus out of the window.
    const QWidget* focus = m_area->window() != nullptr ? m_area->window()->focusWidget() : nullptr;
    const bool userWasHere = GetCurrent() == window || m_area->activeSubWindow() == window ||
                             (focus != nullptr && window->isAncestorOf(focus));
    Forget(window);
    if (!userWasHere || m_target) return;
    QMdiSubWindow* target = GetCurrent();
    m_target = target;
    if (!target) return;
    Activate(target);
    // Qt moves the focus once this event is handled; the hand-over comes after it.
    QMetaObject::invokeMethod(this, &CMdiActivationKeeper::RestoreTarget, Qt::QueuedConnection);
}

void CMdiActivationKeeper::RestoreTarget()
{
    QMdiSubWindow* target = AsSubWindow(m_target);
    m_target = nullptr;
    if (!IsShownWindow(target)) return;
    Activate(target);
    // Qt passed the focus of the window that went along its chain, to some field of this one.
    if (QWidget* left = LeftFocus(target); left != nullptr && !left->hasFocus()) left->setFocus(Qt::OtherFocusReason);
}

void CMdiActivationKeeper::OnWindowActivate()
{
    QMdiSubWindow* held = AsSubWindow(m_target);
    QMdiSubWindow* target = IsShownWindow(held) ? held : GetCurrent();
    if (target == nullptr) return;
    const QWidget* focus = m_area->window() != nullptr ? m_area->window()->focusWidget() : nullptr;
    if (m_area->activeSubWindow() == target && focus != nullptr && focus->isVisible() && target->isAncestorOf(focus))
        return;
    Activate(target);
}

void CMdiActivationKeeper::Activate(QMdiSubWindow* window)
{
    if (m_area->activeSubWindow() != window) m_area->setActiveSubWindow(window);
    // The window's own focus widget takes the focus, so that Qt gives it back there.
    const QWidget* focus = m_area->window() != nullptr ? m_area->window()->focusWidget() : nullptr;
    if (focus == nullptr || !focus->isVisible() || !window->isAncestorOf(focus)) {
        // A window that never had the focus (one just opened) is left to give it where its
        // own form puts it (the wizard's first list); the window itself would take it away.
        QWidget* inner = window->widget() != nullptr ? window->widget()->focusWidget() : nullptr;
        if (inner != nullptr && inner->isVisible())
            inner->setFocus(Qt::OtherFocusReason);
    }
}
