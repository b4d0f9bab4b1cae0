/*
 * Translates the Qt events of one widget into listener calls by means of an event filter on the
 * widget and its focus proxies. Each event passes the common focus, key and mouse handling first
 * and then the kind's own FilterEvent, unless a key was eaten. A dynamic property on the widget
 * points back to its adapter, which lets any inner widget be traced to the control it belongs to.
 * Disabling and hiding work together with the shared FocusTracker so that a focused control keeps
 * its logical focus.
 */
#include "platform/gui/ControlAdapter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/FocusTracker.h"
#include "platform/gui/VirtualKeys.h"
#include "platform/gui/WindowText.h"
#include "resources/StyleFlags.h"

namespace platform {
namespace {
// Holds the adapter as a QObject pointer; the constructor sets it, Of reads it, and Detach and the
// destructor clear it.
constexpr const char* kAdapterProperty = "vestraControlAdapter";

// A drop-down list or menu is part of the control that opened it, as on Windows.
bool IsInPopup(const QWidget* widget) { return widget && widget->window()->windowType() == Qt::Popup; }

KeyModifiers ModifiersOf(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    return KeyModifiers{(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0,
                        (modifiers & Qt::AltModifier) != 0};
}
}  // namespace

// A null widget is accepted and leaves an adapter without property or filter, whose calls do
// nothing.
ControlAdapter::ControlAdapter(QWidget* widget, IControlListener* listener) : m_widget(widget), m_listener(listener) {
    FocusTracker::Instance();  // the window losing the focus is known from now on
    if (!widget) return;
    widget->setProperty(kAdapterProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    Watch(widget);
    // Composite controls keep the focus on an inner part (a tab control's tab bar).
    for (QWidget* proxy = widget->focusProxy(); proxy && proxy != widget; proxy = proxy->focusProxy()) Watch(proxy);
}

ControlAdapter::~ControlAdapter() {
    // Cleared only while the property still names this adapter, so that a newer adapter on the
    // same widget stays registered.
    if (m_widget && Of(m_widget) == this) m_widget->setProperty(kAdapterProperty, QVariant());
}

// Climbs from the widget to the nearest ancestor carrying the property. The climb passes through
// popup windows, so a drop-down list leads to its combo box, but stops at any other window, so a
// dialog never resolves to a control in its parent window.
ControlAdapter* ControlAdapter::Of(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant value = widget->property(kAdapterProperty);
        if (value.isValid()) return dynamic_cast<ControlAdapter*>(value.value<QObject*>());
        if (widget->isWindow() && widget->windowType() != Qt::Popup) break;
    }
    return nullptr;
}

QWidget* ControlAdapter::Widget() const { return m_widget.data(); }

bool ControlAdapter::IsAttached() const { return m_listener && m_widget; }

int ControlAdapter::ControlId() const { return ControlIdOf(m_widget); }

// The event filter stays installed, but without a listener eventFilter lets every event pass
// untouched.
void ControlAdapter::Detach() {
    if (m_widget && Of(m_widget) == this) m_widget->setProperty(kAdapterProperty, QVariant());
    m_listener = nullptr;
}

void ControlAdapter::Watch(QObject* part) {
    if (part) part->installEventFilter(this);
}

// The counter allows program changes to nest: delivery resumes when the outermost one ends. Focus,
// key and static mouse events use m_listener directly and are therefore not silenced by it.
IControlListener* ControlAdapter::Deliverable() const {
    return m_widget && m_programChange == 0 ? m_listener : nullptr;
}

QString ControlAdapter::GetText() const { return GetWindowText(m_widget); }

void ControlAdapter::SetText(const QString& text) {
    if (m_widget) ProgramChange([&] { SetWindowText(m_widget, text); });
}

// Follows the focus proxies to the last one, the widget that really receives the keys.
QWidget* ControlAdapter::KeyTarget() const {
    QWidget* target = m_widget.data();
    while (target && target->focusProxy() && target->focusProxy() != target) target = target->focusProxy();
    return target;
}

bool ControlAdapter::ContainsWidget(const QWidget* widget) const {
    return m_widget && widget && (widget == m_widget || m_widget->isAncestorOf(widget));
}

bool ControlAdapter::IsEnabled() const { return m_widget && m_widget->isEnabled(); }

void ControlAdapter::Enable(bool enable) {
    if (!m_widget) return;
    FocusTracker& tracker = FocusTracker::Instance();
    // Parking must come before setEnabled, because Qt takes the focus away from a widget as it is
    // disabled and the tracker has to know by then.
    if (!enable && ContainsWidget(QApplication::focusWidget())) tracker.Park(this);
    m_widget->setEnabled(enable);
    const std::uint32_t style = StyleOf(m_widget);
    SetStyleBits(m_widget, enable ? style & ~res::style::WS_DISABLED : style | res::style::WS_DISABLED);
    // Unparking needs the control both enabled and visible. If it was disabled and hidden,
    // Enable(true) alone leaves it parked and the later Show(true) releases it.
    if (enable && m_widget->isVisible()) tracker.Unpark(this);
}

bool ControlAdapter::IsVisible() const { return m_widget && m_widget->isVisible(); }

void ControlAdapter::Show(bool show) {
    if (!m_widget) return;
    FocusTracker& tracker = FocusTracker::Instance();
    if (!show && ContainsWidget(QApplication::focusWidget())) tracker.Park(this);
    m_widget->setVisible(show);
    const std::uint32_t style = StyleOf(m_widget);
    // The style bit records what was asked for, whereas isVisible also depends on the parents: in
    // a dialog not yet shown, WS_VISIBLE is set while isVisible is still false.
    SetStyleBits(m_widget, show ? style | res::style::WS_VISIBLE : style & ~res::style::WS_VISIBLE);
    if (show && m_widget->isEnabled()) tracker.Unpark(this);
}

bool ControlAdapter::HasFocus() const {
    return ContainsWidget(QApplication::focusWidget()) || FocusTracker::Instance().IsParked(this);
}

void ControlAdapter::SetFocus() {
    // A parked control counts as focused, so no focus request is made for it while it is disabled
    // or hidden.
    if (m_widget && !HasFocus()) m_widget->setFocus(Qt::OtherFocusReason);
}

void ControlAdapter::DeliverKillFocus(QWidget* gaining) {
    if (IControlListener* listener = m_widget ? m_listener : nullptr) listener->OnControlKillFocus(gaining);
}

// Reports only focus moves that cross the control's border. It always returns false, so Qt's own
// focus handling goes on.
bool ControlAdapter::HandleFocus(QEvent* event) {
    const auto* focus = static_cast<QFocusEvent*>(event);
    // Menus and drop-down lists do not take the focus on Windows.
    if (IsMenuFocusReason(focus->reason()) || m_quietFocus > 0 || !m_widget || !m_listener) return false;
    if (event->type() == QEvent::FocusOut) {
        QWidget* gaining = QApplication::focusWidget();
        // When FocusOut arrives, QApplication::focusWidget() already names the new holder. Moves
        // to an inner part or into a popup are not a loss.
        if (ContainsWidget(gaining) || IsInPopup(gaining)) return false;  // within the control
        DeliverKillFocus(gaining);
    } else {
        QWidget* losing = FocusTracker::Instance().LastFocusLost();
        if (ContainsWidget(losing)) {
            // The last loser being this control normally means a move between its own parts, which
            // is silent. On window activation it means the user returned to the program, so the
            // listener is told with null.
            if (focus->reason() != Qt::ActiveWindowFocusReason) return false;
            losing = nullptr;  // back from another program
        }
        m_listener->OnControlSetFocus(losing);
    }
    return false;
}

// Offers the virtual key first and then each typed character; a true result keeps the event from
// the control. Releases are reported without the auto-repeat ones, so a held key gives many downs
// but one up.
bool ControlAdapter::HandleKeys(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int virtualKey = VirtualKeyOf(key->key());
    if (event->type() == QEvent::KeyRelease) {
        if (virtualKey && !key->isAutoRepeat()) m_listener->OnControlKeyUp(virtualKey);
        return false;
    }
    const QPointer<ControlAdapter> guard(this);
    if (virtualKey && m_listener->OnControlKeyDown(virtualKey, ModifiersOf(key))) return true;
    if (!guard || !m_listener || (key->modifiers() & Qt::AltModifier)) return false;  // Alt: a mnemonic
    const QString text = key->text();
    for (QChar character : text) {
        // One refused character eats the whole key event, including any characters of its text
        // that follow.
        if (!m_listener->OnControlChar(character)) return true;
        if (!guard || !m_listener) return false;
    }
    return false;
}

bool ControlAdapter::HandleStaticMouse(QEvent* event) {
    // Only statics created with SS_NOTIFY report clicks, and the event still continues to the
    // widget.
    if (ControlClassOf(m_widget) != ControlClass::Static || !(StyleOf(m_widget) & res::style::SS_NOTIFY)) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonRelease)
        m_listener->OnControlClicked();
    else
        m_listener->OnControlDoubleClicked();
    return false;
}

bool ControlAdapter::eventFilter(QObject* watched, QEvent* event) {
    if (!m_widget || !m_listener) return false;
    // A listener may delete its adapter (and itself) while it handles a notification.
    const QPointer<ControlAdapter> guard(this);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        HandleFocus(event);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Keys come to the part that takes the focus and may travel on to the control itself.
        if (watched == KeyTarget() && HandleKeys(event)) return true;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (watched == m_widget) HandleStaticMouse(event);
        break;
    default:
        break;
    }
    // The handlers above may have deleted the adapter or detached it; calling the virtual
    // FilterEvent on a deleted object would be undefined behaviour.
    if (!guard || !m_widget || !m_listener) return false;
    return FilterEvent(watched, event);
}

bool ControlAdapter::FilterEvent(QObject*, QEvent*) { return false; }

}  // namespace platform
