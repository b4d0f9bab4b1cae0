/*
 * Finds the document window around a widget by climbing its parent chain to the nearest
 * QMdiSubWindow, then reads or changes focus and activation there. The first four functions only
 * ask; ShowKeyboardPlace and ReturnKeyboardTo act on the widgets. No state is kept between calls,
 * so each answer holds only for the moment it is given.
 */
#include "ui/frames/WindowKeyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace window_keyboard {

QWidget* KeyboardIn(const QWidget* inside)
{
    // The climb starts at the widget itself, so a subwindow passed in is its own answer.
    // focusWidget() remembers the last focused child even while that window is inactive.
    for (const QWidget* at = inside; at; at = at->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(at) || at->isWindow())
            return at->focusWidget();
    return nullptr;
}

bool WindowInFront(const QWidget* inside)
{
    for (const QWidget* at = inside; at; at = at->parentWidget())
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(at)) {
            const QMdiArea* area = sub->mdiArea();
            return area && area->activeSubWindow() == sub;
        }
    // A widget outside a document window counts as in front; null does not.
    return inside != nullptr;
}

bool TakesTyping(const QWidget* control)
{
    if (!control)
        return false;
    // A pick-only combo box takes no typing, yet OnNoCommand still counts it as a control.
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
           qobject_cast<const QAbstractItemView*>(control);
}

bool OnNoCommand(const QWidget* control)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return true;
    const bool isControl = qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control) ||
                           qobject_cast<const QAbstractSlider*>(control) || qobject_cast<const QTabBar*>(control) ||
                           TakesTyping(control);
    return !isControl;
}

void ShowKeyboardPlace(QWidget* control)
{
    if (!control)
        return;
    // The attribute goes on the top-level window, not the subwindow.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->update();
}

void ReturnKeyboardTo(QWidget* control)
{
    QMdiSubWindow* sub = nullptr;
    for (QWidget* up = control; up && !sub; up = up->parentWidget())
        sub = qobject_cast<QMdiSubWindow*>(up);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !sub->isVisible() || sub->isMinimized())
        return;
    if (area->activeSubWindow() != sub)
        area->setActiveSubWindow(sub);
    // The workspace takes the window for the active one also while another is drawn over it.
    sub->raise();
    // Focus comes last because activating the subwindow can move the focus to another of its
    // controls.
    if (control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

}  // namespace window_keyboard
